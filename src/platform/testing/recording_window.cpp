/*
 * Keeps one window's state in memory: for each control its position, caption or text, timer
 * interval and, for drawing boards, a Surface, all seeded from the design at construction. Getters
 * and setters go through State, which checks that the control exists in the design and is of an
 * accepted kind before touching the map. Handler registration checks the kind the same way. Click,
 * PressMouse, Tick and the like play the user or the clock by running the bound handler and report
 * whether one ran. Events go to the log callback the platform passed in.
 */
#include "recording_window.h"

#include "platform/design_lookup.h"
#include "platform/gbk.h"

namespace quorble::testing {

using Kind = ControlKind;

RecordingWindow::RecordingWindow(const WindowDesign& design, Frame frame, Log log)
    : design_(design), frame_(frame), log_(std::move(log)), left_(design.left), top_(design.top),
      width_(design.outerWidth), height_(design.outerHeight)
{
    for (const ControlDesign& control : design_.controls) {
        ControlState& state = controls_[control.name];
        state.left = control.left;
        state.top = control.top;
        state.interval = control.interval;
        // Edit boxes keep the design caption as their text, other kinds as their caption; both are
        // converted to GBK, the encoding the setters take.
        if (control.kind == Kind::EditBox)
            state.text = Utf8ToGbk(control.caption);
        else
            state.caption = Utf8ToGbk(control.caption);
        if (control.kind == Kind::DrawingBoard) {
            state.board = std::make_unique<Surface>(control.name, control.width, control.height, control.boardGround);
            // The listener captures this and reads design_ and log_ at each draw, so it relies on
            // the window staying at one address, as the platform's unique_ptr keeps it.
            state.board->SetListener([this, name = control.name](const SurfaceChange& change) {
                log_({RecordedEvent::Kind::Drawing, design_.name, name, change.Text()});
            });
        }
    }
}

RecordingWindow::ControlState& RecordingWindow::State(const std::string& control,
                                                      std::initializer_list<ControlKind> kinds)
{
    RequireControl(design_, control, kinds);
    // at, not operator[], so a name that passes the check cannot add an entry to controls_.
    return controls_.at(control);
}

const RecordingWindow::ControlState& RecordingWindow::State(const std::string& control,
                                                            std::initializer_list<ControlKind> kinds) const
{
    RequireControl(design_, control, kinds);
    return controls_.at(control);
}

void RecordingWindow::SuspendRedraw()
{
    // A counter, so nested suspends need as many resumes; each call is logged either way.
    ++suspended_;
    log_({RecordedEvent::Kind::RedrawSuspended, design_.name});
}

void RecordingWindow::ResumeRedraw()
{
    --suspended_;
    log_({RecordedEvent::Kind::RedrawResumed, design_.name});
}

void RecordingWindow::SetWindowState(int state)
{
    state_ = state;
    log_({RecordedEvent::Kind::WindowStateSet, design_.name, {}, {}, state});
}

void RecordingWindow::SetMusic(Bytes midi)
{
    log_({RecordedEvent::Kind::MusicSet, design_.name, {}, {}, 0, midi.data(), midi.size()});
}

Surface& RecordingWindow::DrawingBoard(const std::string& control)
{
    return *State(control, {Kind::DrawingBoard}).board;
}

std::string RecordingWindow::Caption(const std::string& control) const
{
    return State(control, {Kind::Label, Kind::TransparentLabel}).caption;
}

void RecordingWindow::SetCaption(const std::string& control, std::string_view gbk)
{
    State(control, {Kind::Label, Kind::TransparentLabel}).caption = gbk;
}

std::string RecordingWindow::Text(const std::string& control) const
{
    return State(control, {Kind::EditBox}).text;
}

void RecordingWindow::SetText(const std::string& control, std::string_view gbk)
{
    State(control, {Kind::EditBox}).text = gbk;
}

int RecordingWindow::Interval(const std::string& timer) const
{
    return State(timer, {Kind::Timer}).interval;
}

void RecordingWindow::SetInterval(const std::string& timer, int ms)
{
    State(timer, {Kind::Timer}).interval = ms;
    log_({RecordedEvent::Kind::IntervalSet, design_.name, timer, {}, ms});
}

// Position calls accept a control of any kind. Size comes straight from the design and has no
// setter, so moving a control leaves its reported size unchanged.
int RecordingWindow::Left(const std::string& control) const { return State(control).left; }
int RecordingWindow::Top(const std::string& control) const { return State(control).top; }
int RecordingWindow::Width(const std::string& control) const { return RequireControl(design_, control).width; }
int RecordingWindow::Height(const std::string& control) const { return RequireControl(design_, control).height; }
void RecordingWindow::SetLeft(const std::string& control, int left) { State(control).left = left; }
void RecordingWindow::SetTop(const std::string& control, int top) { State(control).top = top; }

std::optional<FoundControl> RecordingWindow::FindControlByTag(int tag) const
{
    return quorble::FindControlByTag(design_, tag);
}

void RecordingWindow::OnClicked(const std::string& control, Handler handler)
{
    RequireControl(design_, control, {Kind::ImageButton});
    clicked_[control] = std::move(handler);
}

void RecordingWindow::OnMouseMoved(const std::string& control, Handler handler)
{
    RequireControl(design_, control, {Kind::ImageButton});
    movedOver_[control] = std::move(handler);
}

void RecordingWindow::OnMousePressed(const std::string& control, PressHandler handler)
{
    RequireControl(design_, control, {Kind::DrawingBoard, Kind::PictureBox});
    pressed_[control] = std::move(handler);
}

void RecordingWindow::OnMouseReleased(const std::string& control, BoardReleaseHandler handler)
{
    RequireControl(design_, control, {Kind::DrawingBoard});
    released_[control] = std::move(handler);
}

void RecordingWindow::OnTick(const std::string& timer, Handler handler)
{
    RequireControl(design_, timer, {Kind::Timer});
    ticks_[timer] = std::move(handler);
}

bool RecordingWindow::Run(const Handler& handler)
{
    if (!handler)
        return false;
    // A copy: the handler may rebind or close the window while it runs.
    Handler running = handler;
    running();
    return true;
}

bool RecordingWindow::Click(const std::string& button)
{
    RequireControl(design_, button, {Kind::ImageButton});
    // operator[] adds an empty handler for an unbound button, and Run reports that as false.
    return Run(clicked_[button]);
}

bool RecordingWindow::MoveMouseOver(const std::string& button)
{
    RequireControl(design_, button);
    // find leaves the map untouched for a control with no handler; the check accepts any kind, so
    // a control that is not a button reports false.
    auto bound = movedOver_.find(button);
    return bound != movedOver_.end() && Run(bound->second);
}

bool RecordingWindow::MoveMouseOverWindow() { return Run(movedOverWindow_); }

bool RecordingWindow::PressMouse(const std::string& control, int x, int y, int keys)
{
    RequireControl(design_, control);
    auto bound = pressed_.find(control);
    if (bound == pressed_.end() || !bound->second)
        return false;
    // Copied for the same reason as in Run: the handler may replace its own binding while it runs.
    PressHandler running = bound->second;
    running(x, y, keys);
    return true;
}

bool RecordingWindow::ReleaseMouse(const std::string& board, int button, int keys, int x, int y)
{
    RequireControl(design_, board, {Kind::DrawingBoard});
    auto bound = released_.find(board);
    if (bound == released_.end() || !bound->second)
        return false;
    BoardReleaseHandler running = bound->second;
    running(button, keys, x, y);
    return true;
}

bool RecordingWindow::Tick(const std::string& timer)
{
    // A timer with an interval of 0 or less is off: Tick fires nothing and returns false.
    if (State(timer, {Kind::Timer}).interval <= 0)
        return false;
    return Run(ticks_[timer]);
}

// Run returns false when there is no created handler, so a window whose bind callback set none
// opens without one.
void RecordingWindow::RaiseCreated() { Run(created_); }

} // namespace quorble::testing
