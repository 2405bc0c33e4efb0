/*
 * Turns a ball kind and face into an embedded picture and paints one play-area cell with it. An
 * empty cell is filled straight onto the play area, while a ball is composed on the scratch board
 * over the cell's ground and then copied into the cell.
 */
#include "screen/cell_drawing.h"

#include "assets/assets.h"
#include "assets/balls/ball_file_name.h"
#include "game/board.h"
#include "platform/runtime_error.h"
#include "screen/board_painting.h"
#include "screen/main_window_design.h"

#include <string>

namespace quorble {

Bytes GetBallPicture(int kind, int face)
{
    if (kind == EmptyKind || face < PlainFace || face >= FaceCount)
        return {};
    // This is reached only with a face in range, so only a kind outside wildcard..last colour is
    // reported.
    if (kind < WildcardKind || kind > LastColourKind)
        ReportRuntimeError(RuntimeErrorCode::NoCaseMatched, "ball kind " + std::to_string(kind));
    return assets::Find(assets::BallFileName(kind, face));
}

void DrawCell(Window& window, int cell, int kind, int face)
{
    if (cell == NoCell)
        return;
    const PixelPoint origin = CellToPixel(cell);
    const Color ground = CellGroundColor(cell);
    if (kind == EmptyKind) {
        // Starting one pixel in keeps the cell's left and top grid lines, and the exclusive end
        // stops before its neighbours' lines.
        FillSolid(window.DrawingBoard(MainControls::PlayArea), ground, origin.x + 1, origin.y + 1,
                  origin.x + CellSize, origin.y + CellSize);
        return;
    }
    Surface& scratch = ClearScratch(window, ground);
    PictureHandle picture = LoadPicture(GetBallPicture(kind, face));
    // Scaled to 40 × 40, the picture's last row and column fall off the
    // 39 × 39 scratch board.
    scratch.DrawPicture(picture, 0, 0, CellSize, CellSize, ballKeyColor);
    CopyScratchToCell(window, cell);
    FreePicture(picture);
}

} // namespace quorble
