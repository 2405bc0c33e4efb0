#pragma once
#include <string>

// The file name under which quorble-gen-balls writes the picture of a ball
// kind wearing a face, and by which the game finds the embedded copy:
// ball_k{kind}_f{face}.bmp.
namespace quorble::assets {

inline std::string BallFileName(int kind, int face)
{
    return "ball_k" + std::to_string(kind) + "_f" + std::to_string(face) + ".bmp";
}

} // namespace quorble::assets
