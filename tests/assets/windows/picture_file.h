#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A generated BMP file read byte for byte, without any image library, so
// the tests see exactly what the game will embed.
namespace quorble::test {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c);

class PictureFile {
public:
    // Reads dir/name; loaded() is false when the file is missing.
    explicit PictureFile(const std::filesystem::path& path);

    bool loaded() const { return !bytes_.empty(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Little-endian header fields at a byte offset.
    std::uint32_t u32(size_t offset) const;
    std::uint16_t u16(size_t offset) const;
    std::int32_t width() const { return static_cast<std::int32_t>(u32(18)); }
    std::int32_t height() const { return static_cast<std::int32_t>(u32(22)); }

    // The pixel at (x, y), y counted from the top, of a 32-bit picture.
    Rgb pixel(int x, int y) const;
    // The unused fourth byte of that pixel.
    std::uint8_t padding(int x, int y) const;

private:
    size_t offsetOf(int x, int y) const;
    std::vector<std::uint8_t> bytes_;
};

std::filesystem::path AssetDir();
PictureFile Asset(const std::string& name);

} // namespace quorble::test
