/*
 * Checks the 9-by-9 board numbering, cells 1 to 81 left to right then down with each cell 40
 * pixels square, through conversions to column, row and pixel and back; places off the board give
 * OffBoard instead of wrapping, and Board starts empty and exits with a numbered run-time error
 * outside 1..81.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace quorble {
namespace {

struct CellPlace {
    int cell;
    int col;
    int row;
    int x;
    int y;
};

TEST(BoardGeometry, CornersAndRowStartsConvertBothWays)
{
    // Cell 73 is (9 - 1) * 9 + 1: column 1, row 9, top-left pixel (0, 8 * 40) = (0, 320).
    const CellPlace places[] = {
        {1, 1, 1, 0, 0}, {9, 9, 1, 320, 0}, {10, 1, 2, 0, 40}, {73, 1, 9, 0, 320}, {81, 9, 9, 320, 320},
    };
    for (const CellPlace& p : places) {
        SCOPED_TRACE(p.cell);
        EXPECT_EQ(CellToColRow(p.cell), (ColRow{p.col, p.row}));
        EXPECT_EQ(CellToPixel(p.cell), (PixelPoint{p.x, p.y}));
        EXPECT_EQ(ColRowToCell(p.col, p.row), p.cell);
    }
}

TEST(BoardGeometry, EveryCellRoundTripsThroughColumnAndRow)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const ColRow at = CellToColRow(cell);
        EXPECT_EQ(ColRowToCell(at.col, at.row), cell);
    }
}

// Column 10 of row 5 would compute as (5 - 1) * 9 + 10 = 46, a real cell, if it were not rejected.
TEST(BoardGeometry, ColumnOrRowOutsideTheBoardIsOffBoard)
{
    const ColRow outside[] = {{0, 5}, {10, 5}, {5, 0}, {5, 10}, {-3, 4}, {4, 1000}};
    for (ColRow at : outside)
        EXPECT_EQ(ColRowToCell(at.col, at.row), OffBoard) << at.col << "," << at.row;
}

// Offsets are {column, row}; cell 9 plus one column would be cell 10 by number, the start of the
// next row.
TEST(BoardGeometry, NeighboursStopAtTheEdgeInsteadOfWrapping)
{
    EXPECT_EQ(NeighbourCell(9, {+1, 0}), OffBoard);
    EXPECT_EQ(NeighbourCell(10, {-1, 0}), OffBoard);
    EXPECT_EQ(NeighbourCell(1, {+1, -1}), OffBoard);
    EXPECT_EQ(NeighbourCell(41, {+1, +1}), 51);
    EXPECT_EQ(NeighbourCell(41, {0, -1}), 32);
}

// Truncating -39 / 40 gives 0, which is column 1, so the negative cases catch rounding toward
// zero.
TEST(BoardGeometry, PixelsMapToTheCellRightOfAndBelowTheirGridLines)
{
    struct Case {
        int x;
        int y;
        int cell;
    };
    const Case cases[] = {
        {0, 0, 1}, {39, 39, 1}, {40, 0, 2}, {0, 40, 10}, {359, 359, 81},
        {-1, 0, OffBoard}, {0, -39, OffBoard}, {360, 0, OffBoard}, {0, 360, OffBoard},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelToCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(BoardColours, EmptyGroundIsACheckerboardUnderGreyLines)
{
    EXPECT_EQ(GridColor, 0x606060u);
    for (int cell : {1, 11, 81})
        EXPECT_EQ(CellGroundColor(cell), 0x212021u) << cell;
    for (int cell : {2, 10, 80})
        EXPECT_EQ(CellGroundColor(cell), 0u) << cell;
    // Cells that share an edge always differ.
    for (int cell = 1; cell <= CellCount; ++cell) {
        // Right and lower neighbours cover each shared edge exactly once.
        for (int neighbour : {NeighbourCell(cell, {1, 0}), NeighbourCell(cell, {0, 1})}) {
            if (neighbour != OffBoard) {
                EXPECT_NE(CellGroundColor(cell), CellGroundColor(neighbour)) << cell << "," << neighbour;
            }
        }
    }
}

TEST(BoardTest, StartsEmpty)
{
    const Board board;
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(board[cell], EmptyKind);
}

// Below the range gives error 4, above it error 1, whether the index is written or read.
TEST(BoardDeathTest, CellOutsideOneToEightyOneIsARunTimeError)
{
    Board board;
    EXPECT_EXIT(board[0] = RedKind, testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 4");
    EXPECT_EXIT((void)board[82], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 1");
}

} // namespace
} // namespace quorble
