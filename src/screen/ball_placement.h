#pragma once
#include "app/game.h"

namespace quorble {

// Puts the balls of nextBalls, in list order, on random empty cells, each
// drawn at rest with its eyes closed. A turn's placement (exactly
// BallsPerTurn balls) first plays the spawn sound and lets each ball grow
// in three frames; the opening five of a new game land at once. Lines that
// a ball completes are removed and scored before the next ball lands, so
// their cells can take a later ball. Stops the selection timer; leaves
// nextBalls and the preview alone.
//
// Returns false when a ball finds no empty cell, or when none is left after
// the last ball and its lines: the game is over. True otherwise.
bool SpawnBalls(Game& game);

} // namespace quorble
