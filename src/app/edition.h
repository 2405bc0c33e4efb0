#pragma once

namespace quorble {

// The two settings in which the editions differ. Each program is built with
// one of the two constants below and hands it to the game at start; nothing
// at run time can change it.
struct Edition {
    const char* program;
    // Next balls chosen, previewed and placed after a move that completes no line.
    int ballsPerTurn;
    // Whether a selected ball that comes to look up or down keeps that face.
    bool stickyGaze;
};

inline constexpr Edition ThreeBallEdition{"quorble-three", 3, true};
inline constexpr Edition TwoBallEdition{"quorble-two", 2, false};

} // namespace quorble
