#pragma once
#include "platform/platform.h"

namespace quorble {

// Paints the rectangle from (x1, y1) up to, not including, (x2, y2) in one
// colour, edge and inside alike.
void FillSolid(Surface& board, Color colour, int x1, int y1, int x2, int y2);

// The scratch board is the main window's hidden 39 × 39 drawing board on
// which every ball is composed before it is copied into the play area or
// the preview: there a picture's magenta ground is left out, so the colour
// painted beneath shows through. It keeps nothing between uses; each use
// starts with ClearScratch and ends with a copy, without waiting between.

// Paints the whole scratch board in `ground` and hands it back for drawing.
Surface& ClearScratch(Window& window, Color ground);

// Copies the scratch board into a play-area cell's 39 × 39 interior. The
// copy asks for 40 × 40, but the scratch board has only 39 × 39 pixels, so
// the grid lines of the cell's right and lower neighbours stay untouched.
void CopyScratchToCell(Window& window, int cell);

} // namespace quorble
