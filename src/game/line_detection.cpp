#include "line_detection.h"

#include <array>

namespace quorble {

namespace {

// The directions of a line, each as the step towards the end it is listed
// from; the other end lies the opposite way.
constexpr std::array<Step, 4> LineDirections{{
    {-1, 0},  // row, from the left
    {0, -1},  // column, from the top
    {-1, -1}, // diagonal down-right, from the upper left
    {-1, +1}, // diagonal up-right, from the lower left
}};

constexpr int TrialCount = LastColourKind - FirstColourKind + 1;

bool Continues(const Board& board, int cell, BallKind kind)
{
    return cell != OffBoard && (board[cell] == kind || board[cell] == WildcardKind);
}

// The unbroken run of balls matching the kind of cell through cell along
// one direction, listed from the direction's first end.
CellList RunThrough(const Board& board, int cell, Step towardsFirst)
{
    const BallKind kind = board[cell];
    const Step towardsLast{-towardsFirst.cols, -towardsFirst.rows};
    CellList run{cell};
    for (int c = NeighbourCell(cell, towardsFirst); Continues(board, c, kind); c = NeighbourCell(c, towardsFirst))
        run.prepend(c);
    for (int c = NeighbourCell(cell, towardsLast); Continues(board, c, kind); c = NeighbourCell(c, towardsLast))
        run.append(c);
    return run;
}

void AppendLinesOfItsColour(const Board& board, int cell, CellList& lines)
{
    for (Step direction : LineDirections) {
        const CellList run = RunThrough(board, cell, direction);
        if (run.count() >= MinLineLength)
            lines.appendAll(run);
    }
}

} // namespace

bool CheckLines(Board& board, int cell, CellList& lines, int& wildcardTrialKind)
{
    if (board[cell] == WildcardKind) {
        for (wildcardTrialKind = 1; wildcardTrialKind <= TrialCount; ++wildcardTrialKind) {
            board[cell] = FirstColourKind + wildcardTrialKind - 1;
            AppendLinesOfItsColour(board, cell, lines);
        }
        board[cell] = WildcardKind;
    } else if (board[cell] != EmptyKind) {
        AppendLinesOfItsColour(board, cell, lines);
    }
    return !lines.empty();
}

} // namespace quorble
