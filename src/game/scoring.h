#pragma once
#include "cell_list.h"

namespace quorble {

// The balls that a removal takes away: the distinct cells of lines (as
// CheckLines fills it, where crossing lines share cells and a wildcard's
// lines can repeat) in ascending order. Each is blinked, emptied and
// counted once.
CellList RemovalList(const CellList& lines);

// Points for removing that many distinct balls: 10 for five and 5 for
// every further ball, (n - 5) * 5 + 10.
int LinePoints(int removedCount);

} // namespace quorble
