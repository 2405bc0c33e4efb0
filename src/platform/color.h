#pragma once
#include <cstdint>

namespace quorble {

// A colour as the game stores it: 0x00BBGGRR, red in the lowest byte.
using Color = std::uint32_t;

constexpr Color MakeColor(int red, int green, int blue)
{
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

} // namespace quorble
