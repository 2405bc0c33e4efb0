#pragma once
#include "app/game.h"

namespace quorble {

// A mouse button pressed on the play area at (x, y): selects a ball, or
// sends the selected ball to an empty cell and plays out the whole turn
// (move, lines or new balls, the end of the game) before returning.
void HandleBoardClick(Game& game, int x, int y, int keys);

// The play area's other event, a mouse button released on it with its four
// numbers (button, keys, x, y): the whole turn happens on the press, so
// there is nothing left to do.
void IgnorePlayAreaEvent(int button, int keys, int x, int y);

} // namespace quorble
