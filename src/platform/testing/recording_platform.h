#pragma once
#include "platform/platform.h"
#include "platform/testing/recorded_event.h"
#include "platform/testing/recording_window.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorble::testing {

// What ExitProgram throws on the recording platform, so that nothing after
// the call runs and the test gets the exit code.
struct ProgramExit : std::exception {
    explicit ProgramExit(int exitCode) : code(exitCode) {}
    const char* what() const noexcept override { return "the program ended"; }
    int code;
};

// The platform in memory, for tests of the game: it keeps every window with
// its boards, captions and timers, logs what the game does in order, and
// never waits (Delay returns at once).
//
// Modal windows: when the game opens one, the script given for that window
// name runs after its created event, acting as the user (typing, clicking).
// Without a script, or when the script leaves the window open, the window is
// closed as if by the user, and ShowWindowModal returns.
class RecordingPlatform final : public Platform {
public:
    using ModalScript = std::function<void(RecordingWindow& window)>;

    // Random numbers come from `random`, which must outlive the platform.
    explicit RecordingPlatform(RandomSource& random) : random_(random) {}

    Window& LoadStartWindow(const WindowDesign& design, const BindWindow& bind) override;
    // Returns at once: there is no user.
    void RunMessageLoop() override {}
    void ShowWindowModal(const WindowDesign& design, Window& owner, const BindWindow& bind) override;
    void CloseWindow(Window& window) override;
    void PlaySoundData(Bytes wav) override;
    void StopPlayback() override;
    void Delay(int ms) override;
    void OpenHyperlink(const Window& window, const std::string& hyperlinkBox) override;
    // Logs the notice; the user reads it at once.
    void ShowNotice(Window& owner, std::string_view gbk) override;
    RandomSource& Random() override { return random_; }
    void RegisterExitRoutine(Handler routine) override;

    // The frame of windows of that name (default: RecordingWindow::Frame{}).
    void SetFrame(const std::string& windowName, RecordingWindow::Frame frame) { frames_[windowName] = frame; }
    // Runs at every Delay, after it is logged: the moment the player would
    // look at the screen during the wait.
    void SetDelayListener(std::function<void(int ms)> listener) { delayListener_ = std::move(listener); }
    // What the user does whenever a modal window of that name opens.
    void SetModalScript(const std::string& windowName, ModalScript script) { scripts_[windowName] = std::move(script); }

    // The open window of that name, or null.
    RecordingWindow* FindWindow(const std::string& name);
    // The start window; LoadStartWindow must have run.
    RecordingWindow& StartWindow() { return *windows_.front(); }

    // How many calls of exit routines the end of the program has made.
    int ExitRoutineCalls() const { return exitRoutineCalls_; }

    const std::vector<RecordedEvent>& Log() const { return log_; }
    // The log's events of one kind, in order.
    std::vector<RecordedEvent> Events(RecordedEvent::Kind kind) const;
    void ClearLog() { log_.clear(); }

protected:
    // ExitProgram logs Exit, runs the exit routines once and throws ProgramExit.
    void EndProgram(int code) override;

private:
    RecordingWindow& Open(const WindowDesign& design, const BindWindow& bind);
    void Record(RecordedEvent event) { log_.push_back(std::move(event)); }

    RandomSource& random_;
    std::vector<std::unique_ptr<RecordingWindow>> windows_; // open windows, start window first
    std::map<std::string, RecordingWindow::Frame> frames_;
    std::map<std::string, ModalScript> scripts_;
    std::vector<RecordedEvent> log_;
    std::vector<Handler> exitRoutines_;
    std::function<void(int ms)> delayListener_;
    bool exitRoutinesRun_ = false;
    int exitRoutineCalls_ = 0;
};

} // namespace quorble::testing
