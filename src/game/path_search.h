#pragma once
#include "board.h"
#include "cell_list.h"

namespace quorble {

// Finds the way for the ball on start to travel to target by horizontal and
// vertical steps through empty cells. Returns true and fills path with the
// cells from start to target, both included, in travel order; returns false
// and leaves path empty when there is no way. path is emptied first either
// way. The way is a shortest one; among shortest ways, the one whose steps,
// compared from the start, go left before right before down before up. The
// start's own ball does not block, and the target is reached whatever it
// holds. start == target gives the one-cell path {start}.
bool FindPath(const Board& board, int start, int target, CellList& path);

} // namespace quorble
