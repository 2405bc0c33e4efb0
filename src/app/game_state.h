#pragma once
#include "game/board.h"
#include "scores/high_score_table.h"

#include <optional>
#include <string>
#include <vector>

namespace quorble {

// Everything the game remembers while it runs; one instance for the whole
// run, reached by every event handler. Flags hold 0 or 1. Texts are GBK
// bytes. Before CreateGlobals every number is 0 and every list is empty.
struct GameState {
    // Hover flags, one per window: set once a button of that window has
    // sounded, cleared when the pointer moves over the window's own surface.
    int mainHoverPlayed = 0;
    // The selected ball's bounce: phase 1..4 of the last tick (0 before the
    // first) and the ticks handled since start-up; neither is ever reset.
    int bouncePhase = 0;
    // The selected ball's cell, or NoCell.
    int selectedCell = NoCell;
    int bounceTicks = 0;
    // The face of the selected and of the moving ball.
    int faceSet = 0;
    Board board;
    int score = 0;
    // The colour line detection is trying in a wildcard's cell.
    int wildcardTrialKind = 0;
    // Kinds of the balls to place next; empty when no game is under way.
    std::vector<BallKind> nextBalls;
    HighScoreTable highScores;
    // The name accepted last; none until the first record of the run.
    std::optional<std::string> playerName;
    std::string scoreFilePath;
    int quitHoverPlayed = 0;
    int helpHoverPlayed = 0;
    int nameHoverPlayed = 0;
    int fameHoverPlayed = 0;
    int overHoverPlayed = 0;
};

// Makes the board (81 empty cells) and the empty next-ball and score lists.
void CreateGlobals(GameState& state);

// Releases the lists and texts; runs once, when the program ends.
void FreeGlobals(GameState& state);

} // namespace quorble
