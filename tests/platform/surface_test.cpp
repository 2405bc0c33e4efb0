#include "platform/surface.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorble {
namespace {

constexpr Color Ground = MakeColor(33, 32, 33);
constexpr Color Red = MakeColor(255, 0, 0);
constexpr Color Blue = MakeColor(0, 0, 255);
constexpr Color Grey = MakeColor(96, 96, 96);
constexpr Color Magenta = MakeColor(255, 0, 255);
constexpr int BallKeyColor = -16711935; // magenta handed over negated

// Checks every pixel of the surface against what it should show.
void ExpectPixels(const Surface& surface, const std::function<Color(int x, int y)>& expected)
{
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            ASSERT_EQ(surface.Pixel(x, y), expected(x, y)) << surface.Name() << " at " << x << ", " << y;
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x < x2 && y >= y1 && y < y2; }

// Pixel (x, y) of this picture is distinct for every x and y under 256.
PictureHandle Numbered(int width, int height)
{
    return LoadPicture(test::MakeBmp({width, height}, [](int x, int y) { return MakeColor(x, y, 7); }));
}

TEST(Surface, RectangleEndsBeforeItsSecondCorner)
{
    Surface board("board", 10, 10, Ground);
    board.SetPenColor(Red);
    board.SetFillColor(Blue);
    board.DrawRectangle(2, 3, 6, 8);
    ExpectPixels(board, [](int x, int y) {
        if (!Inside(x, y, 2, 3, 6, 8))
            return Ground;
        return Inside(x, y, 3, 4, 5, 7) ? Blue : Red;
    });
}

TEST(Surface, RectanglePastTheEdgeCoversTheWholeBoardAndNoMore)
{
    // How every user of the scratch board paints it: 0, 0, 40, 40 on 39 × 39.
    Surface scratch("scratch", 39, 39, Ground);
    scratch.SetPenColor(Blue);
    scratch.SetFillColor(Blue);
    scratch.DrawRectangle(0, 0, 40, 40);
    ExpectPixels(scratch, [](int, int) { return Blue; });
}

TEST(Surface, LineStopsBeforeItsEndPoint)
{
    // The preview's grid: a full-height line down the left, one along the top.
    Surface preview("preview", 120, 40, 0);
    preview.SetPenColor(Grey);
    preview.DrawLine(40, 0, 40, 40);
    preview.DrawLine(0, 0, 120, 0);
    preview.DrawLine(5, 20, 9, 20);
    ExpectPixels(preview, [](int x, int y) {
        bool lit = x == 40 || y == 0 || (y == 20 && x >= 5 && x < 9);
        return lit ? Grey : Color{0};
    });
}

struct KeyCase {
    const char* what;
    int key;
    Color shownForMagenta;
};

class PictureKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PictureKey, SkipsOnlyExactlyTheNegatedKeyColour)
{
    const Color nearlyMagenta = MakeColor(254, 0, 255);
    const Color row[] = {Magenta, 0, nearlyMagenta, MakeColor(0, 255, 0)};
    PictureHandle picture = LoadPicture(test::MakeBmp({4, 1}, [&](int x, int) { return row[x]; }));
    Surface board("board", 4, 1, Ground);
    board.DrawPicture(picture, 0, 0, GetParam().key);
    EXPECT_EQ(board.Pixel(0, 0), GetParam().shownForMagenta);
    EXPECT_EQ(board.Pixel(1, 0), 0u);
    EXPECT_EQ(board.Pixel(2, 0), nearlyMagenta);
    EXPECT_EQ(board.Pixel(3, 0), MakeColor(0, 255, 0));
}

// A negative key is a colour, negated; a key of 0 or more draws every pixel.
INSTANTIATE_TEST_SUITE_P(Surface, PictureKey,
                         ::testing::Values(KeyCase{"magenta_negated", BallKeyColor, Ground},
                                           KeyCase{"zero", 0, Magenta},
                                           KeyCase{"magenta_not_negated", static_cast<int>(Magenta), Magenta},
                                           KeyCase{"blue_negated", -static_cast<int>(Blue), Magenta}),
                         [](const auto& info) { return std::string(info.param.what); });

// The selection animation draws the ball 2 pixels up, level or 2 down.
class PictureOffset : public ::testing::TestWithParam<int> {};

TEST_P(PictureOffset, OwnSizeDropsWhatFallsOffTheBoard)
{
    const int top = GetParam();
    PictureHandle ball = Numbered(39, 39);
    Surface scratch("scratch", 39, 39, Ground);
    scratch.DrawPicture(ball, 0, top, BallKeyColor);
    ExpectPixels(scratch, [&](int x, int y) { return Inside(x, y - top, 0, 0, 39, 39) ? ball->at(x, y - top) : Ground; });
}

