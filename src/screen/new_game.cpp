#include "screen/new_game.h"

#include "assets/sound_clips.h"
#include "game/board.h"
#include "screen/ball_placement.h"
#include "screen/board_painting.h"
#include "screen/main_window_design.h"
#include "screen/next_balls.h"
#include "screen/score_display.h"

namespace quorble {

namespace {

constexpr int OpeningBallCount = 5;

// Every cell's whole square in its ground colour, then the grey grid over
// the squares' edges: lines at 0, 40, ..., 320 across the whole area.
void PaintEmptyBoard(Window& window)
{
    Surface& playArea = window.DrawingBoard(MainControls::PlayArea);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const PixelPoint origin = CellToPixel(cell);
        FillSolid(playArea, CellGroundColor(cell), origin.x, origin.y, origin.x + CellSize, origin.y + CellSize);
    }
    playArea.SetPenColor(GridColor);
    const int width = window.Width(MainControls::PlayArea);
    const int height = window.Height(MainControls::PlayArea);
    for (int line = 0; line < BoardSide; ++line) {
        const int at = line * CellSize;
        playArea.DrawLine(at, 0, at, height);
        playArea.DrawLine(0, at, width, at);
    }
}

} // namespace

void NewGame(Game& game)
{
    GameState& state = game.state;
    Window& window = *game.mainWindow;
    // Only a game under way has next balls: the button clicks, while the
    // calls from start-up and from a game over stay silent.
    if (!state.nextBalls.empty())
        game.platform.PlaySoundData(assets::Sounds().clickSound);
    window.SuspendRedraw();
    window.SetInterval(MainControls::SelectionTimer, 0);
    state.score = 0;
    ShowSpacedScore(state.score, window, MainControls::Score);
    state.board = Board{};
    PaintEmptyBoard(window);

    state.nextBalls.assign(OpeningBallCount, EmptyKind);
    GenerateNextBalls(game, false);
    SpawnBalls(game); // a cleared board cannot run out of cells

    state.nextBalls.assign(static_cast<size_t>(game.edition.BallsPerTurn), EmptyKind);
    GenerateNextBalls(game, true);
    state.selectedCell = NoCell;
    window.ResumeRedraw();
}

} // namespace quorble
