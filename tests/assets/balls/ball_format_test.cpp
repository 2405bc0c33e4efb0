// Every generated ball file keeps the game's picture format byte for byte,
// and the program embeds exactly the bytes the build left in its asset
// directory.

#include "assets/assets.h"
#include "ball_files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace quorble::assets::testing {
namespace {

// Two pictures are stored at 24 bits: the plain red ball and the wildcard
// looking left; the other 62 at 32.
int BitsPerPixel(BallId ball)
{
    const bool plainRed = ball.kind == 2 && ball.face == 0;
    const bool wildcardLookingLeft = ball.kind == WildcardKind && ball.face == 3;
    return plainRed || wildcardLookingLeft ? 24 : 32;
}

std::size_t RowBytes(int bits) { return (PictureSize * static_cast<std::size_t>(bits) / 8 + 3) / 4 * 4; }

// Offsets within a stored row of the bytes that carry no colour: the fourth
// byte of each 32-bit pixel, or the padding after a 24-bit row.
std::vector<std::size_t> ColourlessRowOffsets(int bits)
{
    std::vector<std::size_t> offsets;
    if (bits == 32) {
        for (std::size_t x = 0; x < PictureSize; ++x)
            offsets.push_back(x * 4 + 3);
    } else {
        for (std::size_t i = PictureSize * 3; i < RowBytes(bits); ++i)
            offsets.push_back(i);
    }
    return offsets;
}

class BallFile : public ::testing::TestWithParam<BallId> {};

TEST_P(BallFile, HasTheGameHeaderAndSize)
{
    const BallId ball = GetParam();
    const int bits = BitsPerPixel(ball);
    const Bytes bmp = ReadBall(ball);
    ASSERT_EQ(bmp.size(), bits == 24 ? 4736u : 6140u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32At(bmp, 2), bmp.size());
    EXPECT_EQ(U32At(bmp, 6), 0u);   // reserved
    EXPECT_EQ(U32At(bmp, 10), 54u); // pixels follow the two headers at once: no palette
    EXPECT_EQ(U32At(bmp, 14), 40u);
    EXPECT_EQ(U32At(bmp, 18), 39u);
    EXPECT_EQ(U32At(bmp, 22), 39u); // positive height: rows stored bottom-up
    EXPECT_EQ(U16At(bmp, 26), 1u);
    EXPECT_EQ(U16At(bmp, 28), bits);
    EXPECT_EQ(U32At(bmp, 30), 0u); // no compression
    EXPECT_EQ(U32At(bmp, 34), RowBytes(bits) * PictureSize);
    EXPECT_EQ(U32At(bmp, 46), 0u); // no palette colours
    EXPECT_EQ(U32At(bmp, 50), 0u);
}

TEST_P(BallFile, BytesWithoutColourAndTheTwoTrailingBytesAreZero)
{
    const BallId ball = GetParam();
    const int bits = BitsPerPixel(ball);
    const Bytes bmp = ReadBall(ball);
    ASSERT_EQ(bmp.size(), 54 + RowBytes(bits) * PictureSize + 2);
    for (std::size_t row = 0; row < PictureSize; ++row)
        for (std::size_t offset : ColourlessRowOffsets(bits))
            ASSERT_EQ(bmp[54 + row * RowBytes(bits) + offset], 0) << "row " << row << " byte " << offset;
    EXPECT_EQ(bmp[bmp.size() - 2], 0);
    EXPECT_EQ(bmp[bmp.size() - 1], 0);
}

TEST_P(BallFile, EmbeddedCopyEqualsTheFile)
{
    const BallId ball = GetParam();
    const auto embedded = Find(BallFileName(ball));
    ASSERT_FALSE(embedded.empty());
    EXPECT_EQ(Bytes(embedded.begin(), embedded.end()), ReadBall(ball));
}

INSTANTIATE_TEST_SUITE_P(AllBalls, BallFile, ::testing::ValuesIn(AllBalls()),
                         [](const ::testing::TestParamInfo<BallId>& info) {
                             return "k" + std::to_string(info.param.kind) + "_f" + std::to_string(info.param.face);
                         });

TEST(BallFiles, AssetDirectoryHoldsExactlyTheSixtyFourBalls)
{
    const std::regex ballName(R"(ball_.*\.bmp)");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(AssetDir()))
        if (std::regex_match(entry.path().filename().string(), ballName))
            found.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (BallId ball : AllBalls())
        expected.insert(BallFileName(ball));
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace quorble::assets::testing
