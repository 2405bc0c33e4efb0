/*
 * Tests ProgramEntry, which must end the program through the platform rather than return. The
 * recording platform's exit surfaces as a thrown ProgramExit carrying the code; Run catches it and
 * returns that code. Each test uses its own temporary folder and a seed-7 random source, and then
 * checks the exit routine calls, the released state, the exit event and the start window's
 * captions.
 */
#include "app/program_entry.h"
#include "platform/testing/recording_platform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorble {
namespace {

using testing::ProgramExit;
using testing::RecordedEvent;
using testing::RecordingPlatform;

class ProgramEntryTest : public ::testing::Test {
protected:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("quorble-entry-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // random_ must precede platform_, which is built from it in declaration order.
    FixedSeedRandom random_{7};
    RecordingPlatform platform_{random_};

    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the program until it ends and returns its exit code.
    int Run(Game& game)
    {
        try {
            ProgramEntry(game);
        } catch (const ProgramExit& exit) {
            return exit.code;
        }
        // Returning normally counts as a failure; -1 keeps it apart from any real exit code.
        ADD_FAILURE() << "ProgramEntry returned instead of ending the program";
        return -1;
    }
};

TEST_F(ProgramEntryTest, EndsWithExitCodeZeroAndFreesTheStateOnce)
{
    Game game(ThreeBallEdition, platform_, dir_.string());
    EXPECT_EQ(Run(game), 0);
    // The one exit routine is FreeGlobals, and it has released the state.
    EXPECT_EQ(platform_.ExitRoutineCalls(), 1);
    // After the single FreeGlobals call the next balls, score-file path and high-score table are
    // all empty.
    EXPECT_TRUE(game.state.nextBalls.empty());
    EXPECT_TRUE(game.state.scoreFilePath.empty());
    EXPECT_EQ(game.state.highScores, HighScoreTable{});
    // Exactly one exit event must be recorded, carrying code 0.
    const auto exits = platform_.Events(RecordedEvent::Kind::Exit);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].number, 0);
}

TEST_F(ProgramEntryTest, StartUpHasReadTheHallOfFameBeforeTheLoopRuns)
{
    Game game(TwoBallEdition, platform_, dir_.string());
    Run(game);
    // The folder started empty, so the score file found here was written during start-up, and the
    // captions show the default top entry.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "pellox.ini"));
    auto& window = platform_.StartWindow();
    EXPECT_EQ(window.Name(), "MainWindow");
    EXPECT_EQ(window.Caption("标签高分名"), "Pellox");
    EXPECT_EQ(window.Caption("标签最高分"), "0 0 0 0 8 7 0");
}

} // namespace
} // namespace quorble
