// The link's pointer: two colours on the magenta key, a closed black
// outline, and the fingertip at the hot spot in the top-left corner.

#include "picture_file.h"

#include <gtest/gtest.h>

namespace quorble::test {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Key{255, 0, 255};

class HandPointer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pointer.loaded()); }
    bool IsKey(int x, int y) const
    {
        return x < 0 || y < 0 || x >= 24 || y >= 24 || pointer.pixel(x, y) == Key;
    }
    PictureFile pointer = Asset("cursor_hand.bmp");
};

TEST_F(HandPointer, HasOnlyBlackWhiteAndTheKeyColour)
{
    int black = 0, white = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const Rgb c = pointer.pixel(x, y);
            EXPECT_TRUE(c == Black || c == White || c == Key) << "(" << x << ", " << y << ") is " << c;
            black += c == Black;
            white += c == White;
        }
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 60);
}

TEST_F(HandPointer, WhiteHandIsClosedInByItsOutline)
{
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            if (pointer.pixel(x, y) != White)
                continue;
            EXPECT_FALSE(IsKey(x - 1, y) || IsKey(x + 1, y) || IsKey(x, y - 1) || IsKey(x, y + 1))
                << "white pixel (" << x << ", " << y << ") touches the transparent ground";
        }
    }
}

// The hot spot is (0, 0): the hand reaches the top row and the left column,
// and the fingertip is black right at the corner.
TEST_F(HandPointer, FingertipIsAtTheTopLeftCorner)
{
    bool touchesTop = false, touchesLeft = false, tipAtCorner = false;
    for (int i = 0; i < 24; ++i) {
        touchesTop = touchesTop || !IsKey(i, 0);
        touchesLeft = touchesLeft || !IsKey(0, i);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            tipAtCorner = tipAtCorner || pointer.pixel(x, y) == Black;
    EXPECT_TRUE(touchesTop);
    EXPECT_TRUE(touchesLeft);
    EXPECT_TRUE(tipAtCorner);
}

} // namespace
} // namespace quorble::test
