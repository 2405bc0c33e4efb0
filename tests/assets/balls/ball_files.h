#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorble::assets::testing {

using Bytes = std::vector<std::uint8_t>;

constexpr int PictureSize = 39;
constexpr int WildcardKind = 1;

// Every (kind, face) pair of the 64 ball pictures.
struct BallId {
    int kind; // 1..8
    int face; // 0..7
};
std::vector<BallId> AllBalls();
std::string BallFileName(BallId ball); // ball_k{kind}_f{face}.bmp
// Names a test case by its file rather than by raw bytes.
inline void PrintTo(BallId ball, std::ostream* out) { *out << BallFileName(ball); }

std::filesystem::path AssetDir();      // where the build left its assets
Bytes ReadFile(const std::filesystem::path& path);
Bytes ReadBall(BallId ball); // from AssetDir()

// Little-endian fields of a BMP header.
std::uint32_t U32At(const Bytes& bytes, std::size_t offset);
std::uint16_t U16At(const Bytes& bytes, std::size_t offset);

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The pixels of a 39 x 39 ball picture, decoded from its 24- or 32-bit
// bottom-up rows; At(x, y) counts y from the top.
class BallPicture {
public:
    explicit BallPicture(const Bytes& bmp);
    Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * PictureSize + x)]; }

private:
    std::vector<Rgb> pixels_;
};

} // namespace quorble::assets::testing
