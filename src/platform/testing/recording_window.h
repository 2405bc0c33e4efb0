#pragma once
#include "platform/platform.h"
#include "platform/testing/recorded_event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quorble::testing {

// A window of the recording platform, kept in memory: real surfaces for its
// drawing boards, its captions, texts, timer intervals and geometry. Tests
// raise its events as a user would.
//
// The client area is the outer size less the frame (6 × 25 by default, the
// frame the main window's design assumes).
class RecordingWindow final : public Window {
public:
    struct Frame {
        int width = 6;
        int height = 25;
    };
    using Log = std::function<void(RecordedEvent)>;

    RecordingWindow(const WindowDesign& design, Frame frame, Log log);

    const std::string& Name() const override { return design_.name; }

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetLeft(int left) override { left_ = left; }
    void SetTop(int top) override { top_ = top; }
    void SetWidth(int width) override { width_ = width; }
    void SetHeight(int height) override { height_ = height; }
    int GetClientWidth() const override { return width_ - frame_.width; }
    int GetClientHeight() const override { return height_ - frame_.height; }

    int WindowState() const override { return state_; }
    void SetWindowState(int state) override;
    void SuspendRedraw() override;
    void ResumeRedraw() override;
    void SetMusic(Bytes midi) override;

    Surface& DrawingBoard(const std::string& control) override;
    std::string Caption(const std::string& control) const override;
    void SetCaption(const std::string& control, std::string_view gbk) override;
    std::string Text(const std::string& control) const override;
    void SetText(const std::string& control, std::string_view gbk) override;
    int Interval(const std::string& timer) const override;
    void SetInterval(const std::string& timer, int ms) override;

    int Left(const std::string& control) const override;
    int Top(const std::string& control) const override;
    int Width(const std::string& control) const override;
    int Height(const std::string& control) const override;
    void SetLeft(const std::string& control, int left) override;
    void SetTop(const std::string& control, int top) override;
    std::optional<FoundControl> FindControlByTag(int tag) const override;

    void OnCreated(Handler handler) override { created_ = std::move(handler); }
    void OnMouseMoved(Handler handler) override { movedOverWindow_ = std::move(handler); }
    void OnClicked(const std::string& control, Handler handler) override;
    void OnMouseMoved(const std::string& control, Handler handler) override;
    void OnMousePressed(const std::string& control, PressHandler handler) override;
    void OnMouseReleased(const std::string& control, BoardReleaseHandler handler) override;
    void OnTick(const std::string& timer, Handler handler) override;

    // What a user or the clock does. Each returns true when a bound handler ran.
    bool Click(const std::string& button);
    bool MoveMouseOver(const std::string& button);
    bool MoveMouseOverWindow();
    bool PressMouse(const std::string& control, int x, int y, int keys = LeftButtonKey);
    bool ReleaseMouse(const std::string& board, int button, int keys, int x, int y);
    // Only a running timer (Interval above 0) ticks.
    bool Tick(const std::string& timer);

    // Used by the recording platform.
    void RaiseCreated();
    bool IsClosed() const { return closed_; }
    void MarkClosed() { closed_ = true; }
    // True while SuspendRedraw has not been matched by ResumeRedraw.
    bool RedrawSuspended() const { return suspended_ > 0; }
    const WindowDesign& Design() const { return design_; }

private:
    // A control's state that the game can change.
    struct ControlState {
        int left = 0, top = 0;
        std::string caption; // labels, GBK
        std::string text;    // edit boxes, GBK
        int interval = 0;    // timers
        std::unique_ptr<Surface> board;
    };

    ControlState& State(const std::string& control, std::initializer_list<ControlKind> kinds = {});
    const ControlState& State(const std::string& control, std::initializer_list<ControlKind> kinds = {}) const;
    static bool Run(const Handler& handler);

    WindowDesign design_;
    Frame frame_;
    Log log_;
    int left_, top_, width_, height_;
    int state_ = NormalWindow;
    int suspended_ = 0;
    bool closed_ = false;
    std::map<std::string, ControlState> controls_;

    Handler created_;
    Handler movedOverWindow_;
    std::map<std::string, Handler> clicked_;
    std::map<std::string, Handler> movedOver_;
    std::map<std::string, PressHandler> pressed_;
    std::map<std::string, BoardReleaseHandler> released_;
    std::map<std::string, Handler> ticks_;
};

} // namespace quorble::testing
