#pragma once
#include "board.h"
#include "cell_list.h"

namespace quorble {

// The fewest balls, the arrived one included, that make a line.
constexpr int MinLineLength = 5;

// Appends to lines every line of MinLineLength or more balls through cell:
// along its row, its column, the diagonal down-right and the diagonal
// up-right, in that order, each listed from its left (for the column, its
// top) end. A ball continues a line when it holds the colour of cell or is
// a wildcard. When cell holds a wildcard, each colour from red to cyan is
// tried in turn in that cell, and the lines of every trial are appended in
// that order; a cell can then appear more than once in lines.
//
// Returns whether lines is non-empty afterwards. While trying colours it
// writes the trial colour into cell and the trial counter (1..7) into
// wildcardTrialKind; on return the wildcard is back in the cell and the
// counter is 8. No other cell is written. An empty cell completes no line.
bool CheckLines(Board& board, int cell, CellList& lines, int& wildcardTrialKind);

} // namespace quorble
