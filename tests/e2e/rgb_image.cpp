/*
 * Builds zero-filled images, copies a checked sub-rectangle out pixel by pixel, and tests whether
 * every pixel holds one colour.
 */
#include "rgb_image.h"

#include <algorithm>
#include <stdexcept>

namespace quorble::xdrive {

RgbImage::RgbImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0)
{
}

RgbImage RgbImage::part(int x, int y, int width, int height) const
{
    // Rejects negative or overhanging parts before any pixel is read; a zero width or height
    // passes and gives an empty image.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_)
        throw std::out_of_range("image part lies outside the image");
    RgbImage result(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            result.set(col, row, at(x + col, y + row));
    return result;
}

bool RgbImage::allPixelsAre(std::uint32_t rgb) const
{
    return std::all_of(pixels_.begin(), pixels_.end(), [rgb](std::uint32_t p) { return p == rgb; });
}

} // namespace quorble::xdrive
