#pragma once
#include "board.h"
#include "platform/random.h"

namespace quorble {

// Draws the kind of one next ball: never empty; the wildcard with odds
// 1/80 and each of the seven colours with odds 79/560. Takes one draw from
// random, or three when the first draw picks the wildcard's share: a first
// draw of 1 in 1..8 is followed by e in 1..10 and then f in 2..8, and gives
// the wildcard when e is 1 and colour f otherwise. Seeding is the caller's.
BallKind ChooseNextBallKind(RandomSource& random);

} // namespace quorble
