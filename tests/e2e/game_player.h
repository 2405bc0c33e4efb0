#pragma once

#include "game_window.h"

#include <random>

namespace quorble::xdrive {

// Plays the game through its window as a person would: reads the board,
// clicks a ball, clicks an empty cell that the ball can reach, and waits
// until the game has dealt with the move.
class GamePlayer {
public:
    struct Move {
        int from = 0;
        int to = 0;
    };
    struct Outcome {
        int ballsBefore = 0;
        int ballsAfter = 0;
        bool gameEnded = false; // a side window opened
        bool lineRemoved() const { return !gameEnded && ballsAfter < ballsBefore; }
    };

    GamePlayer(const GameWindow& window, unsigned seed) : window_(window), random_(seed) {}

    // A random ball and a random cell it can reach; with `seekLine`, the
    // move that builds the longest run of one colour (random among equals).
    std::optional<Move> chooseMove(const BoardView& board, bool seekLine);
    Outcome play(const Move& move);
    // Moves until the game ends in a side window, which is returned. It
    // seeks lines until one has been removed (so that the game scores),
    // then moves at random to fill the board quickly. Nothing if the game
    // does not end within `maxMoves`, or the game stops answering.
    std::optional<ScreenRect> playToEnd(int maxMoves, bool scoreFirst);

    int movesPlayed() const { return moves_; }

private:
    const GameWindow& window_;
    std::mt19937 random_;
    int moves_ = 0;
    bool scored_ = false;
};

} // namespace quorble::xdrive
