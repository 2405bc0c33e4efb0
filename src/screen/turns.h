#pragma once
#include "app/game.h"

namespace quorble {

// A mouse button pressed on the play area at (x, y): selects a ball, or
// sends the selected ball to an empty cell and plays out the whole turn
// (move, lines or new balls, the end of the game) before returning.
void HandleBoardClick(Game& game, int x, int y, int keys);

} // namespace quorble
