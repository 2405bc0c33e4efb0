#pragma once

#include "board_view.h"
#include "rgb_image.h"

namespace quorble::xdrive {

// Reads the board off a picture of the play area (360 x 360 pixels, its
// top-left pixel first): nine by nine cells of 40 pixels, each a grid line
// at its left and top and a 39 x 39 inside. An empty inside is one flat
// colour, (33, 32, 33) for an odd cell number and black for an even one;
// anything else there is a ball, recognised by the colour of its body.
class BoardReader {
public:
    static constexpr int AreaSide = 360;
    static constexpr int CellSize = 40;
    static constexpr int Inside = 39;

    static BoardView read(const RgbImage& playArea);
    // The inside of one cell (1..81) of a picture of the play area.
    static RgbImage cellInside(const RgbImage& playArea, int cell);
    static std::uint32_t groundOf(int cell);
    static Look lookOf(const RgbImage& inside, int cell);
};

} // namespace quorble::xdrive
