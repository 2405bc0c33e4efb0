#include "board_reader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorble::xdrive {

namespace {

// Hue ranges in degrees of the seven ball colours; red wraps round zero.
struct HueBand {
    int from;
    int to;
    Look look;
};
constexpr std::array<HueBand, 8> Bands{{
    {0, 15, Look::Red},
    {15, 42, Look::Orange},
    {42, 75, Look::Yellow},
    {75, 150, Look::Green},
    {150, 200, Look::Cyan},
    {200, 260, Look::Blue},
    {260, 340, Look::Magenta},
    {340, 361, Look::Red},
}};

// Fewer pixels than this of one kind are highlights or a face, not a body.
constexpr int BodyPixels = 40;
// The white ball shows far more white than the eyes and shine of a
// coloured one (a few dozen to a hundred pixels), whatever its face.
constexpr int WildcardWhites = 250;

int HueOf(int r, int g, int b)
{
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    const double span = high - low;
    double hue;
    if (high == r)
        hue = 60.0 * ((g - b) / span);
    else if (high == g)
        hue = 60.0 * ((b - r) / span + 2);
    else
        hue = 60.0 * ((r - g) / span + 4);
    return static_cast<int>(hue < 0 ? hue + 360 : hue);
}

} // namespace

std::uint32_t BoardReader::groundOf(int cell) { return cell % 2 == 1 ? Rgb(33, 32, 33) : Rgb(0, 0, 0); }

RgbImage BoardReader::cellInside(const RgbImage& playArea, int cell)
{
    if (playArea.width() != AreaSide || playArea.height() != AreaSide)
        throw std::invalid_argument("a picture of the play area is 360 x 360 pixels");
    const int col = (cell - 1) % BoardView::Side, row = (cell - 1) / BoardView::Side;
    return playArea.part(col * CellSize + 1, row * CellSize + 1, Inside, Inside);
}

Look BoardReader::lookOf(const RgbImage& inside, int cell)
{
    if (inside.allPixelsAre(groundOf(cell)))
        return Look::Empty;
    std::array<int, Bands.size()> votes{};
    int whites = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x) {
            const std::uint32_t p = inside.at(x, y);
            const int r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
            const int high = std::max({r, g, b}), low = std::min({r, g, b});
            if (high >= 100 && (high - low) * 100 >= 45 * high) {
                const int hue = HueOf(r, g, b);
                for (size_t band = 0; band < Bands.size(); ++band)
                    if (hue >= Bands[band].from && hue < Bands[band].to)
                        ++votes[band];
            } else if (high >= 170 && (high - low) * 100 < 20 * high) {
                ++whites;
            }
        }
    // Red is counted in two bands, one each side of zero.
    votes[0] += votes[Bands.size() - 1];
    votes[Bands.size() - 1] = 0;
    const auto best = std::max_element(votes.begin(), votes.end());
    if (whites >= WildcardWhites)
        return Look::Wildcard;
    if (*best < BodyPixels)
        return Look::Unknown;
    return Bands[static_cast<size_t>(best - votes.begin())].look;
}

BoardView BoardReader::read(const RgbImage& playArea)
{
    BoardView board;
    for (int cell = 1; cell <= BoardView::Cells; ++cell)
        board.set(cell, lookOf(cellInside(playArea, cell), cell));
    return board;
}

} // namespace quorble::xdrive
