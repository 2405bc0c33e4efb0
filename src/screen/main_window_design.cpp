#include "screen/main_window_design.h"

#include "platform/color.h"

namespace quorble {

namespace {

ControlDesign Board(const char* name, int left, int top, int width, int height)
{
    ControlDesign c = ControlDesign::Placed(name, ControlKind::DrawingBoard, left, top, width, height);
    c.boardGround = MakeColor(0, 0, 0);
    return c;
}

// The play area carries a bold black-face font of 16 pixels for Chinese
// text, though the game draws no text on it.
ControlDesign PlayArea()
{
    ControlDesign c = Board(MainControls::PlayArea, 20, 61, 360, 360);
    c.font = {{"黑体", "SimHei", "WenQuanYi Micro Hei"}, 16, 700};
    return c;
}

ControlDesign LinkPicture()
{
    ControlDesign c = ControlDesign::Placed(MainControls::LinkPicture, ControlKind::PictureBox, 8, 447, 182, 35);
    c.picture = "link_picture.bmp";
    c.cursorPicture = "cursor_hand.bmp";
    c.cursorHotX = 0;
    c.cursorHotY = 0;
    return c;
}

ControlDesign HyperlinkBox()
{
    ControlDesign c = ControlDesign::Placed(MainControls::Hyperlink, ControlKind::HyperlinkBox, 15, 10, 152, 19);
    c.parent = MainControls::LinkPicture;
    c.visible = false;
    c.url = MakerWebAddress;
    return c;
}

ControlDesign SelectionTimer()
{
    ControlDesign c = ControlDesign::Placed(MainControls::SelectionTimer, ControlKind::Timer);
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

ControlDesign ScoreLabel(const std::string& name, int left, int top, int tag)
{
    ControlDesign c = ControlDesign::Placed(name, ControlKind::Label, left, top, 105, 19);
    c.tag = tag;
    c.caption = "0 0 0 0 0 0 0";
    c.font = ScoreFont();
    c.textColor = MakeColor(255, 255, 0);
    return c; // no ground: the black box of the picture shows around the digits
}

ControlDesign NameLabel(const std::string& name, int left, int top, int tag)
{
    ControlDesign c = ControlDesign::Placed(name, ControlKind::Label, left, top, 140, 14);
    c.tag = tag;
    c.font = NameFont();
    c.textColor = MakeColor(255, 255, 255);
    c.groundColor = MakeColor(0, 0, 0);
    return c;
}

ControlDesign ImageButton(const std::string& name, int left, int top, int width, int height,
                          const std::string& pictures)
{
    ControlDesign c = ControlDesign::Placed(name, ControlKind::ImageButton, left, top, width, height);
    c.picture = "button_" + pictures + "_normal.bmp";
    c.litPicture = "button_" + pictures + "_lit.bmp";
    return c;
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
    ControlDesign bestName = NameLabel(MainControls::BestName, 282, 458, 21);
    bestName.caption = "Pellox";

    w.controls = {
        PlayArea(),
        Board(MainControls::Preview, 401, 93, 120, 40),
        scratch,
        ScoreLabel(MainControls::Score, 408, 186, 0),
        ScoreLabel(MainControls::BestScore, 430, 455, 22),
        bestName,
        ImageButton(MainControls::NewGameButton, 410, 308, 85, 25, "new_game"),
        ImageButton(MainControls::HallOfFameButton, 409, 349, 68, 26, "hall_of_fame"),
        ImageButton(MainControls::InstructionsButton, 409, 391, 85, 25, "instructions"),
        ImageButton(MainControls::MinimiseButton, 482, 5, 25, 25, "minimise"),
        ImageButton(MainControls::CloseButton, 512, 5, 25, 25, "close"),
        LinkPicture(),
        HyperlinkBox(),
        SelectionTimer(),
    };
    return w;
}

} // namespace quorble
