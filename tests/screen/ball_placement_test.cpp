/*
 * Tests SpawnBalls, which puts each of State().nextBalls on an empty cell picked by the script, a
 * pick n meaning the nth empty cell in ascending order. Each placement first stops the selection
 * timer; a turn then plays the spawn sound once and grows each ball through three frames, while a
 * five-ball list lands at once in silence. A line completed mid-turn is removed and scored before
 * later balls land, and SpawnBalls returns false when a ball finds no empty cell or the last ball
 * fills the board without a line.
 */
#include "screen_test.h"

#include "game/board.h"
#include "screen/ball_placement.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"

#include <algorithm>

namespace quorble::testing {
namespace {

class BallPlacementTest : public ScreenTest {
protected:
    void SetUp() override { PaintEmptyBoard(); }

    // A full board without lines, except the given cells left empty.
    void FullBoardBut(std::initializer_list<int> emptyCells)
    {
        // Filling first and emptying afterwards leaves exactly the listed cells free; clearing the
        // log keeps the set-up drawing out of the trace.
        FillBoardWithoutLines();
        for (int cell : emptyCells)
            PutBall(cell, EmptyKind);
        ClearLog();
    }

    // Red balls in cells 1..4 of the top row: a red ball in cell 5 completes the row's line.
    void RedRowWaitingForCell5()
    {
        for (int cell = 1; cell <= 4; ++cell)
            PutBall(cell, RedKind);
        ClearLog();
    }
};

TEST_F(BallPlacementTest, TurnPlacementSoundsOnceAndGrowsEachBallBeforeItRests)
{
    State().nextBalls = {RedKind, WildcardKind, BlueKind};
    MainWindow().SetInterval(MainControls::SelectionTimer, 180);
    ClearLog();
    // Empty cells 1..81: entry 11 is cell 11; then 1 and 1 are cells 1 and 2.
    Script({11, 1, 1});
    EXPECT_TRUE(SpawnBalls(game_));
    EXPECT_EQ(Trace(), Concat({{"timer:0", "sound:spawn"}, Grows(11), Grows(1), Grows(2)}));
    EXPECT_EQ(random_.Seeds(), 1);
    ExpectScriptUsed();
    for (auto [cell, kind] : {std::pair{11, RedKind}, {1, WildcardKind}, {2, BlueKind}}) {
        EXPECT_EQ(State().board[cell], kind);
        EXPECT_TRUE(Shows(PlayArea(), cell, kind, EyesClosedFace));
    }
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{RedKind, WildcardKind, BlueKind}));
}

TEST_F(BallPlacementTest, GrowthFramesAreSquaresOf8And16And24PixelsCentredInTheCell)
{
    State().nextBalls = {RedKind, WildcardKind, BlueKind};
    Script({11, 1, 1});
    SpawnBalls(game_);
    const std::vector<Surface>& frames = frames_;
    // Three balls times three growth steps, one frame per Delay: frames 0..2 are the red ball,
    // 3..5 the wildcard.
    ASSERT_EQ(frames.size(), 9u);
    struct Frame {
        int offset, size;
    };
    // Each step is a square centred in the 40-pixel cell, offset (40 - size) / 2: 16 for 8, 12 for
    // 16, 8 for 24.
    const Frame sizes[] = {{16, 8}, {12, 16}, {8, 24}};
    for (int i = 0; i < 3; ++i) {
        const Frame f = sizes[i];
        // Cell 11 (odd ground) gets the red ball: a black square on the ground.
        const Surface& red = frames[i];
        auto at = [&](int d) { return red.Pixel(40 + 1 + d, 40 + 1 + d); };
        // Cell 11's interior starts at pixel 41 on both axes; along its diagonal the pixels just
        // outside the square show ground and its first and last pixels are black.
        EXPECT_EQ(at(f.offset - 1), OddGroundColor) << "frame " << i + 1;
        EXPECT_EQ(at(f.offset), 0u) << "frame " << i + 1;
        EXPECT_EQ(at(f.offset + f.size - 1), 0u) << "frame " << i + 1;
        EXPECT_EQ(at(f.offset + f.size), OddGroundColor) << "frame " << i + 1;
        // Cell 1 gets the wildcard, whose corners let the ground through.
        EXPECT_EQ(frames[3 + i].Pixel(1 + f.offset, 1 + f.offset), OddGroundColor) << "frame " << i + 1;
        EXPECT_NE(frames[3 + i].Pixel(1 + 20, 1 + 20), OddGroundColor) << "frame " << i + 1;
    }
}

