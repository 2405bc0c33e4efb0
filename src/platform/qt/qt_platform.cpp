#include "qt_platform.h"

#include "platform/design_lookup.h"
#include "platform/gbk.h"
#include "platform/qt/designed_window.h"
#include "platform/qt/late_sound.h"
#include "platform/qt/system_plugins.h"
#include "platform/qt/window_system_start.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quorble {

namespace {
char ProgramName[] = "quorble";
} // namespace

QtPlatform::QtPlatform(PictureLookup pictures, std::optional<std::string> programDir)
    : argv_{ProgramName, nullptr}, pictures_(std::move(pictures)),
      sound_(std::make_unique<LateSound>(programDir))
{
    KeepQtPluginsToTheSystem(programDir);
    // Making the application object mostly waits on the display server and
    // loads plugins; meanwhile a thread reads the system's font
    // configuration, which the first caption needs and which Qt would
    // otherwise read only then. Qt reads no font configuration while the
    // application object is made, and the reader has ended before anything
    // else runs, so the two never read it at once.
    application_ = StartWindowSystem(argc_, argv_, [] { FcInit(); });
}

std::optional<std::string> QtPlatform::WhyNoDisplay()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"))
        return std::nullopt;
    return "no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "start it from a desktop session";
}

QtPlatform::~QtPlatform()
{
    startWindow_.reset();
    sound_.reset();
}

Window& QtPlatform::LoadStartWindow(const WindowDesign& design, const BindWindow& bind)
{
    startWindow_ = std::make_unique<DesignedWindow>(design, pictures_, *this);
    if (bind)
        bind(*startWindow_);
    startWindow_->raiseCreated();
    if (!startWindow_->isClosed())
        startWindow_->show();
    return *startWindow_;
}

void QtPlatform::RunMessageLoop()
{
    if (startWindow_ && !startWindow_->isClosed())
        QApplication::exec();
}

void QtPlatform::ShowWindowModal(const WindowDesign& design, Window& owner, const BindWindow& bind)
{
    auto window = std::make_unique<DesignedWindow>(design, pictures_, *this, dynamic_cast<DesignedWindow*>(&owner));
    window->setWindowModality(Qt::WindowModal);
    if (bind)
        bind(*window);
    window->raiseCreated();
    if (window->isClosed())
        return;
    QEventLoop wait;
    QObject::connect(window.get(), &DesignedWindow::closed, &wait, &QEventLoop::quit);
    window->show();
    wait.exec();
}

void QtPlatform::CloseWindow(Window& window) { static_cast<DesignedWindow&>(window).close(); }

void QtPlatform::PlaySoundData(Bytes wav) { sound_->Play(wav); }

void QtPlatform::StopPlayback() { sound_->StopMusic(); }

void QtPlatform::Delay(int ms)
{
    // The wait runs its own event loop without user input: repaints that
    // the handler asked for happen at its start, so what was drawn shows;
    // clicks and keys stay queued until the handler has returned.
    ++delaying_;
    QEventLoop wait;
    // Precise, said outright rather than left to Qt's default for short
    // waits: a coarse timer may end a wait up to 5 % early.
    QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    --delaying_;
}

void QtPlatform::ShowNotice(Window& owner, std::string_view gbk)
{
    // The text carries file paths and the system's messages: plain text,
    // where a message box would otherwise guess and read markup in them.
    QMessageBox notice(QMessageBox::Warning, QStringLiteral("Quorble"), QString::fromStdString(GbkToUtf8(gbk)),
                       QMessageBox::Ok, dynamic_cast<DesignedWindow*>(&owner));
    notice.setTextFormat(Qt::PlainText);
    notice.exec();
}

void QtPlatform::OpenHyperlink(const Window& window, const std::string& hyperlinkBox)
{
    const auto& design = static_cast<const DesignedWindow&>(window).design();
    QUrl address(QString::fromStdString(RequireControl(design, hyperlinkBox, {ControlKind::HyperlinkBox}).url));
    // Only web pages: an address held in the game must not start programs
    // or open local files.
    if (address.isValid() && (address.scheme() == "http" || address.scheme() == "https"))
        QDesktopServices::openUrl(address);
}

void QtPlatform::RegisterExitRoutine(Handler routine) { exitRoutines_.push_back(std::move(routine)); }

void QtPlatform::runExitRoutines()
{
    if (exitRoutinesRun_)
        return;
    exitRoutinesRun_ = true;
    for (const Handler& routine : exitRoutines_)
        routine();
}

void QtPlatform::EndProgram(int code)
{
    runExitRoutines();
    sound_->Close();
    // Ends at once, even from inside a modal window's event loop; no
    // window or Qt object is torn down on the way.
    std::fflush(nullptr);
    std::_Exit(code);
}

void QtPlatform::playMusicOf(const DesignedWindow& window, Bytes midi)
{
    musicOwner_ = &window;
    sound_->PlayMusic(midi);
}

void QtPlatform::windowPainted()
{
    // The sound is made ready once the first window is on the screen: the
    // call comes after this paint has been shown.
    if (!std::exchange(soundAsked_, true))
        QTimer::singleShot(0, application_.get(), [this] { sound_->StartLoading(); });
}

void QtPlatform::windowClosed(const DesignedWindow& window)
{
    if (musicOwner_ != &window)
        return;
    musicOwner_ = nullptr;
    sound_->StopMusic();
}

} // namespace quorble
