/*
 * Helpers for the ball-picture tests: they list the 64 ball ids, name and read their files in the
 * build's asset folder, read little-endian header fields, and decode a BMP's bottom-up rows into
 * top-down RGB pixels.
 */
#include "ball_files.h"

#include <fstream>
#include <iterator>

namespace quorble::assets::testing {

std::vector<BallId> AllBalls()
{
    std::vector<BallId> balls;
    // Kind-major order: all eight faces of kind 1, then of kind 2, and so on.
    for (int kind = 1; kind <= 8; ++kind)
        for (int face = 0; face <= 7; ++face)
            balls.push_back({kind, face});
    return balls;
}

std::string BallFileName(BallId ball)
{
    // For example {2, 0} gives "ball_k2_f0.bmp".
    return "ball_k" + std::to_string(ball.kind) + "_f" + std::to_string(ball.face) + ".bmp";
}

std::filesystem::path AssetDir() { return QUORBLE_ASSET_DIR; }

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty byte vector rather than an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes ReadBall(BallId ball) { return ReadFile(AssetDir() / BallFileName(ball)); }

std::uint32_t U32At(const Bytes& bytes, std::size_t offset)
{
    // at() throws std::out_of_range when the offset runs past the data.
    return static_cast<std::uint32_t>(bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
                                      bytes.at(offset + 3) << 24);
}

std::uint16_t U16At(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

BallPicture::BallPicture(const Bytes& bmp) : pixels_(PictureSize * PictureSize)
{
    // The pixel data begins at the offset stored at byte 10 of the header.
    const std::size_t start = U32At(bmp, 10);
    // Bits per pixel is stored at byte 28; 24 gives 3 bytes and 32 gives 4.
    const std::size_t bytesPerPixel = U16At(bmp, 28) / 8;
    // Rows are padded to a multiple of four bytes: 39 × 3 = 117 rounds up to 120, while 39 × 4 =
    // 156 needs no padding.
    const std::size_t rowBytes = (PictureSize * bytesPerPixel + 3) / 4 * 4;
    for (int y = 0; y < PictureSize; ++y) {
        // Rows are stored bottom-up, so picture row y is stored row 38 − y.
        const std::size_t row = start + static_cast<std::size_t>(PictureSize - 1 - y) * rowBytes;
        for (int x = 0; x < PictureSize; ++x) {
            const std::size_t p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            // Pixels are stored blue, green, red, so the bytes are reversed into Rgb.
            pixels_[static_cast<std::size_t>(y * PictureSize + x)] = {bmp.at(p + 2), bmp.at(p + 1), bmp.at(p)};
        }
    }
}

} // namespace quorble::assets::testing
