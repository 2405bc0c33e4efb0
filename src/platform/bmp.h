#pragma once
#include "platform/color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quorble {

// A decoded picture: width × height pixels, top row first, each a Color.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What LoadPicture hands out; releasing it (FreePicture) frees the pixels.
using PictureHandle = std::unique_ptr<const Picture>;

// Decodes an uncompressed 24- or 32-bit BMP held in memory: rows bottom-up,
// or top-down when the stored height is negative, each padded to 4 bytes.
// The fourth byte of a 32-bit pixel is ignored. Anything else (another
// depth, compression, a truncated or inconsistent file) gives no picture;
// the decoder never reads outside `bmp`.
PictureHandle LoadPicture(std::span<const std::uint8_t> bmp);

inline void FreePicture(PictureHandle& handle) { handle.reset(); }

} // namespace quorble
