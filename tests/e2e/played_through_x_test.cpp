// The real programs, each copied into a folder of its own and started on
// the X server of the test run, driven only through that server: pointer
// and keys in, pixels of the screen out.

#include "board_reader.h"
#include "game_player.h"
#include "program_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace quorble::xdrive {
namespace {

// Long enough for a program to start or answer on a loaded machine; a
// program that hangs fails the test instead of holding up the run.
constexpr Milliseconds Patience(15000);

std::string DefaultScoreFile()
{
    std::string file;
    for (const char* score : {"0000870", "0000640", "0000500", "0000320", "0000210", "0000170", "0000135", "0000100",
                              "0000055", "0000020"})
        file += std::string(score) + "Pellox\r\n";
    return file;
}

// Ten places that any score above nothing beats.
std::string LowScoreFile()
{
    std::string file;
    for (int place = 1; place <= 10; ++place)
        file += "0000000Low\r\n";
    return file;
}

class PlayedThroughX : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X server (the test run provides one)";
    }

    // Starts a fresh copy of the program and waits for its window.
    GameWindow start(const std::optional<std::string>& scoreFile = std::nullopt)
    {
        program_ = std::make_unique<ProgramCopy>(std::filesystem::path(QUORBLE_PROGRAM_DIR) / GetParam(), scoreFile);
        std::optional<GameWindow> window = program_->waitForWindow(Patience);
        if (!window)
            throw std::runtime_error("the window titled Quorble never showed");
        // The first game is on the board once every cell reads clearly.
        WaitUntil(
            [&] {
                const BoardView board = window->readBoard();
                return !board.ballCells().empty() && board.text().find('?') == std::string::npos;
            },
            Patience);
        return *window;
    }

    std::unique_ptr<ProgramCopy> program_;
};

TEST_P(PlayedThroughX, ShowsItsTitleOverAClientAreaOf540By485)
{
    const GameWindow window = start();
    EXPECT_EQ(window.title(), "Quorble");
    const ScreenRect client = window.clientRect();
    EXPECT_EQ(client.width, 540);
    EXPECT_EQ(client.height, 485);
}

TEST_P(PlayedThroughX, WritesTheDefaultTableBesideItsCopyWhenThereIsNone)
{
    start();
    EXPECT_EQ(program_->readScoreFile(), DefaultScoreFile());
}

TEST_P(PlayedThroughX, SelectedBallBouncesThenTravelsToAReachableCell)
{
    const GameWindow window = start();
    const BoardView board = window.readBoard();
    // The ball with the farthest reachable cell: the longer the trip, the
    // longer its old cell shows empty before new balls may land anywhere.
    GamePlayer::Move move;
    int farthest = -1;
    for (int from : board.ballCells())
        for (int to : board.reachableFrom(from)) {
            const int distance = std::abs((from - 1) % 9 - (to - 1) % 9) + std::abs((from - 1) / 9 - (to - 1) / 9);
            if (distance > farthest)
                farthest = distance, move = {from, to};
        }
    ASSERT_GT(farthest, 0) << board.text();
    const Look ball = board.at(move.from);

    // Selected: drawn with another face, then changing with every tick.
    RgbImage before = window.cellInside(move.from);
    window.clickCell(move.from);
    for (const char* change : {"selection", "bounce"}) {
        EXPECT_TRUE(WaitUntil([&] { return window.cellInside(move.from) != before; }, Patience, Milliseconds(2)))
            << "no " << change << " seen in cell " << move.from;
        before = window.cellInside(move.from);
    }

    window.clickCell(move.to);
    EXPECT_TRUE(WaitUntil([&] { return BoardReader::lookOf(window.cellInside(move.from), move.from) == Look::Empty; },
                          Patience, Milliseconds(2)))
        << "cell " << move.from << " never showed empty";
    ASSERT_TRUE(window.waitUntilIdle(Patience));
    EXPECT_EQ(window.readBoard().at(move.to), ball) << "cell " << move.to << " after the move:\n"
                                                   << window.readBoard().text();
}

TEST_P(PlayedThroughX, HallOfFameOpensAndClosesAgain)
{
    const GameWindow window = start();
    window.clickCenterOf(GameWindow::HallOfFameButton);
    const std::optional<ScreenRect> side = window.waitForSideWindow(Patience);
    ASSERT_TRUE(side);
    EXPECT_EQ(GameWindow::kindOf(*side), GameWindow::SideKind::Tall);
    window.clickInSide(*side, GameWindow::HallOfFameClose);
    EXPECT_TRUE(window.waitForNoSideWindow(Patience));
}

TEST_P(PlayedThroughX, GamePlayedToAFullBoardRecordsTheTypedName)
{
    const GameWindow window = start(LowScoreFile());
    GamePlayer player(window, 20261217);
    std::optional<ScreenRect> side;
    // A game that never removes a line scores nothing and is no record;
    // such a game ends in the game-over window, and another one is played.
    for (int game = 1; game <= 3; ++game) {
        side = player.playToEnd(500, true);
        ASSERT_TRUE(side) << "the game did not end on a full board";
        if (GameWindow::kindOf(*side) == GameWindow::SideKind::NameEntry)
            break;
        window.clickInSide(*side, GameWindow::GameOverOk);
        ASSERT_TRUE(window.waitForNoSideWindow(Patience));
        // The next game is laid out only after the window has gone: a board
        // read before then may still be the full one of the game just lost.
        ASSERT_TRUE(window.waitUntilIdle(Patience));
    }
    ASSERT_EQ(GameWindow::kindOf(*side), GameWindow::SideKind::NameEntry);

    window.clickInSide(*side, GameWindow::NameBox);
    window.input().pressKeys("ctrl+a");
    window.input().typeText("Tester 7");
    window.clickInSide(*side, GameWindow::NameOk);
    ASSERT_TRUE(WaitUntil(
        [&] {
            side = window.sideWindow();
            return side && GameWindow::kindOf(*side) == GameWindow::SideKind::Tall;
        },
        Patience))
        << "no hall of fame after the name";

    // The record tops the table; the nine others move down, one drops out.
    const std::string file = program_->readScoreFile();
    std::smatch record;
    ASSERT_TRUE(std::regex_match(file, record, std::regex("(\\d{7})Tester 7\r\n((?:0000000Low\r\n){9})")))
        << file;
    EXPECT_GT(std::stoi(record[1]), 0);

    window.clickInSide(*side, GameWindow::HallOfFameClose);
    EXPECT_TRUE(window.waitForNoSideWindow(Patience));
}

TEST_P(PlayedThroughX, QuitButtonThenOkEndsTheProgramWithExitCodeZero)
{
    const GameWindow window = start();
    window.clickCenterOf(GameWindow::CloseButton);
    const std::optional<ScreenRect> side = window.waitForSideWindow(Patience);
    ASSERT_TRUE(side);
    ASSERT_EQ(GameWindow::kindOf(*side), GameWindow::SideKind::Short);
    window.clickInSide(*side, GameWindow::QuitOk);
    EXPECT_EQ(program_->process().waitForExit(Patience), std::optional<int>(0));
}

std::string EditionName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == "quorble-three" ? "Three" : "Two";
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayedThroughX, ::testing::Values("quorble-three", "quorble-two"), EditionName);

} // namespace
} // namespace quorble::xdrive
