/*
 * Tests the main window as bound to a Game over a RecordingPlatform: its client size, the
 * placement of its controls, what start-up plays and draws, how it shows the score file, and that
 * releasing a mouse button on the play area changes nothing. Each test gets its own temporary
 * directory as the game's folder. The fixture builds a fixed-seed random source, a platform over
 * it and a three-ball game in that folder. Start() runs CreateGlobals on the state before the
 * design is loaded and bound, and tests that need another edition or frame repeat those same three
 * steps by hand.
 */
#include "assets/sound_clips.h"
#include "game/board.h"
#include "platform/testing/recording_platform.h"
#include "scores/high_score_table.h"
#include "screen/main_window.h"
#include "screen/main_window_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quorble {
namespace {

using testing::RecordedEvent;
using testing::RecordingPlatform;
using testing::RecordingWindow;

class MainWindowTest : public ::testing::Test {
protected:
    // Joining the process id and the test name keeps each test, and each concurrent run, away from
    // the others' score files.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("quorble-main-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // With a fixed seed the start-up board repeats on every run, so the ball and empty cells the
    // release test picks are stable.
    FixedSeedRandom random_{3};
    // Members are initialised in declaration order, so random_ must stay above platform_ and
    // platform_ above game_, since each constructor takes the one before it.
    RecordingPlatform platform_{random_};
    Game game_{ThreeBallEdition, platform_, dir_.string()};

    // The game is handed only the path; the directory itself exists before any test body runs.
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    RecordingWindow& Start()
    {
        CreateGlobals(game_.state);
        // The binding callback runs while the window loads, so the window's handlers see the
        // globals just created.
        platform_.LoadStartWindow(MainWindowDesign(), [this](Window& w) { BindMainWindow(game_, w); });
        return platform_.StartWindow();
    }
};

// The frame must be set before the start window loads, so each frame gets its own platform and
// game; the streamed width or height names the frame that failed.
TEST_F(MainWindowTest, ClientAreaIs540By485WhateverTheFrame)
{
    for (RecordingWindow::Frame frame : {RecordingWindow::Frame{0, 0}, RecordingWindow::Frame{6, 25},
                                         RecordingWindow::Frame{16, 47}}) {
        RecordingPlatform platform(random_);
        platform.SetFrame("MainWindow", frame);
        Game game(ThreeBallEdition, platform, dir_.string());
        CreateGlobals(game.state);
        platform.LoadStartWindow(MainWindowDesign(), [&game](Window& w) { BindMainWindow(game, w); });
        EXPECT_EQ(platform.StartWindow().GetClientWidth(), 540) << frame.width;
        EXPECT_EQ(platform.StartWindow().GetClientHeight(), 485) << frame.height;
    }
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlaces)
{
    RecordingWindow& window = Start();
    struct Place {
        const char* control;
        int left, top, width, height;
    };
    // Each entry gives a control name and its expected left, top, width and height in client
    // pixels.
    for (const Place& p : {Place{"画板游戏区", 20, 61, 360, 360}, Place{"画板后继球", 401, 93, 120, 40},
                           Place{"画板动画缓冲", 414, 236, 39, 39}, Place{"标签分数", 408, 186, 105, 19},
                           Place{"标签最高分", 430, 455, 105, 19}, Place{"标签高分名", 282, 458, 140, 14},
                           Place{"图形按钮开始游戏", 410, 308, 85, 25}, Place{"图形按钮荣誉榜", 409, 349, 68, 26},
                           Place{"图形按钮游戏说明", 409, 391, 85, 25}, Place{"图形按钮最小化", 482, 5, 25, 25},
                           Place{"图形按钮关闭", 512, 5, 25, 25}, Place{"图片框链接", 8, 447, 182, 35},
                           Place{"超级链接框", 15, 10, 152, 19}}) {
        EXPECT_EQ(window.Left(p.control), p.left) << p.control;
        EXPECT_EQ(window.Top(p.control), p.top) << p.control;
        EXPECT_EQ(window.Width(p.control), p.width) << p.control;
        EXPECT_EQ(window.Height(p.control), p.height) << p.control;
    }
    // The selection timer starts at interval 0; the release test below finds it at 180 once a ball
    // is selected.
    EXPECT_EQ(window.Interval("时钟选中动画"), 0);
    EXPECT_EQ(window.FindControlByTag(21)->name, "标签高分名");
    EXPECT_EQ(window.FindControlByTag(22)->name, "标签最高分");
}

TEST_F(MainWindowTest, StartUpPlaysTheMusicFirstAndNoSound)
{
    Start();
    const auto& log = platform_.Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].kind, RecordedEvent::Kind::WindowOpened);
    // Order matters: the music is set right after the window opens, before any other recorded
    // event.
    EXPECT_EQ(log[1].kind, RecordedEvent::Kind::MusicSet);
    EXPECT_TRUE(log[1].Is(assets::Sounds().backgroundMusic));
    EXPECT_TRUE(platform_.Events(RecordedEvent::Kind::SoundStarted).empty());
    EXPECT_EQ(game_.state.faceSet, 2);
}

