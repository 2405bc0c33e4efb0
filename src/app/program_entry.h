#pragma once
#include "app/game.h"

namespace quorble {

// Where the program starts: makes the game state, arranges for it to be
// released at the end, opens the main window (whose start-up reads the
// hall of fame and sets up the first game) and handles events until the
// program ends. Ends the program with exit code 0; it does not return.
[[noreturn]] void ProgramEntry(Game& game);

} // namespace quorble
