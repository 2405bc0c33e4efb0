/*
 * Removes completed lines from both the screen and the board. The distinct cells are blinked
 * between empty and shouting, then emptied in the board state and scored, and the new score is
 * shown. The blink reads the ball kinds from the board, so it must run before the cells are
 * cleared.
 */
#include "screen/line_removal.h"

#include "assets/sound_clips.h"
#include "game/scoring.h"
#include "scores/score_text.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"
#include "screen/score_display.h"
#include "screen/sound_choice.h"

namespace quorble {

namespace {
constexpr int BlinkPasses = 6;
constexpr int HiddenMs = 50;
constexpr int ShoutingMs = 100;
} // namespace

CellList RemoveLines(Game& game, const CellList& lines)
{
    GameState& state = game.state;
    PlayOneOf(game, assets::Sounds().lineSounds);
    CellList removal = RemovalList(lines);
    BlinkCells(game, removal);
    // The blink has left these cells drawn empty already.
    for (int cell : removal)
        state.board[cell] = EmptyKind;
    game.platform.PlaySoundData(assets::Sounds().clearSound);
    state.score = AddPoints(state.score, LinePoints(removal.count()));
    ShowSpacedScore(state.score, *game.mainWindow, MainControls::Score);
    return removal;
}

void BlinkCells(Game& game, const CellList& cells)
{
    Window& window = *game.mainWindow;
    for (int pass = 1; pass <= BlinkPasses; ++pass) {
        for (int cell : cells)
            DrawCell(window, cell, EmptyKind, PlainFace);
        game.platform.Delay(HiddenMs);
        // The last pass stops after its hidden half, which leaves every cell drawn empty for
        // RemoveLines.
        if (pass == BlinkPasses)
            break;
        for (int cell : cells)
            DrawCell(window, cell, game.state.board[cell], ShoutingFace);
        game.platform.Delay(ShoutingMs);
    }
}

} // namespace quorble
