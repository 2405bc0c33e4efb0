#pragma once
#include "platform/platform.h"
#include "platform/qt/qt_conversions.h"
#include "platform/window_design.h"
#include "test_support.h"

#include <QWidget>

#include <map>
#include <string>

namespace quorble::test {

constexpr Color MainGround = MakeColor(0, 120, 0);
constexpr Color SideGround = MakeColor(0, 0, 120);
constexpr Color ButtonNormal = MakeColor(0, 200, 0);
constexpr Color ButtonLit = MakeColor(220, 0, 0);

// The pictures the test designs name, made here.
class TestPictures {
public:
    TestPictures();
    PictureLookup lookup() const;

private:
    std::map<std::string, ByteVector, std::less<>> pictures_;
};

// A start window with a title bar, 200 × 150 client pixels, and one control
// of every kind.
WindowDesign TestMainWindow();
// A side window without a title bar: 106 × 64 around a 100 × 60 picture,
// with a close button.
WindowDesign TestSideWindow();

// The widget of a window or of one of its controls.
QWidget* WidgetOf(Window& window);
QWidget* ControlWidget(Window& window, const std::string& control);

// The colour shown at (x, y) of a widget, as drawn now.
Color ShownAt(QWidget* widget, int x, int y);

} // namespace quorble::test
