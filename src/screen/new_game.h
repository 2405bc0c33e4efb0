#pragma once
#include "app/game.h"

namespace quorble {

// Ends whatever game is on the board and sets up a fresh one: score 0, the
// empty checkerboard, five opening balls and the first next balls in the
// preview. The new-game button's handler, and the last step of start-up and
// of every game over; only the button's press (a game under way) clicks.
void NewGame(Game& game);

} // namespace quorble
