/*
 * Checks LoadPicture on BMP bytes built by MakeBmp: 24- and 32-bit pixels, bottom-up and top-down
 * rows and padded rows all decode to the same top-row-first picture, extra trailing bytes are
 * accepted, and damaged headers give an empty handle.
 */
#include "platform/bmp.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorble {
namespace {

using test::BmpShape;
using test::ByteVector;
using test::MakeBmp;

// Every pixel different, so a swapped row, column or channel shows.
Color Pattern(int x, int y) { return MakeColor(10 + x * 20, 200 - y * 30, (x * 7 + y * 13) & 0xFF); }

class BmpDepths : public ::testing::TestWithParam<BmpShape> {};

TEST_P(BmpDepths, DecodesEveryPixelTopRowFirst)
{
    const BmpShape shape = GetParam();
    PictureHandle picture = LoadPicture(MakeBmp(shape, Pattern));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, shape.width);
    ASSERT_EQ(picture->height, shape.height);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            ASSERT_EQ(picture->at(x, y), Pattern(x, y)) << "at " << x << ", " << y;
}

// Width 3 at 24 bits makes 9-byte rows padded to 12; the fourth byte of a
// 32-bit pixel is not alpha and must not leak into the colour.
INSTANTIATE_TEST_SUITE_P(Bmp, BmpDepths,
                         ::testing::Values(BmpShape{3, 4, 24, false}, BmpShape{3, 4, 32, false, 0xAB},
                                           BmpShape{3, 4, 24, true}, BmpShape{39, 39, 32, false}),
                         [](const auto& info) {
                             // Gives names such as 3x4_24bit_bottom_up.
                             const BmpShape& s = info.param;
                             return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
                                    std::to_string(s.bits) + (s.topDown ? "bit_top_down" : "bit_bottom_up");
                         });

// Rows of 39 * 3 = 117 bytes pad to 120, so 39 rows are 4680 pixel bytes; the checked 4736 less
// the two zeros leaves 54 for the headers.
TEST(Bmp, AcceptsTheBallFilesTrailingZeros)
{
    ByteVector bytes = MakeBmp({39, 39, 24}, Pattern);
    bytes.insert(bytes.end(), {0, 0});
    EXPECT_EQ(bytes.size(), 4736u);
    EXPECT_TRUE(LoadPicture(bytes));
}

struct Damage {
    const char* what;
    void (*apply)(ByteVector& bytes);
};

class DamagedBmp : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBmp, GivesNoPicture)
{
    // A 5 by 4 picture at 24 bits, with 15-byte rows padded to 16.
    ByteVector bytes = MakeBmp({5, 4, 24}, Pattern);
    GetParam().apply(bytes);
    EXPECT_FALSE(LoadPicture(bytes));
}

// Offsets are those of the standard BMP headers: 18 and 22 are the low bytes of width and height,
// 21 the top byte of width, 28 the bit count, 30 the compression, and 10 and 11 the pixel data
// offset, where 0x10 in byte 11 adds 4096, beyond this small file.
INSTANTIATE_TEST_SUITE_P(
    Bmp, DamagedBmp,
    ::testing::Values(
        Damage{"last byte cut off", [](ByteVector& b) { b.pop_back(); }},
        Damage{"header only", [](ByteVector& b) { b.resize(30); }},
        Damage{"empty", [](ByteVector& b) { b.clear(); }},
        Damage{"not BM", [](ByteVector& b) { b[0] = 'X'; }},
        Damage{"16 bits per pixel", [](ByteVector& b) { b[28] = 16; }},
        Damage{"run-length compressed", [](ByteVector& b) { b[30] = 1; }},
        Damage{"width 0", [](ByteVector& b) { b[18] = 0; }},
        Damage{"height 0", [](ByteVector& b) { b[22] = 0; }},
        Damage{"huge width", [](ByteVector& b) { b[21] = 0x40; }},
        Damage{"pixels start past the end", [](ByteVector& b) { b[11] = 0x10; }},
        Damage{"pixels start inside the header", [](ByteVector& b) { b[10] = 20; }}),
    [](const auto& info) { return test::TestName(info.param.what); });

} // namespace
} // namespace quorble
