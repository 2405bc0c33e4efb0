/*
 * Reads a whole file into a byte vector and decodes a 32-bit uncompressed BMP straight from those
 * bytes. u32 and u16 build little-endian header fields, offsetOf turns a top-counted (x, y) into a
 * byte position after the pixel-data offset stored at byte 10, and pixel and padding read from
 * that position. Every read goes through vector::at, so reading a missing or short file throws
 * std::out_of_range rather than running past the end.
 */
#include "picture_file.h"

#include <fstream>
#include <iterator>
#include <ostream>

namespace quorble::test {

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "RGB(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

PictureFile::PictureFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t PictureFile::u32(size_t offset) const
{
    return static_cast<std::uint32_t>(bytes_.at(offset)) | static_cast<std::uint32_t>(bytes_.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes_.at(offset + 2)) << 16 |
           static_cast<std::uint32_t>(bytes_.at(offset + 3)) << 24;
}

std::uint16_t PictureFile::u16(size_t offset) const
{
    return static_cast<std::uint16_t>(bytes_.at(offset) | bytes_.at(offset + 1) << 8);
}

size_t PictureFile::offsetOf(int x, int y) const
{
    // Rows are stored bottom-up, four bytes a pixel: blue, green, red, 0.
    const size_t row = static_cast<size_t>(height() - 1 - y);
    // Example: in a 4x2 picture with pixel data at 54, pixel (1, 0) is in stored row 1, so its
    // blue byte is at 54 + (1 * 4 + 1) * 4 = 74.
    return u32(10) + (row * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
}

Rgb PictureFile::pixel(int x, int y) const
{
    const size_t at = offsetOf(x, y);
    return {bytes_.at(at + 2), bytes_.at(at + 1), bytes_.at(at)};
}

std::uint8_t PictureFile::padding(int x, int y) const
{
    return bytes_.at(offsetOf(x, y) + 3);
}

std::filesystem::path AssetDir()
{
    return QUORBLE_ASSET_DIR;
}

PictureFile Asset(const std::string& name)
{
    return PictureFile(AssetDir() / name);
}

} // namespace quorble::test
