#pragma once
#include "app/game.h"

namespace quorble {

// A tick of the selection timer: the selected ball bounces one phase on and
// now and then looks elsewhere.
void AnimateSelectedBall(Game& game);

} // namespace quorble
