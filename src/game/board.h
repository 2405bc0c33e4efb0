#pragma once
#include <array>

#include "platform/color.h"

namespace quorble {

// The board is 9 x 9 cells numbered 1..81 row by row from the top left:
// cell = (row - 1) * 9 + col, col and row 1..9. In the 360 x 360 play area
// each cell takes CellSize pixels along each axis, its grid line on the
// left and on the top included.
constexpr int BoardSide = 9;
constexpr int CellCount = BoardSide * BoardSide;
constexpr int CellSize = 40;

// Cell numbers with a fixed meaning wherever a cell is stored: NoCell is
// "none" (nothing selected), OffBoard a column or row outside 1..9.
constexpr int NoCell = 0;
constexpr int OffBoard = -1;

// What a cell holds. The wildcard matches every colour when lines are
// sought; in every other respect it is a ball like the others.
using BallKind = int;
constexpr BallKind EmptyKind = 0;
constexpr BallKind WildcardKind = 1;
constexpr BallKind RedKind = 2;
constexpr BallKind BlueKind = 3;
constexpr BallKind YellowKind = 4;
constexpr BallKind GreenKind = 5;
constexpr BallKind MagentaKind = 6;
constexpr BallKind OrangeKind = 7;
constexpr BallKind CyanKind = 8;
constexpr BallKind FirstColourKind = RedKind;
constexpr BallKind LastColourKind = CyanKind;

// One whole number per cell, indexed by cell number 1..81 and all zero when
// made. Every access checks the cell number (see CheckListIndex).
class CellTable {
public:
    int operator[](int cell) const;
    int& operator[](int cell);
    bool operator==(const CellTable&) const = default;

private:
    std::array<int, CellCount> values_{};
};

// The board: the BallKind held by each cell, all empty when made.
using Board = CellTable;

// Colours of the empty board: a checkerboard of dark grey (odd cell
// numbers) and black (even ones) under grey grid lines.
constexpr Color OddGroundColor = MakeColor(33, 32, 33);
constexpr Color EvenGroundColor = MakeColor(0, 0, 0);
constexpr Color GridColor = MakeColor(96, 96, 96);

struct PixelPoint {
    int x;
    int y;
    bool operator==(const PixelPoint&) const = default;
};

struct ColRow {
    int col;
    int row;
    bool operator==(const ColRow&) const = default;
};

// Conversions for cells 1..81; other numbers give meaningless results.
// The origin is the cell's top-left pixel, on its grid lines; the 39 x 39
// interior starts one pixel right of and below it.
PixelPoint CellToPixel(int cell);
ColRow CellToColRow(int cell);

// The cell at col, row, or OffBoard when either lies outside 1..9.
int ColRowToCell(int col, int row);

// A move across the board: cols to the right and rows down; negative
// values go left and up.
struct Step {
    int cols;
    int rows;
};

// The cell that step leads to from cell, or OffBoard past the edge.
int NeighbourCell(int cell, Step step);

// The cell under play-area pixel (x, y), a grid line belonging to the cell
// right of it or below it; OffBoard outside the 360 x 360 area.
int PixelToCell(int x, int y);

Color CellGroundColor(int cell);

} // namespace quorble
