#pragma once

namespace quorble {

// The two settings in which the editions differ. Each program is built with
// one of the two constants below and hands it to the game at start; nothing
// at run time can change it.
struct Edition {
    // Next balls chosen, previewed and placed after a move that completes no line.
    int BallsPerTurn;
    // Whether a selected ball that comes to look up or down keeps that face.
    bool StickyGaze;
};

inline constexpr Edition ThreeBallEdition{3, true}; // quorble-three
inline constexpr Edition TwoBallEdition{2, false};  // quorble-two

} // namespace quorble
