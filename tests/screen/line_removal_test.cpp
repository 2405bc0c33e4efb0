/*
 * Tests RemoveLines, which takes the cells of completed lines with repeats, empties each distinct
 * cell once and returns them in ascending order. It scores 10 points for five balls and 5 for each
 * further ball, capped at seven nines, and rewrites the score caption. One scripted pick chooses
 * the line sound; five blinks follow, each hiding the balls for 50 ms then showing them shouting
 * for 100 ms, before a last hiding and the clear sound.
 */
#include "screen_test.h"

#include "game/board.h"
#include "scores/score_text.h"
#include "screen/cell_drawing.h"
#include "screen/line_removal.h"
#include "screen/main_window_design.h"

namespace quorble::testing {
namespace {

class LineRemovalTest : public ScreenTest {
protected:
    void SetUp() override { PaintEmptyBoard(); }

    // Balls of one colour in the first `count` cells, listed as CheckLines
    // would list crossing lines: some cells twice.
    CellList BallsInFirstCells(int count)
    {
        CellList lines;
        for (int cell = 1; cell <= count; ++cell) {
            PutBall(cell, GreenKind);
            lines.append(cell);
        }
        // Cells 1 and count are listed a second time, as crossing lines share cells.
        lines.append(1);
        lines.append(count);
        return lines;
    }
};

TEST_F(LineRemovalTest, ScoresTenForFiveBallsAndFiveForEachFurtherDistinctBall)
{
    struct Case {
        int balls, points;
    };
    // Points are 10 + 5 × (balls − 5): 33 balls give 10 + 140 = 150.
    for (Case c : {Case{5, 10}, Case{6, 15}, Case{7, 20}, Case{9, 30}, Case{13, 50}, Case{33, 150}}) {
        State().score = 100;
        const CellList lines = BallsInFirstCells(c.balls);
        Script({1});
        const CellList removed = RemoveLines(game_, lines);
        EXPECT_EQ(removed.count(), c.balls);
        EXPECT_EQ(State().score, 100 + c.points) << c.balls << " balls";
        EXPECT_EQ(MainWindow().Caption(MainControls::Score), SpacedScore(100 + c.points));
    }
}

TEST_F(LineRemovalTest, ScoreStopsAtSevenDigits)
{
    // Ten points on MaxScore - 3 overshoot by seven and stop at MaxScore.
    State().score = MaxScore - 3;
    Script({1});
    RemoveLines(game_, BallsInFirstCells(5));
    EXPECT_EQ(State().score, MaxScore);
    EXPECT_EQ(MainWindow().Caption(MainControls::Score), "9 9 9 9 9 9 9");
}

TEST_F(LineRemovalTest, LineSoundThenBlinkThenClearSoundEachCellOnce)
{
    for (int cell : {30, 31, 32, 33, 34})
        PutBall(cell, RedKind);
    ClearLog();
    Script({4});
    const CellList removed = RemoveLines(game_, CellList{33, 31, 30, 34, 32, 31, 33});

    EXPECT_EQ(removed, (CellList{30, 31, 32, 33, 34}));
    Words expected{"sound:line4"};
    const Words hidden{"empty:30", "empty:31", "empty:32", "empty:33", "empty:34", "delay:50"};
    const Words shouting{"ball:30", "ball:31", "ball:32", "ball:33", "ball:34", "delay:100"};
    for (int pass = 1; pass <= 5; ++pass) {
        expected.insert(expected.end(), hidden.begin(), hidden.end());
        expected.insert(expected.end(), shouting.begin(), shouting.end());
    }
    expected.insert(expected.end(), hidden.begin(), hidden.end());
    expected.push_back("sound:clear");
    EXPECT_EQ(Trace(), expected);
    for (int cell : {30, 31, 32, 33, 34})
        EXPECT_EQ(State().board[cell], EmptyKind) << cell;
    ExpectScriptUsed();
}

TEST_F(LineRemovalTest, BallsShoutWhileLitAndAreGoneWhileHidden)
{
    for (int cell : {30, 31, 32, 33, 34})
        PutBall(cell, 1 + cell % 8);
    Script({2});
    RemoveLines(game_, CellList{30, 31, 32, 33, 34});
    const std::vector<Surface>& frames = frames_;
    // One frame per Delay: five hidden and five lit passes plus the final hidden one make 11.
    ASSERT_EQ(frames.size(), 11u);
    for (size_t i = 0; i < frames.size(); ++i)
        for (int cell : {30, 31, 32, 33, 34}) {
            const bool lit = i % 2 == 1;
            EXPECT_TRUE(Shows(frames[i], cell, lit ? 1 + cell % 8 : EmptyKind, ShoutingFace)) << "frame " << i;
        }
    // After removal the emptied cell is drawn with the plain face, not the shouting one.
    EXPECT_TRUE(Shows(PlayArea(), 30, EmptyKind, PlainFace));
}

} // namespace
} // namespace quorble::testing