TEST_F(MainWindowTest, PreviewHasGridLinesLeftOfEachSlotAndAlongTheTopOnly)
{
    // The two-ball edition never draws into the third slot, so its right
    // and bottom edges show whether start-up drew lines there.
    RecordingPlatform platform(random_);
    Game game(TwoBallEdition, platform, dir_.string());
    CreateGlobals(game.state);
    platform.LoadStartWindow(MainWindowDesign(), [&game](Window& w) { BindMainWindow(game, w); });
    Surface& preview = platform.StartWindow().DrawingBoard("画板后继球");
    // Columns 0, 40 and 80 are the left edges of the three 40-pixel slots, so every row must carry
    // grid colour there.
    for (int y = 0; y < 40; ++y) {
        for (int x : {0, 40, 80})
            EXPECT_EQ(preview.Pixel(x, y), GridColor) << x << "," << y;
        // Row 0 is the top grid line, so the right-edge check starts at row 1.
        if (y > 0) {
            EXPECT_EQ(preview.Pixel(119, y), 0u) << "right edge " << y;
        }
    }
    for (int x = 0; x < 120; ++x)
        EXPECT_EQ(preview.Pixel(x, 0), GridColor) << x;
    // Only the third slot's bottom row is checked, from x = 81 after its left line, since that
    // slot is never drawn into.
    for (int x = 81; x < 120; ++x)
        EXPECT_EQ(preview.Pixel(x, 39), 0u) << "bottom edge " << x;
}

TEST_F(MainWindowTest, ShowsTheBestEntryOfTheScoreFile)
{
    // The file's first line is "0001234" with no name, so the name caption is empty and the seven
    // digits show spaced out, as "0 0 0 1 2 3 4".
    std::ofstream(dir_ / "pellox.ini", std::ios::binary) << "0001234\r\n0000870Pellox\r\n";
    RecordingWindow& window = Start();
    EXPECT_EQ(window.Caption("标签高分名"), "");
    EXPECT_EQ(window.Caption("标签最高分"), "0 0 0 1 2 3 4");
}

// A score file that cannot be read is named on stderr in one line of the
// game's own, and the defaults are played with.
TEST_F(MainWindowTest, AScoreFileThatCannotBeReadIsToldInOneLineOfTheGames)
{
    // A directory standing where the file should be makes reading it fail.
    std::filesystem::create_directory(dir_ / "pellox.ini");
    ::testing::internal::CaptureStderr();
    RecordingWindow& window = Start();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("Quorble: ")) << said;
    EXPECT_NE(said.find((dir_ / "pellox.ini").string()), std::string::npos) << said;
    // Exactly one newline means the whole message is a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The default best score 0000870 shows as "0 0 0 0 8 7 0".
    EXPECT_EQ(window.Caption("标签最高分"), "0 0 0 0 8 7 0");
}

