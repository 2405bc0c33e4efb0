/*
 * Checks CheckLines on hand-placed boards: five or more same-kind balls in a row, column or
 * diagonal through the arrived cell make a line, listed from its left end (top end for a column),
 * and each crossing line is appended with the arrived cell in each. The fixture's Check copies the
 * board first, so every case also proves CheckLines leaves the board as it found it and returns
 * true exactly when it listed cells.
 */
#include "game/line_detection.h"

#include <gtest/gtest.h>

namespace quorble {
namespace {

int At(int col, int row) { return ColRowToCell(col, row); }

// A board, the list CheckLines fills and the trial counter it keeps.
class LineDetection : public testing::Test {
protected:
    void Put(BallKind kind, std::initializer_list<int> cells)
    {
        for (int cell : cells)
            board[cell] = kind;
    }

    // Runs CheckLines on cell and checks that it leaves the board as it was.
    bool Check(int cell)
    {
        const Board before = board;
        const bool found = CheckLines(board, cell, lines, wildcardTrialKind);
        EXPECT_EQ(board, before);
        EXPECT_EQ(found, !lines.empty());
        return found;
    }

    Board board;
    CellList lines;
    // Starts at -1 so the cases that read it show that CheckLines wrote 8.
    int wildcardTrialKind = -1;
};

TEST_F(LineDetection, RowEndedByTheArrivedBallIsListedLeftToRight)
{
    Put(RedKind, {At(1, 4), At(2, 4), At(3, 4), At(4, 4), At(5, 4)});
    ASSERT_TRUE(Check(At(5, 4)));
    EXPECT_EQ(lines, (CellList{At(1, 4), At(2, 4), At(3, 4), At(4, 4), At(5, 4)}));
}

TEST_F(LineDetection, ColumnThroughTheArrivedBallIsListedTopToBottom)
{
    Put(BlueKind, {At(7, 3), At(7, 4), At(7, 5), At(7, 6), At(7, 7)});
    ASSERT_TRUE(Check(At(7, 5)));
    EXPECT_EQ(lines, (CellList{At(7, 3), At(7, 4), At(7, 5), At(7, 6), At(7, 7)}));
}

TEST_F(LineDetection, DiagonalsAreListedFromTheirLeftEnd)
{
    Put(GreenKind, {At(2, 2), At(3, 3), At(4, 4), At(5, 5), At(6, 6)});
    ASSERT_TRUE(Check(At(4, 4)));
    EXPECT_EQ(lines, (CellList{At(2, 2), At(3, 3), At(4, 4), At(5, 5), At(6, 6)}));

    // Cleared so the second check starts from an empty list, since Check compares the result with
    // whether lines is empty.
    lines.clear();
    board = Board();
    Put(CyanKind, {At(1, 9), At(2, 8), At(3, 7), At(4, 6), At(5, 5)});
    ASSERT_TRUE(Check(At(5, 5)));
    EXPECT_EQ(lines, (CellList{At(1, 9), At(2, 8), At(3, 7), At(4, 6), At(5, 5)}));
}

TEST_F(LineDetection, FullRowIsOneLineOfNine)
{
    for (int col = 1; col <= BoardSide; ++col)
        Put(OrangeKind, {At(col, 9)});
    ASSERT_TRUE(Check(At(3, 9)));
    EXPECT_EQ(lines.count(), 9);
}

// Column 6 also holds four, rows 2 to 5, so neither direction reaches five.
TEST_F(LineDetection, FourInARowIsNoLine)
{
    Put(RedKind, {At(3, 3), At(4, 3), At(5, 3), At(6, 3)});
    Put(RedKind, {At(6, 4), At(6, 5), At(6, 2)});
    EXPECT_FALSE(Check(At(6, 3)));
}

TEST_F(LineDetection, RunsFollowRowsNotCellNumbers)
{
    // Columns 6 to 9 of row 2 and column 1 of row 3: consecutive numbers.
    Put(YellowKind, {15, 16, 17, 18, 19});
    EXPECT_FALSE(Check(17));
    EXPECT_FALSE(Check(19));
}

TEST_F(LineDetection, DiagonalsEndAtTheEdge)
{
    // 1, 9, 17, 25, 33 are eight apart, as the up-right diagonal would be
    // by cell numbers, but they do not lie on one diagonal.
    Put(MagentaKind, {1, 9, 17, 25, 33});
    EXPECT_FALSE(Check(1));
    EXPECT_FALSE(Check(17));
}

// The wildcard at column 2 joins the reds to make five, but the blue ball at column 1 does not
// match red, so the line starts at the wildcard.
TEST_F(LineDetection, WildcardJoinsARunAndTheBallBeyondItMustMatchTheArrivedBall)
{
    Put(BlueKind, {At(1, 6)});
    Put(WildcardKind, {At(2, 6)});
    Put(RedKind, {At(3, 6), At(4, 6), At(5, 6), At(6, 6)});
    ASSERT_TRUE(Check(At(5, 6)));
    EXPECT_EQ(lines, (CellList{At(2, 6), At(3, 6), At(4, 6), At(5, 6), At(6, 6)}));
}

// The arrived cell ends both lists, so it is listed twice; duplicates are not removed here.
TEST_F(LineDetection, CrossingRowAndColumnAreBothListedRowFirst)
{
    Put(GreenKind, {At(1, 5), At(2, 5), At(3, 5), At(4, 5), At(5, 5)});
    Put(GreenKind, {At(5, 1), At(5, 2), At(5, 3), At(5, 4)});
    ASSERT_TRUE(Check(At(5, 5)));
    EXPECT_EQ(lines, (CellList{At(1, 5), At(2, 5), At(3, 5), At(4, 5), At(5, 5), At(5, 1), At(5, 2), At(5, 3),
                               At(5, 4), At(5, 5)}));
}

// The arrived wildcard completes a red line and a blue line, so it is listed once in each.
TEST_F(LineDetection, WildcardBetweenRedAndBlueCompletesALineOfEach)
{
    Put(RedKind, {At(1, 2), At(2, 2), At(3, 2), At(4, 2)});
    Put(WildcardKind, {At(5, 2)});
    Put(BlueKind, {At(6, 2), At(7, 2), At(8, 2), At(9, 2)});
    ASSERT_TRUE(Check(At(5, 2)));
    EXPECT_EQ(lines, (CellList{At(1, 2), At(2, 2), At(3, 2), At(4, 2), At(5, 2), At(5, 2), At(6, 2), At(7, 2),
                               At(8, 2), At(9, 2)}));
    EXPECT_EQ(wildcardTrialKind, 8);
}

TEST_F(LineDetection, FiveWildcardsAreALineUnderEveryColour)
{
    const CellList five{At(3, 8), At(4, 7), At(5, 6), At(6, 5), At(7, 4)};
    for (int cell : five)
        board[cell] = WildcardKind;
    ASSERT_TRUE(Check(At(5, 6)));
    // Seven trials each list the same five cells: 7 * 5 = 35 entries.
    CellList sevenTimes;
    for (int trial = 1; trial <= 7; ++trial)
        sevenTimes.appendAll(five);
    EXPECT_EQ(lines, sevenTimes);
}

// With no line found, the wildcard stays on the board and the counter still ends at 8.
TEST_F(LineDetection, WildcardWithoutALineLeavesTheCounterAtEight)
{
    Put(RedKind, {At(1, 1), At(2, 1), At(3, 1)});
    Put(WildcardKind, {At(4, 1)});
    EXPECT_FALSE(Check(At(4, 1)));
    EXPECT_EQ(board[At(4, 1)], WildcardKind);
    EXPECT_EQ(wildcardTrialKind, 8);
}

// Four wildcards beside an empty arrived cell make no line.
TEST_F(LineDetection, EmptyCellCompletesNoLineEvenAmongWildcards)
{
    Put(WildcardKind, {At(1, 1), At(2, 1), At(3, 1), At(4, 1)});
    EXPECT_FALSE(Check(At(5, 1)));
}

} // namespace
} // namespace quorble