INSTANTIATE_TEST_SUITE_P(Surface, PictureOffset, ::testing::Values(-2, 0, 2), [](const auto& info) {
    return info.param < 0 ? "up" + std::to_string(-info.param) : "down" + std::to_string(info.param);
});

// Scaling 39 to 40 takes each pixel from under the centre of its place.
int ScaledFrom(int d) { return (2 * d + 1) * 39 / 80; }

TEST(Surface, ScaledTo40OnA39BoardLosesTheLastRowAndColumn)
{
    PictureHandle ball = Numbered(39, 39);
    Surface scratch("scratch", 39, 39, Ground);
    scratch.DrawPicture(ball, 0, 0, 40, 40, BallKeyColor);
    ExpectPixels(scratch, [&](int x, int y) { return ball->at(ScaledFrom(x), ScaledFrom(y)); });
    // The board's last pixel shows the scaled picture's 39th, not its 40th.
    EXPECT_EQ(scratch.Pixel(38, 38), ball->at(37, 37));

    // On a larger board the 40th row and column appear: the picture's last.
    Surface larger("larger", 41, 41, Ground);
    larger.DrawPicture(ball, 0, 0, 40, 40, BallKeyColor);
    EXPECT_EQ(larger.Pixel(39, 39), ball->at(38, 38));
    EXPECT_EQ(larger.Pixel(40, 39), Ground);
    EXPECT_EQ(larger.Pixel(39, 40), Ground);
}

TEST(Surface, ScaledDownDrawsOnlyItsFrame)
{
    // The first growth frame of a new ball: 8 × 8 at (16, 16).
    PictureHandle ball = LoadPicture(test::MakeSolidBmp(39, 39, Red));
    Surface scratch("scratch", 39, 39, Ground);
    scratch.DrawPicture(ball, 16, 16, 8, 8, BallKeyColor);
    ExpectPixels(scratch, [](int x, int y) { return Inside(x, y, 16, 16, 24, 24) ? Red : Ground; });
}

struct CopyCase {
    const char* what;
    int x, y, width, height, left, top;
    // Where the source's pixels land on the 50 × 50 target: x1, y1, x2, y2.
    int x1, y1, x2, y2;
};

class CopyArea : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyArea, CopiesOnlyPixelsBothSurfacesHave)
{
    const CopyCase c = GetParam();
    PictureHandle numbered = Numbered(39, 39);
    Surface scratch("scratch", 39, 39, Ground);
    scratch.DrawPicture(numbered, 0, 0, 0);
    Surface playArea("playArea", 50, 50, Blue);
    scratch.CopyArea(c.x, c.y, c.width, c.height, playArea, c.left, c.top);
    ExpectPixels(playArea, [&](int x, int y) {
        return Inside(x, y, c.x1, c.y1, c.x2, c.y2) ? numbered->at(x - c.left + c.x, y - c.top + c.y) : Blue;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Surface, CopyArea,
    ::testing::Values(
        // The copy every cell drawing makes: asked 40 × 40, the source has 39 × 39.
        CopyCase{"cell", 0, 0, 40, 40, 1, 1, 1, 1, 40, 40},
        CopyCase{"past_the_targets_corner", 0, 0, 40, 40, 30, 20, 30, 20, 50, 50},
        CopyCase{"from_before_the_source", -5, -3, 10, 10, 10, 10, 15, 13, 20, 20},
        CopyCase{"to_before_the_target", 0, 0, 39, 39, -30, -35, 0, 0, 9, 4},
        CopyCase{"empty", 3, 3, 0, 5, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Surface, CopyOntoItselfShiftedKeepsTheSource)
{
    PictureHandle numbered = Numbered(10, 1);
    Surface strip("strip", 10, 1, Ground);
    strip.DrawPicture(numbered, 0, 0, 0);
    strip.CopyArea(0, 0, 8, 1, strip, 2, 0);
    ExpectPixels(strip, [&](int x, int) { return numbered->at(x < 2 ? x : x - 2, 0); });
}

TEST(Surface, TellsTheListenerEachOperation)
{
    Surface scratch("scratch", 39, 39);
    Surface playArea("playArea", 360, 360);
    std::vector<std::string> heard;
    playArea.SetListener([&](std::string_view op) { heard.emplace_back(op); });
    playArea.DrawRectangle(1, 1, 40, 40);
    scratch.CopyArea(0, 0, 40, 40, playArea, 41, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"DrawRectangle 1 1 40 40", "CopyArea scratch 0 0 40 40 41 1"}));
}

} // namespace
} // namespace quorble
