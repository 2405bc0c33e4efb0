/*
 * Provides the fixtures that the Qt platform tests build windows from. TestPictures keeps solid
 * and patterned BMPs in memory by name and serves them through a PictureLookup. Two window designs
 * use those pictures: a main window with one control of each kind, and a side window with a single
 * close button. WidgetOf and ControlWidget reach the QWidget behind a Window or one of its
 * controls, and ShownAt reads the colour actually drawn at a point.
 */
#include "qt_test_windows.h"

#include "platform/platform.h"

#include <QImage>

namespace quorble::test {

TestPictures::TestPictures()
{
    constexpr Color Magenta = MakeColor(255, 0, 255);
    pictures_["main.bmp"] = MakeSolidBmp(200, 150, MainGround);
    pictures_["side.bmp"] = MakeSolidBmp(100, 60, SideGround);
    pictures_["button.bmp"] = MakeSolidBmp(20, 10, ButtonNormal);
    pictures_["button_lit.bmp"] = MakeSolidBmp(20, 10, ButtonLit);
    pictures_["link.bmp"] = MakeSolidBmp(40, 30, MakeColor(255, 255, 255));
    // Pixels with x < y get Color 0 and the rest get magenta, so (3, 5) is 0 and (5, 3) is
    // magenta.
    pictures_["hand.bmp"] = MakeBmp({24, 24, 24}, [](int x, int y) { return x < y ? Color{0} : Magenta; });
}

PictureLookup TestPictures::lookup() const
{
    // The lambda captures this, so the lookup is valid only while this TestPictures lives. An
    // unknown name yields an empty span.
    return [this](std::string_view name) -> std::span<const std::uint8_t> {
        auto found = pictures_.find(name);
        if (found == pictures_.end())
            return {};
        return found->second;
    };
}

WindowDesign TestMainWindow()
{
    WindowDesign design = MakeWindow("TestMainWindow", 206, 175);
    design.title = "Quorble";
    design.background = "main.bmp";

    ControlDesign board = ControlDesign::Placed("画板", ControlKind::DrawingBoard, 10, 20, 50, 40);
    ControlDesign button = ControlDesign::Placed("按钮", ControlKind::ImageButton, 120, 10, 20, 10);
    button.picture = "button.bmp";
    button.litPicture = "button_lit.bmp";
    ControlDesign score = ControlDesign::Placed("标签分数", ControlKind::Label, 10, 100, 105, 19);
    score.tag = 22;
    score.caption = "0 0 0 0 0 0 0";
    score.font = {{"MS Serif"}, 21, 700};
    score.textColor = MakeColor(255, 255, 0);
    ControlDesign name = ControlDesign::Placed("标签高分名", ControlKind::Label, 10, 80, 140, 14);
    name.tag = 21;
    name.caption = "Pellox";
    name.font = {{"宋体"}, 14, 700};
    name.textColor = MakeColor(255, 255, 255);
    name.groundColor = 0;
    ControlDesign edit = ControlDesign::Placed("编辑框", ControlKind::EditBox, 70, 20, 80, 20);
    ControlDesign link = ControlDesign::Placed("图片框链接", ControlKind::PictureBox, 150, 100, 40, 30);
    link.picture = "link.bmp";
    link.cursorPicture = "hand.bmp";
    ControlDesign web = ControlDesign::Placed("超级链接框", ControlKind::HyperlinkBox, 5, 5, 20, 10);
    web.parent = "图片框链接";
    web.visible = false;
    web.url = "https://www.quorble.example/";
    ControlDesign local = ControlDesign::Placed("本地链接框", ControlKind::HyperlinkBox);
    local.visible = false;
    local.url = "file:///etc/passwd";
    ControlDesign timer = ControlDesign::Placed("时钟", ControlKind::Timer);
    design.controls = {board, button, score, name, edit, link, web, local, timer};
    return design;
}

WindowDesign TestSideWindow()
{
    WindowDesign design = MakeWindow("TestSideWindow", 106, 64, false);
    design.background = "side.bmp";
    ControlDesign close = ControlDesign::Placed("图形按钮关闭", ControlKind::ImageButton, 70, 5, 20, 10);
    close.picture = "button.bmp";
    close.litPicture = "button_lit.bmp";
    design.controls = {close};
    return design;
}

// Yields null for a Window that is not a QWidget.
QWidget* WidgetOf(Window& window) { return dynamic_cast<QWidget*>(&window); }

QWidget* ControlWidget(Window& window, const std::string& control)
{
    // findChild searches all descendants by object name, so a control nested in another one, such
    // as the hyperlink inside the picture box, is found as well. It returns null if none matches.
    return WidgetOf(window)->findChild<QWidget*>(QString::fromStdString(control));
}

Color ShownAt(QWidget* widget, int x, int y)
{
    // Grabs the whole widget on each call, takes x and y in the widget's own pixels, and drops
    // alpha.
    QColor shown = widget->grab().toImage().pixelColor(x, y);
    return MakeColor(shown.red(), shown.green(), shown.blue());
}

} // namespace quorble::test
