#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorble::xdrive {

// A rectangle of screen pixels as 0xRRGGBB values, row by row.
class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void set(int x, int y, std::uint32_t rgb) { pixels_[static_cast<std::size_t>(y) * width_ + x] = rgb; }

    // The part (x, y, width, height) of this image; it must lie inside.
    RgbImage part(int x, int y, int width, int height) const;
    bool allPixelsAre(std::uint32_t rgb) const;

    bool operator==(const RgbImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
constexpr int RedOf(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }
constexpr int GreenOf(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
constexpr int BlueOf(std::uint32_t rgb) { return rgb & 0xFF; }

} // namespace quorble::xdrive
