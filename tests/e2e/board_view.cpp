/*
 * Answers questions about one board snapshot with cells numbered from 1: which cells hold balls,
 * which empty cells a ball can reach, how long a one-colour line a move would make, and how the
 * board prints. The helpers convert between cells and 1-based column and row, with 0 meaning off
 * the board.
 */
#include "board_view.h"

#include <algorithm>
#include <deque>

namespace quorble::xdrive {

namespace {

// Column 3, row 2 gives (2 - 1) * 9 + 3 = 12. Any coordinate outside 1..9 gives 0, which callers
// treat as a wall.
int CellAt(int col, int row)
{
    if (col < 1 || col > BoardView::Side || row < 1 || row > BoardView::Side)
        return 0;
    return (row - 1) * BoardView::Side + col;
}
// These undo CellAt: cell 12 gives column 11 % 9 + 1 = 3 and row 11 / 9 + 1 = 2.
int ColOf(int cell) { return (cell - 1) % BoardView::Side + 1; }
int RowOf(int cell) { return (cell - 1) / BoardView::Side + 1; }

bool SameColour(Look a, Look b, Look colour)
{
    auto fits = [colour](Look look) { return look == colour || look == Look::Wildcard; };
    return fits(a) && fits(b);
}

} // namespace

std::vector<int> BoardView::ballCells() const
{
    std::vector<int> cells;
    for (int cell = 1; cell <= Cells; ++cell)
        if (!isEmpty(cell))
            cells.push_back(cell);
    return cells;
}

std::vector<int> BoardView::reachableFrom(int from) const
{
    // Sized Cells + 1 so cell numbers index it directly. The start cell is marked seen but is
    // never added to the result.
    std::array<bool, Cells + 1> seen{};
    std::deque<int> queue{from};
    seen[static_cast<size_t>(from)] = true;
    std::vector<int> reached;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        const int col = ColOf(cell), row = RowOf(cell);
        // Checks the neighbours above, below, left and right. Off-board neighbours come back as 0
        // and, like balls, stop the flood.
        for (int next : {CellAt(col, row - 1), CellAt(col, row + 1), CellAt(col - 1, row), CellAt(col + 1, row)}) {
            if (next == 0 || seen[static_cast<size_t>(next)] || !isEmpty(next))
                continue;
            seen[static_cast<size_t>(next)] = true;
            reached.push_back(next);
            queue.push_back(next);
        }
    }
    std::sort(reached.begin(), reached.end());
    return reached;
}

int BoardView::lineLengthAfterMove(int from, int to) const
{
    BoardView after = *this;
    after.set(to, at(from));
    after.set(from, Look::Empty);
    const Look moved = at(from);
    // A wildcard tries every colour; a coloured ball only its own.
    std::vector<Look> colours;
    if (moved == Look::Wildcard)
        for (int kind = 2; kind <= 8; ++kind)
            colours.push_back(static_cast<Look>(kind));
    else
        colours.push_back(moved);
    int best = 0;
    const int col = ColOf(to), row = RowOf(to);
    for (Look colour : colours) {
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
            // Starts at 1 for the ball itself and walks out both ways: a red moved between two
            // reds on its left and one on its right scores 4.
            int length = 1;
            for (int sign : {1, -1})
                for (int step = 1;; ++step) {
                    const int cell = CellAt(col + sign * step * dc, row + sign * step * dr);
                    if (cell == 0 || !SameColour(after.at(cell), after.at(to), colour))
                        break;
                    ++length;
                }
            best = std::max(best, length);
        }
    }
    return best;
}

std::string BoardView::text() const
{
    std::string out;
    for (int cell = 1; cell <= Cells; ++cell) {
        const Look look = at(cell);
        out += look == Look::Empty ? '.' : look == Look::Unknown ? '?' : static_cast<char>('0' + static_cast<int>(look));
        if (ColOf(cell) == Side)
            out += '\n';
    }
    return out;
}

} // namespace quorble::xdrive