// A program that cannot tell its own folder reads and writes no score file,
// least of all in the working directory, and plays with the defaults.
TEST_F(MainWindowTest, WithoutItsOwnFolderShowsTheDefaultsAndWritesNoFile)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    // Running inside dir_ means a file written to the working directory would land there and fail
    // the emptiness check below.
    std::filesystem::current_path(dir_);
    game_.programDir.reset();
    RecordingWindow& window = Start();
    // The working directory is restored at once, before any check, because TearDown removes dir_.
    std::filesystem::current_path(previous);
    EXPECT_EQ(game_.state.highScores, DefaultHighScores());
    EXPECT_EQ(window.Caption("标签高分名"), "Pellox");
    EXPECT_EQ(window.Caption("标签最高分"), "0 0 0 0 8 7 0");
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(MainWindowTest, PlayAreaCarriesItsBoldBlackFaceFont)
{
    const WindowDesign design = MainWindowDesign();
    const ControlDesign* area = design.find("画板游戏区");
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(area->font.families.empty());
    EXPECT_EQ(area->font.families.front(), "黑体");
    EXPECT_EQ(area->font.pixelHeight, 16);
    EXPECT_EQ(area->font.weight, 700);
}

// The play area's second event, a button released with four numbers, is
// bound and does nothing: wherever it happens and whatever the button, the
// board, the selection, the score, the preview, the timer and the pixels
// stay as they were, and no sound starts.
TEST_F(MainWindowTest, ReleasingAButtonOnThePlayAreaChangesNothing)
{
    RecordingWindow& window = Start();
    std::vector<int> balls, empties;
    // Cells are numbered from 1 to CellCount, and every cell goes either to the balls list or the
    // empties list.
    for (int cell = 1; cell <= CellCount; ++cell)
        (game_.state.board[cell] == EmptyKind ? empties : balls).push_back(cell);
    ASSERT_GE(balls.size(), 2u);
    ASSERT_FALSE(empties.empty());
    const int ball = balls[0], other = balls[1], empty = empties[0];
    // The point 20 pixels right of and below a cell's corner, from CellToPixel, is used as the
    // click spot.
    const auto centre = [](int cell) { return PixelPoint{CellToPixel(cell).x + 20, CellToPixel(cell).y + 20}; };
    ASSERT_TRUE(window.PressMouse("画板游戏区", centre(ball).x, centre(ball).y));
    ASSERT_EQ(game_.state.selectedCell, ball);

    // The state and pixels are taken after the selection, and the log is cleared, so any change or
    // event caused by a release shows up.
    const GameState before = game_.state;
    const std::vector<Color> pixels = window.DrawingBoard("画板游戏区").Pixels();
    platform_.ClearLog();
    struct Release {
        int cell, button, keys;
    };
    // Releases on the selected ball, on another ball with Shift, on an empty cell, and with the
    // right button while the left key is held.
    for (const Release& r : {Release{ball, LeftButtonKey, 0}, Release{other, LeftButtonKey, ShiftKey},
                             Release{empty, LeftButtonKey, 0}, Release{empty, RightButtonKey, LeftButtonKey}}) {
        EXPECT_TRUE(window.ReleaseMouse("画板游戏区", r.button, r.keys, centre(r.cell).x, centre(r.cell).y)) << r.cell;
    }
    // A release outside the area, at (500, -3), with the middle button and Control, is still taken
    // by the area.
    EXPECT_TRUE(window.ReleaseMouse("画板游戏区", MiddleButtonKey, ControlKey, 500, -3));

    EXPECT_EQ(game_.state.board, before.board);
    EXPECT_EQ(game_.state.selectedCell, ball);
    EXPECT_EQ(game_.state.faceSet, before.faceSet);
    EXPECT_EQ(game_.state.score, before.score);
    EXPECT_EQ(game_.state.nextBalls, before.nextBalls);
    // An interval of 180 means the selection animation set running by the press is still going.
    EXPECT_EQ(window.Interval("时钟选中动画"), 180);
    EXPECT_TRUE(window.DrawingBoard("画板游戏区").Pixels() == pixels);
    EXPECT_TRUE(platform_.Log().empty());
}

} // namespace
} // namespace quorble
