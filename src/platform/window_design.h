#pragma once
#include "platform/color.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorble {

// A window is built from a design held as data: where it stands, its size,
// its background picture and its controls. The platform makes a fresh window
// from its design each time the window is opened.

enum class ControlKind {
    DrawingBoard,     // a pixel surface (see Surface)
    Label,            // a caption in a font, on its own ground or none
    TransparentLabel, // a caption drawn straight over the window's picture
    EditBox,          // one line of text the player can type
    ImageButton,      // a picture, lit while the pointer is over it; clicked
    PictureBox,       // a picture with its own mouse pointer; mouse pressed
    HyperlinkBox,     // holds a web address; never shown
    Timer,            // ticks every Interval milliseconds (0 = stopped)
};

// A font by its preferred families, first installed one wins. pixelHeight is
// the height of the character cell (ascent plus descent) as the designer
// measured it, so the platform picks the size at which the chosen family's
// cell is that tall; weight follows CSS (400 normal, 700 bold).
struct FontDesign {
    std::vector<std::string> families;
    int pixelHeight = 12;
    int weight = 400;
};

struct ControlDesign {
    // A control of that kind at (left, top), width × height, otherwise as made.
    static ControlDesign Placed(std::string name, ControlKind kind, int left = 0, int top = 0, int width = 0,
                                int height = 0)
    {
        ControlDesign c;
        c.name = std::move(name);
        c.kind = kind;
        c.left = left;
        c.top = top;
        c.width = width;
        c.height = height;
        return c;
    }

    std::string name; // the designer's name, e.g. "画板游戏区"
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int tag = 0; // 0 = no tag
    std::string parent; // empty: lies on the window; else the control it lies in

    // Labels, transparent labels and edit boxes: UTF-8 design text.
    std::string caption;
    FontDesign font;
    Color textColor = 0;
    std::optional<Color> groundColor; // none: the window shows through

    // Drawing boards: the colour they start with.
    Color boardGround = 0;

    // Image buttons and picture boxes: embedded picture names.
    std::string picture;
    std::string litPicture;
    // Picture boxes: the pointer shown over them and its hot spot.
    std::string cursorPicture;
    int cursorHotX = 0, cursorHotY = 0;

    // Hyperlink boxes: the address they hold.
    std::string url;

    // Timers: the interval they start with.
    int interval = 0;
};

struct WindowDesign {
    std::string name;  // e.g. "MainWindow"
    std::string title; // UTF-8; empty for the side windows
    int left = 50, top = 50;
    int outerWidth = 0, outerHeight = 0;
    bool titleBar = true;   // false: a borderless window
    std::string background; // embedded picture filling the client area
    std::vector<ControlDesign> controls;

    const ControlDesign* find(const std::string& controlName) const
    {
        for (const auto& c : controls)
            if (c.name == controlName)
                return &c;
        return nullptr;
    }
};

} // namespace quorble
