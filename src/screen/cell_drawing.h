#pragma once
#include "platform/platform.h"

namespace quorble {

// Which of a ball's eight pictures is shown (a face set).
constexpr int PlainFace = 0;      // no face: the preview and growing balls
constexpr int EyesClosedFace = 1; // every ball at rest
constexpr int AheadFace = 2;      // 2..6: the selected and the moving ball
constexpr int LeftFace = 3;
constexpr int RightFace = 4;
constexpr int UpFace = 5;
constexpr int DownFace = 6;
constexpr int ShoutingFace = 7; // balls about to vanish
constexpr int FaceCount = 8;

// Magenta, the transparent colour of the ball pictures, as DrawPicture
// takes a key colour: negated.
inline constexpr int ballKeyColor = -static_cast<int>(MakeColor(255, 0, 255));

// The embedded BMP of a ball kind (1..8) wearing a face (0..7), a read-only
// view for LoadPicture. Kind 0 (empty) and a face outside 0..7 have no
// picture: the view is empty. Any other kind is a programming error that
// stops the program (run-time error 9).
Bytes GetBallPicture(int kind, int face);

// Paints the 39 × 39 interior of a play-area cell, never its grid lines:
// kind 0 in the cell's ground colour, any other kind as that ball wearing
// `face`, scaled to fill the cell, on the cell's ground. Cell 0 (no cell)
// draws nothing.
void DrawCell(Window& window, int cell, int kind, int face);

} // namespace quorble
