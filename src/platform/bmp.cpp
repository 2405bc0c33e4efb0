/*
 * Decodes a BMP held in memory in two steps. ReadLayout checks the headers and works out where
 * each stored row lies. LoadPicture then copies those rows into a Picture whose top row comes
 * first, turning each stored blue, green, red triple into a Color. Any failed check makes
 * ReadLayout give nothing, and then no picture is made.
 */
#include "bmp.h"

#include <cstdlib>
#include <limits>
#include <optional>

namespace quorble {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40; // the smallest header we read (BITMAPINFOHEADER)
constexpr uint32_t Uncompressed = 0;
// Far beyond any picture of the game; keeps every size computation small.
constexpr int32_t MaxSide = 1 << 14;

// Little-endian reads that fail rather than run past the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Gives nothing when fewer than four bytes remain at `at`, so a header cut short fails here
    // instead of reading past the buffer.
    std::optional<uint32_t> u32(size_t at) const
    {
        if (at + 4 > bytes_.size())
            return std::nullopt;
        return uint32_t(bytes_[at]) | uint32_t(bytes_[at + 1]) << 8 | uint32_t(bytes_[at + 2]) << 16 |
               uint32_t(bytes_[at + 3]) << 24;
    }
    std::optional<uint16_t> u16(size_t at) const
    {
        if (at + 2 > bytes_.size())
            return std::nullopt;
        return uint16_t(bytes_[at] | bytes_[at + 1] << 8);
    }

private:
    std::span<const uint8_t> bytes_;
};

struct Layout {
    int width;
    int height;       // rows, always positive
    bool bottomUp;    // the first stored row is the bottom one
    int bytesPerPixel;
    size_t pixelOffset;
    size_t rowStride; // stored bytes per row, padding included
};

std::optional<Layout> ReadLayout(std::span<const uint8_t> bmp)
{
    Reader in(bmp);
    // This length test covers only the file header; the reads below fail on their own when the
    // info header is cut short.
    if (bmp.size() < FileHeaderSize || bmp[0] != 'B' || bmp[1] != 'M')
        return std::nullopt;
    auto pixelOffset = in.u32(10);
    auto headerSize = in.u32(14);
    auto width = in.u32(18);
    auto height = in.u32(22);
    auto planes = in.u16(26);
    auto bits = in.u16(28);
    auto compression = in.u32(30);
    if (!pixelOffset || !headerSize || !width || !height || !planes || !bits || !compression)
        return std::nullopt;
    if (*headerSize < InfoHeaderSize || *planes != 1 || *compression != Uncompressed)
        return std::nullopt;
    if (*bits != 24 && *bits != 32)
        return std::nullopt;

    // Height is signed in the file, and a negative one means the rows are stored top-down; the
    // cast keeps the bit pattern, so 0xFFFFFF00 becomes -256.
    auto w = static_cast<int32_t>(*width);
    auto h = static_cast<int32_t>(*height);
    if (w <= 0 || w > MaxSide || h == 0 || h < -MaxSide || h > MaxSide)
        return std::nullopt;

    Layout layout{w, std::abs(h), h > 0, *bits / 8, *pixelOffset, 0};
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits is 9 bytes, stored as 12.
    layout.rowStride = (static_cast<size_t>(w) * layout.bytesPerPixel + 3) / 4 * 4;
    // Dividing the room left by the stride, instead of multiplying stride by height, keeps this
    // test free of overflow; the stride is at least 4, never zero.
    if (layout.pixelOffset < FileHeaderSize + InfoHeaderSize ||
        layout.pixelOffset > bmp.size() ||
        (bmp.size() - layout.pixelOffset) / layout.rowStride < static_cast<size_t>(layout.height))
        return std::nullopt;
    return layout;
}

} // namespace

PictureHandle LoadPicture(std::span<const uint8_t> bmp)
{
    auto layout = ReadLayout(bmp);
    if (!layout)
        return nullptr;

    auto picture = std::make_unique<Picture>();
    picture->width = layout->width;
    picture->height = layout->height;
    picture->pixels.resize(static_cast<size_t>(layout->width) * layout->height);
    for (int row = 0; row < layout->height; ++row) {
        // With a positive height, stored row 0 is the bottom one: for height 10 it lands on y 9.
        int y = layout->bottomUp ? layout->height - 1 - row : row;
        const uint8_t* stored = bmp.data() + layout->pixelOffset + row * layout->rowStride;
        Color* out = picture->pixels.data() + static_cast<size_t>(y) * layout->width;
        for (int x = 0; x < layout->width; ++x, stored += layout->bytesPerPixel)
            out[x] = MakeColor(stored[2], stored[1], stored[0]);
    }
    return picture;
}

} // namespace quorble
