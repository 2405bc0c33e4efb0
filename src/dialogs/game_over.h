#pragma once
#include "app/game.h"

namespace quorble {

// The board has filled up: ranks the final score, asks a record's player
// for a name, saves the hall of fame and shows it, or shows the game-over
// window; then starts a new game. Returns once all that is done.
void GameOver(Game& game);

} // namespace quorble
