#include "platform/testing/recording_platform.h"
#include "platform/testing/scripted_random.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorble::testing {
namespace {

using Kind = RecordedEvent::Kind;

// The start window has a drawing board, a timer placed without geometry, an image button, and a
// label whose tag 21 and caption the geometry test looks up.
WindowDesign MainDesign()
{
    WindowDesign design = test::MakeWindow("MainWindow", 546, 510);
    ControlDesign board = ControlDesign::Placed("画板游戏区", ControlKind::DrawingBoard, 20, 61, 360, 360);
    ControlDesign timer = ControlDesign::Placed("时钟选中动画", ControlKind::Timer);
    ControlDesign button = ControlDesign::Placed("图形按钮荣誉榜", ControlKind::ImageButton, 409, 349, 68, 26);
    ControlDesign label = ControlDesign::Placed("标签高分名", ControlKind::Label, 282, 458, 140, 14);
    label.tag = 21;
    label.caption = "Pellox";
    design.controls = {board, timer, button, label};
    return design;
}

WindowDesign SideDesign()
{
    WindowDesign design = test::MakeWindow("NameEntryWindow", 331, 263, false);
    ControlDesign edit = ControlDesign::Placed("编辑框玩家名称", ControlKind::EditBox, 52, 178, 147, 20);
    // The caption holds non-ASCII bytes, so the modal test can check how this text reaches the
    // window.
    edit.caption = "Velmora\xE5\x93\x81\xE7\x89\x8C";
    ControlDesign ok = ControlDesign::Placed("图形按钮确定", ControlKind::ImageButton, 219, 175, 47, 25);
    design.controls = {edit, ok};
    return design;
}

// A failing comparison then shows whole readable lines instead of event structs.
std::vector<std::string> Described(const std::vector<RecordedEvent>& log)
{
    std::vector<std::string> lines;
    for (const RecordedEvent& event : log)
        lines.push_back(event.Describe());
    return lines;
}

class Recording : public ::testing::Test {
protected:
    ScriptedRandom random_{{}};
    // platform_ takes random_ and is declared after it, so random_ is constructed first; swapping
    // the two members would hand over an unbuilt object.
    RecordingPlatform platform_{random_};
    WindowDesign main_ = MainDesign();
    WindowDesign side_ = SideDesign();
};

TEST_F(Recording, LogsATurnInOrderAndKeepsThePixels)
{
    const std::uint8_t clip[] = {1, 2, 3};
    Window& window = platform_.LoadStartWindow(main_, [&](Window& w) {
        w.OnClicked("图形按钮荣誉榜", [&] {
            platform_.PlaySoundData(clip);
            w.SetInterval("时钟选中动画", 0);
            Surface& board = w.DrawingBoard("画板游戏区");
            board.SetPenColor(0xFF);
            board.SetFillColor(0xFF);
            board.DrawRectangle(1, 1, 40, 40);
            platform_.Delay(50);
        });
    });
    // This drops what loading the window logged, so the log holds only what the click caused.
    platform_.ClearLog();
    ASSERT_TRUE(platform_.StartWindow().Click("图形按钮荣誉榜"));

    const std::vector<RecordedEvent>& log = platform_.Log();
    // The click yields four events: sound, interval, drawing and delay. The surface's pen and fill
    // colour calls add none.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, Kind::SoundStarted);
    // The sound event is matched against the clip's bytes with Is, not through its text.
    EXPECT_TRUE(log[0].Is(clip));
    EXPECT_EQ(Described({log.begin() + 1, log.end()}),
              (std::vector<std::string>{"IntervalSet MainWindow 时钟选中动画 0",
                                        "Drawing MainWindow 画板游戏区 DrawRectangle 1 1 40 40", "Delay 50"}));
    // The rectangle 1, 1 to 40, 40 stops before its second corner, so 39, 39 is lit and 40, 40
    // stays 0.
    EXPECT_EQ(window.DrawingBoard("画板游戏区").Pixel(39, 39), 0xFFu);
    EXPECT_EQ(window.DrawingBoard("画板游戏区").Pixel(40, 40), 0u);
}

TEST_F(Recording, KeepsGeometryCaptionsAndTimersInMemory)
{
    // The frame is set before the window loads, so the client width is 546 − 8 = 538.
    platform_.SetFrame("MainWindow", {8, 30});
    Window& window = platform_.LoadStartWindow(main_, {});
    EXPECT_EQ(window.GetClientWidth(), 546 - 8);
    // Height minus client height is the frame's 30, so this asks for a window 515 high and a
    // client area of 485.
    window.SetHeight(window.Height() - window.GetClientHeight() + 485);
    EXPECT_EQ(window.GetClientHeight(), 485);
    EXPECT_EQ(window.Caption("标签高分名"), "Pellox");
    EXPECT_EQ(window.FindControlByTag(21)->name, "标签高分名");
    EXPECT_FALSE(window.FindControlByTag(22));

    int ticks = 0;
    window.OnTick("时钟选中动画", [&] { ++ticks; });
    EXPECT_FALSE(platform_.StartWindow().Tick("时钟选中动画")); // stopped
    // Ticking fails while the interval is 0. Once it is 180, one Tick runs the handler once.
    window.SetInterval("时钟选中动画", 180);
    EXPECT_TRUE(platform_.StartWindow().Tick("时钟选中动画"));
    EXPECT_EQ(ticks, 1);
}

TEST_F(Recording, ModalScriptActsAsTheUserAndTheWaitEndsWhenTheWindowCloses)
{
    std::string accepted;
    std::vector<std::string> steps;
    // The script is registered by window name before the window opens. The expected steps show it
    // runs after OnCreated.
    platform_.SetModalScript("NameEntryWindow", [&](RecordingWindow& w) {
        steps.push_back("script");
        w.SetText("编辑框玩家名称", "Ann");
        w.Click("图形按钮确定");
        steps.push_back("after click");
    });
    Window& main = platform_.LoadStartWindow(main_, {});
    // ShowWindowModal does not return until the window closes. The script's click calls
    // CloseWindow, and "returned" is pushed only after "after click".
    platform_.ShowWindowModal(side_, main, [&](Window& w) {
        w.OnCreated([&] { steps.push_back("created " + w.Text("编辑框玩家名称")); });
        w.OnClicked("图形按钮确定", [&] {
            accepted = w.Text("编辑框玩家名称");
            platform_.CloseWindow(w);
        });
    });
    steps.push_back("returned");

    EXPECT_EQ(accepted, "Ann");
    // The design text arrives as GBK.
    EXPECT_EQ(steps, (std::vector<std::string>{"created Velmora\xC6\xB7\xC5\xC6", "script", "after click", "returned"}));
    // A closed window can no longer be found, and its closing is logged once.
    EXPECT_EQ(platform_.FindWindow("NameEntryWindow"), nullptr);
    EXPECT_EQ(platform_.Events(Kind::WindowClosed).size(), 1u);

    // Without a script the window closes at once, as if the user closed it.
    platform_.ShowWindowModal(main_, main, {});
    EXPECT_EQ(platform_.Events(Kind::WindowClosed).size(), 2u);
}

// ExitProgram throws ProgramExit with the code instead of ending the process. Exit routines run on
// the first exit only, while every call logs an Exit event.
TEST_F(Recording, ExitRunsTheRoutinesOnceAndStopsTheCaller)
{
    int routines = 0;
    platform_.RegisterExitRoutine([&] { ++routines; });
    EXPECT_THROW(
        {
            try {
                platform_.ExitProgram(3);
            } catch (const ProgramExit& exit) {
                EXPECT_EQ(exit.code, 3);
                // The rethrow lets EXPECT_THROW still see the ProgramExit once the code has been
                // checked.
                throw;
            }
        },
        ProgramExit);
    EXPECT_THROW(platform_.ExitProgram(0), ProgramExit);
    EXPECT_EQ(routines, 1);
    EXPECT_EQ(platform_.Events(Kind::Exit).size(), 2u);
}

TEST(ScriptedRandomTest, HandsOutTheScriptAndRefusesWhatDoesNotFit)
{
    ScriptedRandom random({4, 9});
    // 4 lies in 1..6 and is handed out. 9 does not fit, and the next call is refused again.
    EXPECT_EQ(random.randomInt(1, 6), 4);
    EXPECT_THROW(random.randomInt(1, 6), std::logic_error);
    EXPECT_THROW(random.randomInt(1, 6), std::logic_error);
}

} // namespace
} // namespace quorble::testing
