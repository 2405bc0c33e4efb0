#include "platform/files.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_windows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorble {
namespace {

using namespace test;

// A click that really comes from the X server while a handler waits in
// Delay must wait in turn: it is handled once the handler has returned.
TEST(DelayInput, ClickDuringADelayIsHandledAfterTheHandler)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X server (the test run provides one)";
    TestPictures pictures;
    QtPlatform platform(pictures.lookup(), GetProgramDir());
    std::vector<std::string> steps;
    Window& main = platform.LoadStartWindow(TestMainWindow(), [&](Window& w) {
        w.OnClicked("按钮", [&] { steps.push_back("clicked"); });
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(main)));
    QWidget* button = ControlWidget(main, "按钮");
    QPoint at = button->mapToGlobal(button->rect().center());

    // A handler during which the user clicks the button.
    steps.push_back("handler starts");
    std::string click = "xdotool mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
                        " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << "xdotool is needed: " << click;
    platform.Delay(300);
    steps.push_back("handler ends");

    EXPECT_TRUE(QTest::qWaitFor([&] { return steps.size() == 3; }));
    EXPECT_EQ(steps, (std::vector<std::string>{"handler starts", "handler ends", "clicked"}));
}

} // namespace
} // namespace quorble
