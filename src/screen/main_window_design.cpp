#include "screen/main_window_design.h"

#include "platform/color.h"

namespace quorble {

namespace {

ControlDesign Board(const char* name, int left, int top, int width, int height)
{
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::DrawingBoard;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.boardGround = MakeColor(0, 0, 0);
    return c;
}

ControlDesign ScoreLabel(const char* name, int left, int top, int tag)
{
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.left = left;
    c.top = top;
    c.width = 105;
    c.height = 19;
    c.tag = tag;
    c.caption = "0 0 0 0 0 0 0";
    c.font = ScoreFont();
    c.textColor = MakeColor(255, 255, 0);
    return c; // no ground: the black box of the background shows around the digits
}

ControlDesign Button(const char* name, int left, int top, int width, int height, const char* pictures)
{
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::ImageButton;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.picture = std::string("button_") + pictures + "_normal.bmp";
    c.litPicture = std::string("button_") + pictures + "_lit.bmp";
    return c;
}

ControlDesign BestNameLabel()
{
    ControlDesign c;
    c.name = MainControls::BestName;
    c.kind = ControlKind::Label;
    c.left = 282;
    c.top = 458;
    c.width = 140;
    c.height = 14;
    c.tag = 21;
    c.caption = "Pellox";
    c.font = NameFont();
    c.textColor = MakeColor(255, 255, 255);
    c.groundColor = MakeColor(0, 0, 0);
    return c;
}

ControlDesign LinkPicture()
{
    ControlDesign c;
    c.name = MainControls::LinkPicture;
    c.kind = ControlKind::PictureBox;
    c.left = 8;
    c.top = 447;
    c.width = 182;
    c.height = 35;
    c.picture = "link_picture.bmp";
    c.cursorPicture = "cursor_hand.bmp";
    c.cursorHotX = 0;
    c.cursorHotY = 0;
    return c;
}

ControlDesign HyperlinkBox()
{
    ControlDesign c;
    c.name = MainControls::Hyperlink;
    c.kind = ControlKind::HyperlinkBox;
    c.parent = MainControls::LinkPicture;
    c.left = 15;
    c.top = 10;
    c.width = 152;
    c.height = 19;
    c.visible = false;
    c.url = MakerWebAddress;
    return c;
}

ControlDesign SelectionTimer()
{
    ControlDesign c;
    c.name = MainControls::SelectionTimer;
    c.kind = ControlKind::Timer;
    c.visible = false;
    c.interval = 0;
    return c;
}

} // namespace

FontDesign ScoreFont()
{
    // The designed font is a narrow bitmap serif; DejaVu Serif Condensed is
    // the installed face closest to it that fits seven spaced digits in 105
    // pixels.
    return {{"MS Serif", "DejaVu Serif Condensed", "DejaVu Serif"}, 21, 700};
}

FontDesign NameFont()
{
    // Names are GBK and may hold Chinese characters: the fallback must cover them.
    return {{"宋体", "SimSun", "WenQuanYi Micro Hei"}, 14, 700};
}

WindowDesign MainWindowDesign()
{
    WindowDesign w;
    w.name = "MainWindow";
    w.title = "Quorble";
    w.left = 50;
    w.top = 50;
    w.outerWidth = 546;
    w.outerHeight = 510;
    w.titleBar = true;
    w.background = "window_main.bmp";

    ControlDesign scratch = Board(MainControls::Scratch, 414, 236, 39, 39);
    scratch.visible = false;

    w.controls = {
        Board(MainControls::PlayArea, 20, 61, 360, 360),
        Board(MainControls::Preview, 401, 93, 120, 40),
        scratch,
        ScoreLabel(MainControls::Score, 408, 186, 0),
        ScoreLabel(MainControls::BestScore, 430, 455, 22),
        BestNameLabel(),
        Button(MainControls::NewGameButton, 410, 308, 85, 25, "new_game"),
        Button(MainControls::HallOfFameButton, 409, 349, 68, 26, "hall_of_fame"),
        Button(MainControls::InstructionsButton, 409, 391, 85, 25, "instructions"),
        Button(MainControls::MinimiseButton, 482, 5, 25, 25, "minimise"),
        Button(MainControls::CloseButton, 512, 5, 25, 25, "close"),
        LinkPicture(),
        HyperlinkBox(),
        SelectionTimer(),
    };
    return w;
}

} // namespace quorble
