#pragma once
#include "app/game.h"
#include "game/cell_list.h"

namespace quorble {

// Takes away the balls of completed lines: a line sound, the blink, the
// cells emptied in the board, the clear sound, and the score raised by 10
// for five balls and 5 for each further one and shown. `lines` is what
// CheckLines found (crossing lines share cells, a wildcard's lines can
// repeat); each distinct cell is blinked, emptied and counted once. Returns
// the emptied cells, ascending.
CellList RemoveLines(Game& game, const CellList& lines);

// The removal blink, drawn from the board without changing it: hidden 50 ms
// and shouting 100 ms five times over, then hidden for good.
void BlinkCells(Game& game, const CellList& cells);

} // namespace quorble
