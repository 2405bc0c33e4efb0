#include "window_system_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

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

// What the message handler needs while the application object is made.
struct Starting {
    HeldStandardError* heldError;
    QtMessageHandler previous;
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

// Qt reports a window system it cannot connect to as a fatal message that
// names the platform plugin, and aborts once the handler returns: the
// handler ends the program first, in its own words. Any other fatal message
// is seen as Qt gives it, with everything held before it.
void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const bool noDisplay = message.contains(QLatin1String("platform plugin"));
        starting->heldError->Release(!noDisplay);
        if (noDisplay) {
            std::fprintf(stderr, "Quorble: cannot start: cannot open the display %s\n",
                         DisplayNamedByEnvironment().c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
    starting->previous(type, context, message);
}

} // namespace

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv)
{
    HeldStandardError heldError;
    Starting start{&heldError, nullptr};
    starting = &start;
    start.previous = qInstallMessageHandler(OnStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(start.previous);
    starting = nullptr;
    return application;
}

} // namespace quorble