TEST_F(TwoBallScreenTest, TurnPlacementOfTheTwoBallEditionGrowsTwoBalls)
{
    State().nextBalls = {RedKind, BlueKind};
    ClearLog();
    // The fifth empty cell is 5; once it is taken the fifth empty cell is 6.
    Script({5, 5});
    EXPECT_TRUE(SpawnBalls(game_));
    EXPECT_EQ(Trace(), Concat({{"timer:0", "sound:spawn"}, Grows(5), Grows(6)}));
}

TEST_F(BallPlacementTest, OpeningFiveLandAtOnceWithoutSound)
{
    State().nextBalls = {2, 3, 4, 5, 6};
    ClearLog();
    // Picks 1, 1, 1 take cells 1, 2, 3; the tenth cell left from 4 is 13; the 77th of the 77 cells
    // left is 81.
    Script({1, 1, 1, 10, 77});
    EXPECT_TRUE(SpawnBalls(game_));
    // The trace holds only the timer stop and one ball drawing per cell: no sound and no growth.
    EXPECT_EQ(Trace(), (Words{"timer:0", "ball:1", "ball:2", "ball:3", "ball:13", "ball:81"}));
    for (auto [cell, kind] : {std::pair{1, 2}, {2, 3}, {3, 4}, {13, 5}, {81, 6}})
        EXPECT_TRUE(Shows(PlayArea(), cell, kind, EyesClosedFace)) << cell;
}

TEST_F(BallPlacementTest, BallThatFindsNoEmptyCellEndsThePlacementAtOnce)
{
    FullBoardBut({40, 42});
    State().nextBalls = {FittingKind(40), FittingKind(42), RedKind};
    // Only two picks are scripted: the third ball finds the board full and SpawnBalls returns
    // false without drawing a pick for it.
    Script({1, 1});
    EXPECT_FALSE(SpawnBalls(game_));
    EXPECT_EQ(Trace(), Concat({{"timer:0", "sound:spawn"}, Grows(40), Grows(42)}));
    ExpectScriptUsed();
}

TEST_F(BallPlacementTest, LastBallFillingTheBoardEndsTheGameUnlessItCompletesALine)
{
    for (bool line : {false, true}) {
        FullBoardBut({40, 42, 5});
        if (line)
            RedRowWaitingForCell5();
        State().score = 0;
        State().nextBalls = {FittingKind(40), FittingKind(42), line ? RedKind : FittingKind(5)};
        // Empty cells 5, 40, 42: entry 2 is 40, then entry 2 of 5, 42; cell 5 last.
        Script(line ? std::vector<int>{2, 2, 1, 3} : std::vector<int>{2, 2, 1});
        // With a line the fourth pick chooses the line sound clip, the row scores 10 and cells
        // 1..5 are emptied, so placement reports that play goes on.
        EXPECT_EQ(SpawnBalls(game_), line);
        ExpectScriptUsed();
        EXPECT_EQ(State().score, line ? 10 : 0);
        for (int cell = 1; cell <= 5; ++cell)
            EXPECT_EQ(State().board[cell] == EmptyKind, line) << "cell " << cell << (line ? " with" : " without");
    }
}

TEST_F(BallPlacementTest, LineCompletedMidTurnFreesItsCellsForTheLaterBalls)
{
    FullBoardBut({5, 40});
    RedRowWaitingForCell5();
    State().nextBalls = {RedKind, BlueKind, CyanKind};
    // Red lands on 5 (entry 1 of 5, 40) and completes the row (line clip 2).
    // The freed cells follow: 40, 1, 2, 3, 4, 5. Blue takes entry 6, cell 5
    // itself; cyan entry 2 of 40, 1, 2, 3, 4, cell 1.
    Script({1, 2, 6, 2});
    EXPECT_TRUE(SpawnBalls(game_));
    ExpectScriptUsed();
    const Words trace = Trace();
    const Words expectedStart = Concat({{"timer:0", "sound:spawn"}, Grows(5), {"sound:line2"}});
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), trace.begin()));
    const Words expectedEnd = Concat({{"sound:clear"}, Grows(5), Grows(1)});
    EXPECT_TRUE(std::equal(expectedEnd.rbegin(), expectedEnd.rend(), trace.rbegin()));
    EXPECT_EQ(State().score, 10);
    EXPECT_EQ(State().board[5], BlueKind);
    EXPECT_EQ(State().board[1], CyanKind);
    for (int cell : {2, 3, 4, 40})
        EXPECT_EQ(State().board[cell], EmptyKind) << cell;
}

} // namespace
} // namespace quorble::testing
