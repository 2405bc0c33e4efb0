#pragma once

#include "rgb_image.h"

#include <optional>
#include <string>
#include <vector>

// Xlib's own names, declared here so that its many macros stay out of
// every file that merely uses a session (they clash with GoogleTest).
typedef struct _XDisplay Display;

namespace quorble::xdrive {

// An X window's id (Xlib's Window).
using WindowId = unsigned long;

// A rectangle in screen (root window) pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One connection to the X server named by $DISPLAY: the windows on screen,
// their titles, owners and places, and the pixels the server shows. Errors
// about windows that vanish while they are being looked at are swallowed;
// the calls then report the window as gone.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }
    WindowId root() const { return root_; }
    void sync() const;

    // Every window that sits on the root or inside a window-manager frame
    // there (two levels down), mapped or not.
    std::vector<WindowId> topLevelWindows() const;
    bool isViewable(WindowId window) const;
    std::string titleOf(WindowId window) const;
    std::optional<long> processOf(WindowId window) const;
    // The window's inside, its origin in screen pixels; nothing once gone.
    std::optional<ScreenRect> screenRectOf(WindowId window) const;

    // What the screen shows there, windows over it included.
    RgbImage capture(const ScreenRect& rect) const;

private:
    Display* display_ = nullptr;
    WindowId root_ = 0;
};

} // namespace quorble::xdrive
