#include "window_system_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>

namespace quorble {

namespace {

// Standard error diverted into a file in memory until it is released; then
// what it held is either written to the real standard error or dropped. A
// file rather than a pipe, so that no amount of output can block the
// writer. Where no such file can be made, nothing is diverted.
class HeldStandardError {
public:
    HeldStandardError()
    {
        std::fflush(stderr);
        held_ = ::memfd_create("quorble-start-messages", MFD_CLOEXEC);
        if (held_ < 0)
            return;
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ < 0 || ::dup2(held_, STDERR_FILENO) < 0) {
            if (saved_ >= 0)
                ::close(saved_);
            ::close(held_);
            saved_ = held_ = -1;
        }
    }
    ~HeldStandardError() { Release(true); }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // What it has held so far.
    std::string text() const
    {
        std::string held;
        if (held_ < 0)
            return held;
        char block[4096];
        for (ssize_t got; (got = ::pread(held_, block, sizeof block, static_cast<off_t>(held.size()))) > 0;)
            held.append(block, static_cast<std::size_t>(got));
        return held;
    }

    // Gives standard error back; with `passOn`, what it held goes there
    // first. Only the first call does anything.
    void Release(bool passOn)
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        if (passOn)
            CopyHeldTo(STDERR_FILENO);
        ::close(held_);
        held_ = -1;
    }

private:
    void CopyHeldTo(int fd) const
    {
        struct stat held {};
        off_t at = 0;
        if (::fstat(held_, &held) == 0)
            while (at < held.st_size && ::sendfile(fd, held_, &at, static_cast<std::size_t>(held.st_size - at)) > 0) {
            }
    }

    int held_ = -1;
    int saved_ = -1;
};

// What the message handler needs while the application object is made,
// and what it has learnt from Qt's messages so far.
struct Starting {
    HeldStandardError* heldError = nullptr;
    QtMessageHandler previous = nullptr;
    bool displayUnreachable = false;
    QStringList platformPlugins; // that Qt tried, in its order
};
Starting* starting = nullptr;

// The display that the environment names, for the message: ":4242
// (DISPLAY)", "wayland-0 (WAYLAND_DISPLAY)", both joined by "or", and the
// platform that QT_QPA_PLATFORM chooses, when it is set.
std::string DisplayNamedByEnvironment()
{
    const auto value = [](const char* name) -> std::string {
        const char* set = std::getenv(name);
        return set ? set : "";
    };
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::string display = value(variable);
        if (display.empty())
            continue;
        named += (named.empty() ? "" : " or ") + display + " (" + variable + ")";
    }
    if (const std::string platform = value("QT_QPA_PLATFORM"); !platform.empty())
        named += (named.empty() ? "" : " ") + std::string("through QT_QPA_PLATFORM=") + platform;
    return named;
}

// Notes what a message of Qt's says about the start: that a display could
// not be reached (as Qt's X and Wayland plugins put it), or which platform
// plugin Qt could not find or load.
void LearnFrom(const QString& message)
{
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("Failed to create wl_display")))
        starting->displayUnreachable = true;
    static const QRegularExpression plugin(QStringLiteral("platform plugin \"([^\"]+)\""));
    if (const QRegularExpressionMatch named = plugin.match(message); named.hasMatch())
        if (!starting->platformPlugins.contains(named.captured(1)))
            starting->platformPlugins << named.captured(1);
}

// The platform plugins that Qt tried, quoted for a message; where its
// messages named none, the one that QT_QPA_PLATFORM chooses.
std::string PlatformPluginsTried()
{
    QStringList tried = starting->platformPlugins;
    if (tried.isEmpty() && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        tried << qEnvironmentVariable("QT_QPA_PLATFORM");
    for (QString& name : tried)
        name = u'"' + name + u'"';
    return tried.join(QLatin1String(" or ")).toStdString();
}

// Writes the lines of `said` to standard error, but for empty ones and
// Qt's advice to reinstall the program, which a player cannot act on.
void PassOnReasons(const QString& said)
{
    for (const QString& line : said.split(u'\n', Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("reinstall"), Qt::CaseInsensitive))
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// Qt reports a platform plugin that it could not start as a fatal message,
// and aborts once the handler returns: the handler ends the program first,
// in its own words. When the display itself could not be reached, one line
// names it; otherwise one line names the plugin, and what Qt said about it
// follows. Any other fatal message is seen as Qt gives it, with everything
// held before it.
void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LearnFrom(message);
    if (type == QtFatalMsg) {
        const bool pluginFailed = message.contains(QLatin1String("platform plugin"));
        const QString held = QString::fromLocal8Bit(starting->heldError->text());
        starting->heldError->Release(!pluginFailed);
        if (pluginFailed) {
            if (starting->displayUnreachable) {
                std::fprintf(stderr, "Quorble: cannot start: cannot open the display %s\n",
                             DisplayNamedByEnvironment().c_str());
            } else {
                std::fprintf(stderr, "Quorble: cannot start: Qt's platform plugin %s could not be started\n",
                             PlatformPluginsTried().c_str());
                PassOnReasons(held + u'\n' + message);
            }
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
    starting->previous(type, context, message);
}

} // namespace

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv, const std::function<void()>& alongside)
{
    HeldStandardError heldError;
    Starting start;
    start.heldError = &heldError;
    starting = &start;
    start.previous = qInstallMessageHandler(OnStartMessage);
    std::unique_ptr<QApplication> application;
    {
        // Started only now, so that the descriptors that hold standard error
        // are taken before any that the other thread opens: what is left for
        // Qt when descriptors run short does not depend on which thread ran
        // first.
        std::jthread meanwhile(alongside);
        application = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(start.previous);
    starting = nullptr;
    return application;
}

} // namespace quorble
