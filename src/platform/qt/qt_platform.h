#pragma once
#include "platform/platform.h"
#include "platform/qt/qt_conversions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace quorble {

class DesignedWindow;
class LateSound;

// The platform on a real desktop: Qt Widgets for the windows, SDL_mixer for
// sound. It owns the application object, so make exactly one, before any
// window, on the thread that runs the game. Pictures named in designs are
// found through `pictures`; the sound module in `programDir`, the program's
// own folder (no sound without one).
class QtPlatform final : public Platform {
public:
    QtPlatform(PictureLookup pictures, std::optional<std::string> programDir);
    ~QtPlatform() override;

    Window& LoadStartWindow(const WindowDesign& design, const BindWindow& bind) override;
    void RunMessageLoop() override;
    void ShowWindowModal(const WindowDesign& design, Window& owner, const BindWindow& bind) override;
    void CloseWindow(Window& window) override;
    void PlaySoundData(Bytes wav) override;
    void StopPlayback() override;
    void Delay(int ms) override;
    void OpenHyperlink(const Window& window, const std::string& hyperlinkBox) override;
    void ShowNotice(Window& owner, std::string_view gbk) override;
    RandomSource& Random() override { return random_; }
    void RegisterExitRoutine(Handler routine) override;

    // Why no window could be shown, when nothing says where to show one:
    // neither an X nor a Wayland display, nor a platform chosen by
    // QT_QPA_PLATFORM. Qt itself would abort. Nothing when there is one.
    static std::optional<std::string> WhyNoDisplay();

    // For the windows.
    bool delaying() const { return delaying_ > 0; }
    void playMusicOf(const DesignedWindow& window, Bytes midi);
    void windowPainted();
    void windowClosed(const DesignedWindow& window);

protected:
    void EndProgram(int code) override;

private:
    void runExitRoutines();

    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> application_;
    PictureLookup pictures_;
    SystemRandom random_;
    std::unique_ptr<LateSound> sound_;
    bool soundAsked_ = false;
    std::unique_ptr<DesignedWindow> startWindow_;
    const DesignedWindow* musicOwner_ = nullptr;
    std::vector<Handler> exitRoutines_;
    bool exitRoutinesRun_ = false;
    int delaying_ = 0;
};

} // namespace quorble
