#include <benchmark/benchmark.h>

#include "game/line_detection.h"
#include "game/path_search.h"

namespace quorble {
namespace {

Board FilledWith(BallKind kind)
{
    Board board;
    for (int cell = 1; cell <= CellCount; ++cell)
        board[cell] = kind;
    return board;
}

// Every cell holds a ball of some colour except the target, the far corner.
Board FullBoardButTheLastCell()
{
    Board board;
    for (int cell = 1; cell < CellCount; ++cell)
        board[cell] = FirstColourKind + cell % 7;
    return board;
}

// A nearly full board whose empty cells form a corridor winding through
// every other row: the longest way a ball can have to go.
Board WindingCorridor()
{
    Board board;
    for (int row = 1; row <= BoardSide; ++row) {
        for (int col = 1; col <= BoardSide; ++col) {
            const bool corridorRow = row % 2 == 1;
            const bool turn = (row % 4 == 2 && col == BoardSide) || (row % 4 == 0 && col == 1);
            if (!corridorRow && !turn)
                board[ColRowToCell(col, row)] = FirstColourKind + (col + row) % 7;
        }
    }
    return board;
}

Board LoneBallInTheCentre()
{
    Board board;
    board[41] = RedKind;
    return board;
}

void BM_FindPath(benchmark::State& state, const Board& board, int start, int target)
{
    CellList path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindPath(board, start, target, path));
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = path.count();
}
// Corner to corner: the empty board reaches every cell first.
BENCHMARK_CAPTURE(BM_FindPath, empty_board, Board(), 1, 81);
BENCHMARK_CAPTURE(BM_FindPath, winding_corridor, WindingCorridor(), 1, 73);
// No way through: the search ends at once.
BENCHMARK_CAPTURE(BM_FindPath, full_board, FullBoardButTheLastCell(), 1, 81);

void BM_CheckLines(benchmark::State& state, Board board, int cell)
{
    int wildcardTrialKind = 0;
    CellList lines;
    for (auto _ : state) {
        lines.clear();
        benchmark::DoNotOptimize(CheckLines(board, cell, lines, wildcardTrialKind));
    }
    state.counters["cells"] = lines.count();
}
BENCHMARK_CAPTURE(BM_CheckLines, lone_ball, LoneBallInTheCentre(), 41);
// A full board of one colour: four lines of nine through the centre.
BENCHMARK_CAPTURE(BM_CheckLines, full_one_colour, FilledWith(CyanKind), 41);
// The worst case: every colour is tried and each finds four lines of nine.
BENCHMARK_CAPTURE(BM_CheckLines, full_of_wildcards, FilledWith(WildcardKind), 41);

} // namespace
} // namespace quorble
