/*
 * Builds a cell's picture on the scratch board, then copies it into the play area in one step.
 */
#include "screen/board_painting.h"

#include "game/board.h"
#include "screen/main_window_design.h"

namespace quorble {

void FillSolid(Surface& board, Color colour, int x1, int y1, int x2, int y2)
{
    board.SetFillColor(colour);
    // Matching the pen to the fill keeps the outline from showing another colour.
    board.SetPenColor(colour);
    board.DrawRectangle(x1, y1, x2, y2);
}

Surface& ClearScratch(Window& window, Color ground)
{
    Surface& scratch = window.DrawingBoard(MainControls::Scratch);
    FillSolid(scratch, ground, 0, 0, CellSize, CellSize);
    return scratch;
}

void CopyScratchToCell(Window& window, int cell)
{
    const PixelPoint origin = CellToPixel(cell);
    // The copy lands one pixel inside the cell's origin from CellToPixel.
    window.DrawingBoard(MainControls::Scratch)
        .CopyArea(0, 0, CellSize, CellSize, window.DrawingBoard(MainControls::PlayArea), origin.x + 1, origin.y + 1);
}

} // namespace quorble
