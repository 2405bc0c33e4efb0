#include "path_search.h"

#include <array>

namespace quorble {

namespace {

// The order in which neighbours are tried decides which of several
// shortest paths is taken: left, right, down, up.
constexpr std::array<Step, 4> NeighbourOrder{{{-1, 0}, {+1, 0}, {0, +1}, {0, -1}}};

// Marks the start in the parent table; 0 there means "not reached yet".
constexpr int StartMark = -1;

void BuildPath(const CellTable& parent, int start, int lastExpanded, int target, CellList& path)
{
    path.append(target);
    for (int cell = lastExpanded; parent[cell] != StartMark; cell = parent[cell])
        path.prepend(cell);
    path.prepend(start);
}

} // namespace

bool FindPath(const Board& board, int start, int target, CellList& path)
{
    path.clear();
    CellTable parent;
    parent[start] = StartMark;
    if (start == target) {
        path.append(start);
        return true;
    }

    // Breadth first: cells are expanded in the order they were first
    // reached, and each keeps the first expanded cell that reached it as its
    // parent. The target is never queued; it is recognised as a neighbour.
    CellList queue;
    int expanded = start;
    for (int next = 1;; ++next) {
        for (Step step : NeighbourOrder) {
            const int neighbour = NeighbourCell(expanded, step);
            if (neighbour == OffBoard)
                continue;
            if (neighbour == target) {
                BuildPath(parent, start, expanded, target, path);
                return true;
            }
            if (board[neighbour] == EmptyKind && parent[neighbour] == 0) {
                parent[neighbour] = expanded;
                queue.append(neighbour);
            }
        }
        if (next > queue.count())
            return false;
        expanded = queue[next];
    }
}

} // namespace quorble
