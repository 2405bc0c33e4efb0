#include "platform/files.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_windows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace quorble {
namespace {

using namespace test;

// The side window while it is open, or null.
QWidget* OpenSideWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "TestSideWindow" && widget->isVisible())
            return widget;
    return nullptr;
}

void ClickCloseButton(QWidget* side)
{
    QWidget* button = side->findChild<QWidget*>("图形按钮关闭");
    QTest::mouseClick(side->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
}

enum class ClosedBy { CloseWindowFromItsButton, TheUser };

class ModalWindow : public ::testing::TestWithParam<ClosedBy> {
protected:
    TestPictures pictures_;
    QtPlatform platform_{pictures_.lookup(), GetProgramDir()};
};

TEST_P(ModalWindow, WaitsInItsOwnLoopUntilTheWindowCloses)
{
    Window& main = platform_.LoadStartWindow(TestMainWindow(), {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(main)));
    std::vector<std::string> steps;

    // What the user does once the window is up, from inside the modal wait.
    QTimer::singleShot(0, [&] {
        QWidget* side = OpenSideWindow();
        ASSERT_NE(side, nullptr);
        steps.push_back(side->isModal() ? "shown modal" : "shown");
        if (GetParam() == ClosedBy::TheUser)
            side->close();
        else
            ClickCloseButton(side);
    });
    platform_.ShowWindowModal(TestSideWindow(), main, [&](Window& side) {
        side.OnCreated([&] {
            steps.push_back(WidgetOf(side)->isVisible() ? "created when visible" : "created");
            side.SetLeft(main.Left() + 3);
        });
        side.OnClicked("图形按钮关闭", [&] {
            steps.push_back("close clicked");
            platform_.CloseWindow(side);
            steps.push_back("close handler ends");
        });
    });
    steps.push_back("returned");

    std::vector<std::string> expected = {"created", "shown modal"};
    if (GetParam() == ClosedBy::CloseWindowFromItsButton)
        expected.insert(expected.end(), {"close clicked", "close handler ends"});
    expected.push_back("returned");
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(OpenSideWindow(), nullptr);
    // The window is gone, not merely hidden.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_NE(widget->objectName(), "TestSideWindow");
}

INSTANTIATE_TEST_SUITE_P(Platform, ModalWindow,
                         ::testing::Values(ClosedBy::CloseWindowFromItsButton, ClosedBy::TheUser),
                         [](const auto& info) {
                             return info.param == ClosedBy::TheUser ? "ClosedByTheUser" : "CloseWindowFromItsButton";
                         });

// The exit routine says so on stderr; it must say so exactly once.
constexpr const char* RoutineRan = "exit routine ran";

// A platform with an exit routine and its main window open, handed to what
// the test does next (in the death test's own process).
void WithMainWindow(const std::function<void(QtPlatform& platform, Window& main)>& then)
{
    TestPictures pictures;
    QtPlatform platform(pictures.lookup(), GetProgramDir());
    platform.RegisterExitRoutine([] { std::fprintf(stderr, "%s\n", RoutineRan); });
    then(platform, platform.LoadStartWindow(TestMainWindow(), {}));
}

TEST(ExitProgram, EndsTheProcessFromInsideAModalWindow)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WithMainWindow([](QtPlatform& platform, Window& main) {
                    platform.ShowWindowModal(TestSideWindow(), main, [&](Window& side) {
                        side.OnCreated([&] { QTimer::singleShot(0, [&] { platform.ExitProgram(7); }); });
                    });
                    std::fprintf(stderr, "the modal wait returned\n");
                    std::exit(1);
                }),
                ::testing::ExitedWithCode(7), SaysOnce(RoutineRan));
}

TEST(ExitProgram, AfterTheLoopEndsRunsTheRoutineOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As the program's entry does it: the loop ends when the user closes
    // the last window, then the program exits with 0.
    EXPECT_EXIT(WithMainWindow([](QtPlatform& platform, Window& main) {
                    QTimer::singleShot(0, [&] { WidgetOf(main)->close(); });
                    platform.RunMessageLoop();
                    platform.ExitProgram(0);
                }),
                ::testing::ExitedWithCode(0), SaysOnce(RoutineRan));
}

} // namespace
} // namespace quorble
