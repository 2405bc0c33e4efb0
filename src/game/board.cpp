#include "board.h"

#include "platform/runtime_error.h"

namespace quorble {

int CellTable::operator[](int cell) const
{
    CheckListIndex(cell, CellCount, "board cell");
    return values_[static_cast<size_t>(cell - 1)];
}

int& CellTable::operator[](int cell)
{
    CheckListIndex(cell, CellCount, "board cell");
    return values_[static_cast<size_t>(cell - 1)];
}

PixelPoint CellToPixel(int cell)
{
    const ColRow at = CellToColRow(cell);
    return {(at.col - 1) * CellSize, (at.row - 1) * CellSize};
}

ColRow CellToColRow(int cell)
{
    return {(cell - 1) % BoardSide + 1, (cell - 1) / BoardSide + 1};
}

int ColRowToCell(int col, int row)
{
    if (col < 1 || col > BoardSide || row < 1 || row > BoardSide)
        return OffBoard;
    return (row - 1) * BoardSide + col;
}

int NeighbourCell(int cell, Step step)
{
    const ColRow at = CellToColRow(cell);
    return ColRowToCell(at.col + step.cols, at.row + step.rows);
}

int PixelToCell(int x, int y)
{
    // Checked before dividing: integer division rounds -39..-1 up to 0,
    // which would put pixels left of or above the area into column or row 1.
    if (x < 0 || y < 0)
        return OffBoard;
    return ColRowToCell(x / CellSize + 1, y / CellSize + 1);
}

Color CellGroundColor(int cell)
{
    return cell % 2 != 0 ? OddGroundColor : EvenGroundColor;
}

} // namespace quorble
