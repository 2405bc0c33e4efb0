/*
 * Checks FindPath on boards of red balls with the moving ball placed at the start: a found path
 * lists every cell from start to target, is a shortest one, and among equal lengths takes
 * horizontal steps before vertical ones and down before up. A failed search returns false and
 * empties the path it was given.
 */
#include "game/path_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorble {
namespace {

// Builds a CellList from column and row pairs so the cases read as positions.
CellList Cells(std::initializer_list<ColRow> places)
{
    CellList cells;
    for (ColRow at : places)
        cells.append(ColRowToCell(at.col, at.row));
    return cells;
}

Board BoardWithBalls(const CellList& balls)
{
    Board board;
    for (int cell : balls)
        board[cell] = RedKind;
    return board;
}

// Every cell of the board holds a ball except those given.
Board FullBoardExcept(std::initializer_list<int> emptyCells)
{
    Board board;
    for (int cell = 1; cell <= CellCount; ++cell)
        board[cell] = BlueKind;
    for (int cell : emptyCells)
        board[cell] = EmptyKind;
    return board;
}

struct PathCase {
    const char* name;
    CellList balls;
    int start;
    int target;
    // Expected path, with start and target both included.
    CellList path;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class FoundPath : public testing::TestWithParam<PathCase> {};

TEST_P(FoundPath, IsTheShortestWithStepsPreferringLeftRightDownUp)
{
    const PathCase& c = GetParam();
    Board board = BoardWithBalls(c.balls);
    // The start holds a ball, as when a ball is moved, and must not block its own search.
    board[c.start] = GreenKind;
    CellList path;
    EXPECT_TRUE(FindPath(board, c.start, c.target, path));
    EXPECT_EQ(path, c.path);
}

// In AroundAWallBelowNotAbove, going up round row 2 is also eight steps, yet the path goes down to
// row 8. In NextToAStartBoxedInElsewhere, balls at 40, 32 and 50 close every side of 41 but the
// one toward the target.
INSTANTIATE_TEST_SUITE_P(
    PathSearch, FoundPath,
    testing::Values(
        PathCase{"DownRight", {}, ColRowToCell(5, 5), ColRowToCell(7, 7),
                 Cells({{5, 5}, {6, 5}, {7, 5}, {7, 6}, {7, 7}})},
        PathCase{"UpLeft", {}, ColRowToCell(5, 5), ColRowToCell(3, 3),
                 Cells({{5, 5}, {4, 5}, {3, 5}, {3, 4}, {3, 3}})},
        PathCase{"UpRight", {}, ColRowToCell(5, 5), ColRowToCell(7, 3),
                 Cells({{5, 5}, {6, 5}, {7, 5}, {7, 4}, {7, 3}})},
        PathCase{"ToTheFarCorner", {}, ColRowToCell(5, 5), ColRowToCell(9, 9),
                 Cells({{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {9, 9}})},
        PathCase{"AroundAWallBelowNotAbove", Cells({{6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}}),
                 ColRowToCell(5, 5), ColRowToCell(7, 5),
                 Cells({{5, 5}, {5, 6}, {5, 7}, {5, 8}, {6, 8}, {7, 8}, {7, 7}, {7, 6}, {7, 5}})},
        PathCase{"FromACornerAlongTheRow", {}, 1, 3, {1, 2, 3}},
        PathCase{"FromACornerDownTheColumn", {}, 1, 19, {1, 10, 19}},
        PathCase{"NextToTheStart", {}, 41, 42, {41, 42}},
        PathCase{"NextToAStartBoxedInElsewhere", {40, 32, 50}, 41, 42, {41, 42}},
        PathCase{"OccupiedTargetIsStillReached", {43}, 41, 43, {41, 42, 43}},
        PathCase{"StartIsTarget", {}, 41, 41, {41}}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

struct BlockedCase {
    const char* name;
    Board board;
    int start;
    int target;
};

void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }

class NoPath : public testing::TestWithParam<BlockedCase> {};

TEST_P(NoPath, FailsAndLeavesThePathEmpty)
{
    const BlockedCase& c = GetParam();
    // Filled beforehand so the test sees the failed search empty it.
    CellList path{1, 2, 3};
    EXPECT_FALSE(FindPath(c.board, c.start, c.target, path));
    EXPECT_TRUE(path.empty());
}

// Cell 1 has only the neighbours 2 and 10, and 81 only 80 and 72, so two balls box a corner in.
INSTANTIATE_TEST_SUITE_P(
    PathSearch, NoPath,
    testing::Values(BlockedCase{"StartBoxedIn", BoardWithBalls({40, 42, 32, 50}), 41, 1},
                    BlockedCase{"CornerStartBoxedIn", BoardWithBalls({2, 10}), 1, 81},
                    BlockedCase{"TargetBoxedIn", BoardWithBalls({80, 72}), 41, 81},
                    BlockedCase{"OnlyTheTargetIsEmptyAndFarAway", FullBoardExcept({81}), 41, 81}),
    [](const testing::TestParamInfo<BlockedCase>& info) { return info.param.name; });

// Unlike the far target, one next to the start is reached with no other empty cell on the board.
TEST(PathSearch, OnlyTheTargetIsEmptyAndNextToTheStart)
{
    CellList path;
    EXPECT_TRUE(FindPath(FullBoardExcept({42}), 41, 42, path));
    EXPECT_EQ(path, (CellList{41, 42}));
}

} // namespace
} // namespace quorble
