#pragma once
#include "platform/bmp.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/window_design.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorble {

// The game-facing face of the desktop: windows built from designs, their
// controls and events, sound, waiting, the web link, random numbers and the
// end of the program. The game talks only to these two classes; the Qt
// platform (qt_platform.h) drives a real screen and the recording platform
// (testing/recording_platform.h) keeps everything in memory for tests.
//
// Texts that cross this interface are GBK byte strings, as the game keeps
// them. Colours are 0x00BBGGRR. Every call happens on the one UI thread.

using Bytes = std::span<const std::uint8_t>;

// The key state that comes with a mouse-button-pressed event, a sum of these.
enum MouseKeys : int {
    LeftButtonKey = 1,
    RightButtonKey = 2,
    ShiftKey = 4,
    ControlKey = 8,
    MiddleButtonKey = 16,
};

// What WindowState reads and writes.
enum WindowStates : int {
    NormalWindow = 0,
    MaximisedWindow = 1,
    MinimisedWindow = 2,
};

// A control found by its tag.
struct FoundControl {
    std::string name;
    ControlKind kind;
};

using Handler = std::function<void()>;
// Mouse button pressed: x and y in the control's own pixels, keys as above.
using PressHandler = std::function<void(int x, int y, int keys)>;
// A drawing board's own event, four whole numbers: a mouse button released
// on the board, `button` the one released (a MouseKeys button value), keys
// the state left after it, x and y in board pixels.
using BoardReleaseHandler = std::function<void(int button, int keys, int x, int y)>;

// One open window, made from its design. Controls are named as in the design.
// Naming a control the window does not have, or one of another kind than the
// call needs, is a programming error: it stops the program with run-time
// error 5 (wrong type).
class Window {
public:
    virtual ~Window() = default;

    virtual const std::string& Name() const = 0;

    // Outer geometry in screen pixels, the frame included.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int left) = 0;
    virtual void SetTop(int top) = 0;
    // Setting the outer size keeps the frame: the client area changes by the same amount.
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;

    // The client area, inside the frame, where the background picture lies.
    virtual int GetClientWidth() const = 0;
    virtual int GetClientHeight() const = 0;

    // One of WindowStates; writing MinimisedWindow minimises the window.
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int state) = 0;

    // Between these two the window is not repainted; ResumeRedraw repaints it whole.
    virtual void SuspendRedraw() = 0;
    virtual void ResumeRedraw() = 0;

    // Background music: a Standard MIDI File, looping while the window exists.
    // The bytes must outlive the window (the embedded tune does).
    virtual void SetMusic(Bytes midi) = 0;

    // The pixels of a drawing board.
    virtual Surface& DrawingBoard(const std::string& control) = 0;

    // The caption of a Label or TransparentLabel, as GBK bytes.
    virtual std::string Caption(const std::string& control) const = 0;
    virtual void SetCaption(const std::string& control, std::string_view gbk) = 0;

    // The text of an EditBox, as GBK bytes.
    virtual std::string Text(const std::string& control) const = 0;
    virtual void SetText(const std::string& control, std::string_view gbk) = 0;

    // A Timer's interval in milliseconds; 0 stops it. Setting a running
    // timer's interval starts its period afresh.
    virtual int Interval(const std::string& timer) const = 0;
    virtual void SetInterval(const std::string& timer, int ms) = 0;

    // A control's place in client pixels (inside the control it lies in, if
    // any) and its size.
    virtual int Left(const std::string& control) const = 0;
    virtual int Top(const std::string& control) const = 0;
    virtual int Width(const std::string& control) const = 0;
    virtual int Height(const std::string& control) const = 0;
    virtual void SetLeft(const std::string& control, int left) = 0;
    virtual void SetTop(const std::string& control, int top) = 0;

    // The control whose design tag is `tag` (tags are never 0), or nothing.
    virtual std::optional<FoundControl> FindControlByTag(int tag) const = 0;

    // Event bindings. A later binding of the same event replaces the earlier.
    // Created: raised once, after binding and before the window is seen.
    virtual void OnCreated(Handler handler) = 0;
    // The pointer moved over the window's own surface, not over a control.
    virtual void OnMouseMoved(Handler handler) = 0;
    // An ImageButton was clicked.
    virtual void OnClicked(const std::string& control, Handler handler) = 0;
    // The pointer moved over an ImageButton.
    virtual void OnMouseMoved(const std::string& control, Handler handler) = 0;
    // A mouse button was pressed on a DrawingBoard or PictureBox.
    virtual void OnMousePressed(const std::string& control, PressHandler handler) = 0;
    // A mouse button was released on a DrawingBoard.
    virtual void OnMouseReleased(const std::string& control, BoardReleaseHandler handler) = 0;
    // A Timer ticked.
    virtual void OnTick(const std::string& timer, Handler handler) = 0;
};

// Attaches a freshly made window's handlers; runs before its created event.
using BindWindow = std::function<void(Window& window)>;

class Platform {
public:
    virtual ~Platform() = default;

    // Makes the start window from its design, lets `bind` attach its
    // handlers, raises its created event and shows it. The window lives until
    // the program ends or the window is closed.
    virtual Window& LoadStartWindow(const WindowDesign& design, const BindWindow& bind) = 0;

    // Handles events until no window is left.
    virtual void RunMessageLoop() = 0;

    // Makes the window afresh from its design, lets `bind` attach its
    // handlers, raises its created event (which may place it), shows it modal
    // over `owner` and returns only after the window has been closed, by
    // CloseWindow or by the user. The window is gone when this returns.
    virtual void ShowWindowModal(const WindowDesign& design, Window& owner, const BindWindow& bind) = 0;

    // Closes the window. Called from one of the window's own handlers, the
    // window goes once that handler has returned.
    virtual void CloseWindow(Window& window) = 0;

    // Starts a WAV file held in memory and returns at once; the sound plays
    // alongside others. The bytes must outlive the sound (embedded clips do).
    virtual void PlaySoundData(Bytes wav) = 0;

    // Stops the background music. Sounds already started play to their end,
    // so a sound started just before (the farewell) is still heard.
    virtual void StopPlayback() = 0;

    // Waits inside the running handler. What was drawn before shows on the
    // screen during the wait; user input that arrives meanwhile is kept and
    // handled after the running handler returns; timer ticks due meanwhile
    // are dropped.
    virtual void Delay(int ms) = 0;

    // Opens the web address held by a HyperlinkBox in the system's browser.
    // Only http and https addresses are opened.
    virtual void OpenHyperlink(const Window& window, const std::string& hyperlinkBox) = 0;

    // Tells the player something that went wrong (a text in GBK) in a small
    // message box modal over `owner`; returns once the player has closed it.
    virtual void ShowNotice(Window& owner, std::string_view gbk) = 0;

    // Where the game's random numbers come from.
    virtual RandomSource& Random() = 0;

    // The routine runs once when the program ends through ExitProgram, which
    // is how the program ends both when the player quits and when the
    // message loop has run out of windows.
    virtual void RegisterExitRoutine(Handler routine) = 0;

    // Runs the exit routines, closes the audio and ends the program with this
    // exit code, from wherever it is called (a modal window's handler too).
    // The recording platform throws ProgramExit instead (see there).
    [[noreturn]] void ExitProgram(int code)
    {
        EndProgram(code);
        std::abort(); // EndProgram never comes back
    }

protected:
    // ExitProgram's work: ends the process or throws, never returns. Kept
    // apart so that callers of ExitProgram are known not to go on.
    virtual void EndProgram(int code) = 0;
};

} // namespace quorble
