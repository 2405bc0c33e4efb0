// The real programs, each copied into a folder of its own and started on
// the X server of the test run, driven only through that server: pointer
// and keys in, pixels of the screen out.

#include "board_reader.h"
#include "game_player.h"
#include "program_copy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

// The window of a program just started, once the first game is on the
// board: once every cell reads clearly.
GameWindow WaitForFirstGame(ProgramCopy& program)
{
    std::optional<GameWindow> window = program.waitForWindow(Patience);
    if (!window)
        throw std::runtime_error("the window titled Quorble never showed");
    WaitUntil(
        [&] {
            const BoardView board = window->readBoard();
            return !board.ballCells().empty() && board.text().find('?') == std::string::npos;
        },
        Patience);
    return *window;
}

// Plays games to a full board until one is a record, enters `name` and
// gives the hall of fame that opens then; throws when that does not
// happen. A game that never removes a line scores nothing and is no
// record: it ends in the game-over window, and another is played.
ScreenRect PlayToRecord(const GameWindow& window, const std::string& name)
{
    GamePlayer player(window, 20261217);
    std::optional<ScreenRect> side;
    for (int game = 1; game <= 3; ++game) {
        side = player.playToEnd(500, true);
        if (!side)
            throw std::runtime_error("the game did not end on a full board");
        if (GameWindow::kindOf(*side) == GameWindow::SideKind::NameEntry)
            break;
        window.clickInSide(*side, GameWindow::GameOverOk);
        // The next game is laid out only after the window has gone: a board
        // read before then may still be the full one of the game just lost.
        if (!window.waitForNoSideWindow(Patience) || !window.waitUntilIdle(Patience))
            throw std::runtime_error("the next game did not start");
    }
    if (GameWindow::kindOf(*side) != GameWindow::SideKind::NameEntry)
        throw std::runtime_error("three games and no record");

    window.clickInSide(*side, GameWindow::NameBox);
    window.input().pressKeys("ctrl+a");
    window.input().typeText(name);
    window.clickInSide(*side, GameWindow::NameOk);
    // A notice that the record could not be saved would come before it.
    const bool hallOfFame = WaitUntil(
        [&] {
            side = window.sideWindow();
            return side && GameWindow::kindOf(*side) == GameWindow::SideKind::Tall;
        },
        Patience);
    if (!hallOfFame)
        throw std::runtime_error("no hall of fame after the name");
    return *side;
}

// Whether `file` holds a record of `name` over LowScoreFile: the record
// tops the table, the nine others move down, and one drops out.
bool HoldsARecordOverLowScores(const std::string& file, const std::string& name)
{
    std::smatch record;
    return std::regex_match(file, record, std::regex("(\\d{7})" + name + "\r\n((?:0000000Low\r\n){9})")) &&
           std::stoi(record[1]) > 0;
}

class PlayedThroughX : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X server (the test run provides one)";
    }

    // Starts a fresh copy of the program and waits for its first game.
    GameWindow start(const std::optional<std::string>& scoreFile = std::nullopt,
                     const std::function<bool()>& inChild = {})
    {
        program_ = std::make_unique<ProgramCopy>(std::filesystem::path(QUORBLE_PROGRAM_DIR) / GetParam(), scoreFile,
                                                 std::nullopt, inChild);
        return WaitForFirstGame(*program_);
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

// Started as some scripts and launchers start programs, without standard
// input, output and error: the game has them on /dev/null, where nothing it
// writes can reach the X connection, and plays.
TEST_P(PlayedThroughX, StartedWithItsStandardStreamsClosedHasThemOnDevNullAndPlays)
{
    const GameWindow window = start(std::nullopt, [] {
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::close(fd);
        return true;
    });
    const std::string fds = "/proc/" + std::to_string(program_->process().pid()) + "/fd/";
    for (const char* fd : {"0", "1", "2"})
        EXPECT_EQ(std::filesystem::read_symlink(fds + fd), "/dev/null") << "descriptor " << fd;

    GamePlayer player(window, 20261218);
    for (int move = 1; move <= 3; ++move) {
        const std::optional<GamePlayer::Move> chosen = player.chooseMove(window.readBoard(), false);
        ASSERT_TRUE(chosen) << window.readBoard().text();
        const GamePlayer::Outcome outcome = player.play(*chosen);
        ASSERT_FALSE(outcome.gameEnded);
        EXPECT_NE(outcome.ballsAfter, outcome.ballsBefore) << "move " << move << " changed nothing";
    }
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
    const ScreenRect hallOfFame = PlayToRecord(window, "Tester 7");
    EXPECT_TRUE(HoldsARecordOverLowScores(program_->readScoreFile(), "Tester 7")) << program_->readScoreFile();
    window.clickInSide(hallOfFame, GameWindow::HallOfFameClose);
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

// A shared install: the program in a folder of root's with a score file
// that every player may write, played by a player who may write the file
// but not the folder. The record is saved in place, with no notice before
// the hall of fame; the file keeps its owner and mode, and nothing is left
// beside it.
TEST(SharedInstall, SavesTheRecordOfAPlayerWhoMayNotWriteTheFolder)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X server (the test run provides one)";
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a folder that the player may not write";
    ProgramCopy program(std::filesystem::path(QUORBLE_PROGRAM_DIR) / "quorble-three", LowScoreFile(),
                        OtherPlayer{{4242, 4242, {}}, 0666});
    const GameWindow window = WaitForFirstGame(program);
    PlayToRecord(window, "Shared 1");

    EXPECT_TRUE(HoldsARecordOverLowScores(program.readScoreFile(), "Shared 1")) << program.readScoreFile();
    struct stat file {};
    ASSERT_EQ(::stat(program.scoreFile().c_str(), &file), 0);
    EXPECT_EQ(file.st_uid, 0u);
    EXPECT_EQ(file.st_mode & 07777, 0666u) << std::oct << (file.st_mode & 07777);
    for (const auto& entry : std::filesystem::directory_iterator(program.folder()))
        EXPECT_THAT(entry.path().filename().string(),
                    ::testing::AnyOf("quorble-three", SoundModuleName, "pellox.ini"));
}

std::string EditionName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == "quorble-three" ? "Three" : "Two";
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayedThroughX, ::testing::Values("quorble-three", "quorble-two"), EditionName);

} // namespace
} // namespace quorble::xdrive
