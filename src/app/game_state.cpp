/*
 * Puts the shared game state back to empty, at start-up and again at exit.
 */
#include "app/game_state.h"

namespace quorble {

void CreateGlobals(GameState& state)
{
    state.board = Board{};
    state.nextBalls.clear();
    state.highScores = HighScoreTable{};
}

void FreeGlobals(GameState& state)
{
    state.board = Board{};
    // Assigning an empty vector, unlike clear, also gives back its storage.
    state.nextBalls = {};
    state.highScores = HighScoreTable{};
    state.playerName.reset();
    state.scoreFilePath.clear();
}

} // namespace quorble
