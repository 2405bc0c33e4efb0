/*
 * Picks and plays moves through the game window. chooseMove ranks every reachable target of every
 * ball, play clicks the move and waits for the game to settle, and playToEnd repeats the two until
 * a side window appears or no move is left.
 */
#include "game_player.h"

#include <stdexcept>

namespace quorble::xdrive {

namespace {
// Longer than any move, placement and removal of lines take on a busy machine.
constexpr Milliseconds MoveTimeout(15000);
} // namespace

std::optional<GamePlayer::Move> GamePlayer::chooseMove(const BoardView& board, bool seekLine)
{
    std::vector<Move> candidates;
    int best = 0;
    for (int from : board.ballCells())
        for (int to : board.reachableFrom(from)) {
            const int length = seekLine ? board.lineLengthAfterMove(from, to) : 0;
            // Without seekLine every length is 0, so every move stays a candidate and the pick is
            // uniform over all (ball, target) pairs.
            if (length > best)
                candidates.clear(), best = length;
            if (length == best)
                candidates.push_back({from, to});
        }
    if (candidates.empty())
        return std::nullopt;
    return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(random_)];
}

GamePlayer::Outcome GamePlayer::play(const Move& move)
{
    Outcome outcome;
    outcome.ballsBefore = static_cast<int>(window_.readBoard().ballCells().size());
    window_.clickCell(move.from);
    window_.clickCell(move.to);
    if (!window_.waitUntilIdle(MoveTimeout))
        throw std::runtime_error("the game did not finish a move in time");
    ++moves_;
    // Once a side window is open the board is not read again, so ballsAfter stays 0 and
    // lineRemoved reports false.
    outcome.gameEnded = window_.sideWindow().has_value();
    if (!outcome.gameEnded)
        outcome.ballsAfter = static_cast<int>(window_.readBoard().ballCells().size());
    // Stays true once set, so after the first removed line playToEnd stops seeking lines.
    scored_ = scored_ || outcome.lineRemoved();
    return outcome;
}

std::optional<ScreenRect> GamePlayer::playToEnd(int maxMoves, bool scoreFirst)
{
    for (int i = 0; i < maxMoves; ++i) {
        const std::optional<Move> move = chooseMove(window_.readBoard(), scoreFirst && !scored_);
        if (!move)
            break;
        if (play(*move).gameEnded)
            return window_.sideWindow();
    }
    return std::nullopt;
}

} // namespace quorble::xdrive
