#include "screen/next_balls.h"

#include "game/next_ball.h"
#include "screen/board_painting.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"

namespace quorble {

namespace {

constexpr int PreviewSlotInterior = CellSize - 1;

// Slot 1..3 of the preview gets the plain ball at its own size; the grid
// line left of the slot and the one above it stay.
void ShowInPreview(Window& window, int slot, BallKind kind)
{
    Surface& scratch = ClearScratch(window, MakeColor(0, 0, 0));
    PictureHandle picture = LoadPicture(GetBallPicture(kind, PlainFace));
    scratch.DrawPicture(picture, 0, 0, ballKeyColor);
    scratch.CopyArea(0, 0, PreviewSlotInterior, PreviewSlotInterior, window.DrawingBoard(MainControls::Preview),
                     (slot - 1) * CellSize + 1, 1);
    FreePicture(picture);
}

} // namespace

void GenerateNextBalls(Game& game, bool draw)
{
    RandomSource& random = game.platform.Random();
    random.seed();
    std::vector<BallKind>& nextBalls = game.state.nextBalls;
    // Each entry is chosen and shown before the next is chosen.
    for (size_t i = 0; i < nextBalls.size(); ++i) {
        nextBalls[i] = ChooseNextBallKind(random);
        if (draw)
            ShowInPreview(*game.mainWindow, static_cast<int>(i) + 1, nextBalls[i]);
    }
}

} // namespace quorble
