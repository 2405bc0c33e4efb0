/*
 * Turns found lines into the balls to take away and their points; sorting before std::unique drops
 * every repeated cell, not only neighbouring repeats.
 */
#include "scoring.h"

#include <algorithm>
#include <vector>

namespace quorble {

CellList RemovalList(const CellList& lines)
{
    std::vector<int> cells(lines.begin(), lines.end());
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    CellList removal;
    for (int cell : cells)
        removal.append(cell);
    return removal;
}

int LinePoints(int removedCount)
{
    // Five balls give 10, six give 15, seven give 20.
    return (removedCount - 5) * 5 + 10;
}

} // namespace quorble
