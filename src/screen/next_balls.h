#pragma once
#include "app/game.h"

namespace quorble {

// Chooses a fresh random kind for every entry of nextBalls, keeping its
// length, and with `draw` shows each in its preview slot as a plain ball on
// black. Slots past the list keep what they showed. Re-seeds the random
// source first.
void GenerateNextBalls(Game& game, bool draw);

} // namespace quorble
