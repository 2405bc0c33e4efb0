#include "screen/turns.h"

#include "assets/sound_clips.h"
#include "dialogs/game_over.h"
#include "game/cell_list.h"
#include "game/line_detection.h"
#include "game/path_search.h"
#include "screen/ball_placement.h"
#include "screen/cell_drawing.h"
#include "screen/line_removal.h"
#include "screen/main_window_design.h"
#include "screen/next_balls.h"
#include "screen/sound_choice.h"

namespace quorble {

namespace {

constexpr int SelectionTickMs = 180;
constexpr int MoveStepMs = 50;
// A path of this many cells or more, start and target included, is a long move.
constexpr int LongMoveCells = 5;

void SelectBall(Game& game, int cell)
{
    GameState& state = game.state;
    Window& window = *game.mainWindow;
    PlayOneOf(game, assets::Sounds().selectSounds);
    if (state.selectedCell != NoCell)
        DrawCell(window, state.selectedCell, state.board[state.selectedCell], EyesClosedFace);
    state.selectedCell = cell;
    state.faceSet = game.platform.Random().randomInt(AheadFace, DownFace);
    DrawCell(window, cell, state.board[cell], state.faceSet);
    window.SetInterval(MainControls::SelectionTimer, SelectionTickMs);
}

// The ball travels the path one cell a step, wearing faceSet; the board
// itself changes only afterwards.
void AnimateMove(Game& game, const CellList& path)
{
    Window& window = *game.mainWindow;
    const BallKind kind = game.state.board[path[1]];
    for (int i = 2; i <= path.count(); ++i) {
        DrawCell(window, path[i - 1], EmptyKind, PlainFace);
        DrawCell(window, path[i], kind, game.state.faceSet);
        game.platform.Delay(MoveStepMs);
    }
}

// After a move that completed no line: the next balls land, and the game
// either ends on a full board or goes on with new next balls.
void PlaceNextBalls(Game& game, int target)
{
    if (!SpawnBalls(game)) {
        GameOver(game);
        return;
    }
    // Normally the moved ball, now at rest; empty if the new balls' lines took it.
    DrawCell(*game.mainWindow, target, game.state.board[target], EyesClosedFace);
    GenerateNextBalls(game, true);
}

void TryMove(Game& game, int target)
{
    GameState& state = game.state;
    CellList path;
    if (!FindPath(state.board, state.selectedCell, target, path)) {
        game.platform.PlaySoundData(assets::Sounds().blockedSound);
        return;
    }
    game.mainWindow->SetInterval(MainControls::SelectionTimer, 0);
    if (path.count() >= LongMoveCells)
        PlayOneOf(game, assets::Sounds().longMoveSounds);
    AnimateMove(game, path);
    state.board[target] = state.board[state.selectedCell];
    state.board[state.selectedCell] = EmptyKind;
    state.selectedCell = NoCell;

    CellList lines;
    if (CheckLines(state.board, target, lines, state.wildcardTrialKind))
        RemoveLines(game, lines); // the turn ends here: no balls land, the preview stays
    else
        PlaceNextBalls(game, target);
}

} // namespace

void HandleBoardClick(Game& game, int x, int y, int)
{
    const int cell = PixelToCell(x, y);
    if (cell == OffBoard)
        return;
    const GameState& state = game.state;
    if (state.board[cell] != EmptyKind) {
        // A click on the selected ball changes nothing: it goes on bouncing.
        if (cell != state.selectedCell)
            SelectBall(game, cell);
    } else if (state.selectedCell != NoCell) {
        TryMove(game, cell);
    }
}

void IgnorePlayAreaEvent(int, int, int, int) {}

} // namespace quorble
