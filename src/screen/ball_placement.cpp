#include "screen/ball_placement.h"

#include "assets/sound_clips.h"
#include "game/cell_list.h"
#include "game/line_detection.h"
#include "screen/board_painting.h"
#include "screen/cell_drawing.h"
#include "screen/line_removal.h"
#include "screen/main_window_design.h"

namespace quorble {

namespace {

// One frame of a growing ball: the plain picture scaled to `size` pixels
// square with its top-left corner at (offset, offset), centred on (20, 20).
struct GrowthFrame {
    int offset;
    int size;
};
constexpr GrowthFrame GrowthFrames[] = {{16, 8}, {12, 16}, {8, 24}};
constexpr int GrowthFrameMs = 30;

CellList EmptyCells(const Board& board)
{
    CellList cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (board[cell] == EmptyKind)
            cells.append(cell);
    return cells;
}

// The frames are drawn over each other on one fill of the scratch board.
void GrowBall(Game& game, int cell, BallKind kind)
{
    Window& window = *game.mainWindow;
    Surface& scratch = ClearScratch(window, CellGroundColor(cell));
    PictureHandle picture = LoadPicture(GetBallPicture(kind, PlainFace));
    for (const GrowthFrame& frame : GrowthFrames) {
        scratch.DrawPicture(picture, frame.offset, frame.offset, frame.size, frame.size, ballKeyColor);
        CopyScratchToCell(window, cell);
        game.platform.Delay(GrowthFrameMs);
    }
    FreePicture(picture);
}

} // namespace

bool SpawnBalls(Game& game)
{
    GameState& state = game.state;
    Window& window = *game.mainWindow;
    window.SetInterval(MainControls::SelectionTimer, 0);
    const bool turnPlacement = state.nextBalls.size() == static_cast<size_t>(game.edition.BallsPerTurn);
    if (turnPlacement)
        game.platform.PlaySoundData(assets::Sounds().spawnSound);

    // Holds exactly the empty cells whenever a ball is about to land.
    CellList emptyCells = EmptyCells(state.board);
    RandomSource& random = game.platform.Random();
    random.seed();
    for (size_t i = 0; i < state.nextBalls.size(); ++i) {
        if (emptyCells.empty())
            return false;
        const int r = random.randomInt(1, emptyCells.count());
        const int cell = emptyCells[r];
        const BallKind kind = state.nextBalls[i];
        if (turnPlacement)
            GrowBall(game, cell, kind);
        DrawCell(window, cell, kind, EyesClosedFace);
        state.board[cell] = kind;
        CellList lines;
        // Freed cells go to the end; entry r is still this ball's cell, and
        // when a line took the ball, the cell is among those appended.
        if (CheckLines(state.board, cell, lines, state.wildcardTrialKind))
            emptyCells.appendAll(RemoveLines(game, lines));
        emptyCells.removeAt(r);
    }
    return !emptyCells.empty();
}

} // namespace quorble
