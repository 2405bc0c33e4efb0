/*
 * Tests Surface drawing pixel by pixel: rectangles and lines that stop before their far corner,
 * pictures drawn with a negated key colour, scaled or offset, area copies clipped to both
 * surfaces, the change reports a listener hears, and coordinates at the ends of the int range.
 * Most cases paint a known ground colour, draw once, then pass ExpectPixels a function giving the
 * colour each pixel should show. Numbered pictures give every pixel its own colour, so a pixel
 * taken from the wrong place is caught. Each parameterised suite names its cases by their what
 * field.
 */
#include "platform/surface.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>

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
    // ASSERT_EQ inside a void helper returns at the first wrong pixel, so only that pixel is
    // reported. The test still fails.
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            ASSERT_EQ(surface.Pixel(x, y), expected(x, y)) << surface.Name() << " at " << x << ", " << y;
}

// The box is half-open: x1, y1 lie inside, while x2, y2 lie outside.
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
    // The pen draws the outer ring, x 2..5 and y 3..7. The fill takes the inside, x 3..4 and y
    // 4..6.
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
    // The far outline at 39 lies off the 39 × 39 board. With pen and fill both blue, every pixel
    // ends blue.
    scratch.DrawRectangle(0, 0, 40, 40);
    ExpectPixels(scratch, [](int, int) { return Blue; });
}

TEST(Surface, LineStopsBeforeItsEndPoint)
{
    // The preview's grid: a full-height line down the left, one along the top.
    Surface preview("preview", 120, 40, 0);
    preview.SetPenColor(Grey);
    // This lights x = 40 for y 0..39. The end point at y = 40 lies off the board anyway.
    preview.DrawLine(40, 0, 40, 40);
    preview.DrawLine(0, 0, 120, 0);
    // This lights x 5..8 only, so the end point 9, 20 is shown to be left out.
    preview.DrawLine(5, 20, 9, 20);
    ExpectPixels(preview, [](int x, int y) {
        bool lit = x == 40 || y == 0 || (y == 20 && x >= 5 && x < 9);
        return lit ? Grey : Color{0};
    });
}

// One key to draw with, and the colour the board's magenta pixel should then show.
struct KeyCase {
    const char* what;
    int key;
    Color shownForMagenta;
};

class PictureKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PictureKey, SkipsOnlyExactlyTheNegatedKeyColour)
{
    const Color nearlyMagenta = MakeColor(254, 0, 255);
    // Only the first pixel can be skipped. The black, off-by-one and green pixels must be drawn
    // under every key.
    const Color row[] = {Magenta, 0, nearlyMagenta, MakeColor(0, 255, 0)};
    PictureHandle picture = LoadPicture(test::MakeBmp({4, 1}, [&](int x, int) { return row[x]; }));
    Surface board("board", 4, 1, Ground);
    // With the negated magenta key, pixel 0 keeps the ground. With 0 or a positive key, it is
    // drawn. With negated blue, nothing in the row matches.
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
    // Top −2 loses the picture's first two rows off the board. Top 2 loses its last two and leaves
    // ground in rows 0 and 1.
    scratch.DrawPicture(ball, 0, top, BallKeyColor);
    // y − top maps a board row back to a picture row. With top 2, board row 2 shows picture row 0.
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
    // Board pixel d shows picture pixel (2d + 1) · 39 / 80, rounded down. For example, board 0
    // shows 0, and board 38 shows 77 · 39 / 80 = 37.
    ExpectPixels(scratch, [&](int x, int y) { return ball->at(ScaledFrom(x), ScaledFrom(y)); });
    // The board's last pixel shows the scaled picture's 39th, not its 40th.
    EXPECT_EQ(scratch.Pixel(38, 38), ball->at(37, 37));

    // On a larger board the 40th row and column appear: the picture's last.
    Surface larger("larger", 41, 41, Ground);
    larger.DrawPicture(ball, 0, 0, 40, 40, BallKeyColor);
    // Board 39 shows 79 · 39 / 80 = 38, the picture's last pixel.
    EXPECT_EQ(larger.Pixel(39, 39), ball->at(38, 38));
    // Column 40 lies past the 40-wide scaled picture, so it keeps the ground.
    EXPECT_EQ(larger.Pixel(40, 39), Ground);
    EXPECT_EQ(larger.Pixel(39, 40), Ground);
}

TEST(Surface, ScaledDownDrawsOnlyItsFrame)
{
    // The first growth frame of a new ball: 8 × 8 at (16, 16).
    PictureHandle ball = LoadPicture(test::MakeSolidBmp(39, 39, Red));
    Surface scratch("scratch", 39, 39, Ground);
    // The 8 × 8 frame covers 16..23 in both directions, and the solid red picture fills all of it.
    scratch.DrawPicture(ball, 16, 16, 8, 8, BallKeyColor);
    ExpectPixels(scratch, [](int x, int y) { return Inside(x, y, 16, 16, 24, 24) ? Red : Ground; });
}

// x, y, width and height pick the source area. left and top place it on the target.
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
    // Key 0 draws every numbered pixel, so the whole 39 × 39 source is known.
    scratch.DrawPicture(numbered, 0, 0, 0);
    Surface playArea("playArea", 50, 50, Blue);
    scratch.CopyArea(c.x, c.y, c.width, c.height, playArea, c.left, c.top);
    ExpectPixels(playArea, [&](int x, int y) {
        // Target pixel x, y comes from source x − left + c.x. In the "from_before_the_source"
        // case, target 15, 13 takes source 0, 0.
        return Inside(x, y, c.x1, c.y1, c.x2, c.y2) ? numbered->at(x - c.left + c.x, y - c.top + c.y) : Blue;
    });
}

// For "to_before_the_target", 39 − 30 = 9 columns and 39 − 35 = 4 rows land. For "empty", width 0
// copies nothing.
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
    // The copy overlaps itself. Pixels 2..9 must show the original 0..7, as if all were read
    // before any were written, and 0..1 stay as they were.
    strip.CopyArea(0, 0, 8, 1, strip, 2, 0);
    ExpectPixels(strip, [&](int x, int) { return numbered->at(x < 2 ? x : x - 2, 0); });
}

// One drawing on a 360 × 360 play area (black) next to a 39 × 39 scratch board.
struct HeardCase {
    const char* what;
    // Draws on the play area, sometimes copying from the scratch board.
    std::function<void(Surface& playArea, Surface& scratch)> draw;
    // The single line the listener should hear.
    std::string text;
    PixelArea changed;
};

class Listener : public ::testing::TestWithParam<HeardCase> {};

TEST_P(Listener, HearsTheOperationAndTheAreaItChanged)
{
    const HeardCase& c = GetParam();
    Surface scratch("scratch", 39, 39, Red);
    Surface playArea("playArea", 360, 360, 0);
    std::vector<std::string> heard;
    // Starting at −1 tells a listener that never ran apart from one that reported an empty area.
    PixelArea changed{-1, -1, -1, -1};
    playArea.SetListener([&](const SurfaceChange& change) {
        heard.push_back(change.Text());
        changed = change.changed;
    });
    playArea.SetPenColor(Grey);
    playArea.SetFillColor(Blue);
    c.draw(playArea, scratch);
    // Each drawing must be heard exactly once.
    EXPECT_EQ(heard, std::vector<std::string>{c.text});
    EXPECT_EQ(changed, c.changed);
    // Nothing outside the area changed.
    ExpectPixels(playArea, [&](int x, int y) {
        const PixelArea& a = c.changed;
        // Inside the area a pixel is compared with itself. Only pixels outside it are checked to
        // still be black.
        return Inside(x, y, a.x, a.y, a.x + a.width, a.y + a.height) ? playArea.Pixel(x, y) : Color{0};
    });
}

// For "empty_cell", 41..79 gives 39 × 39. For "copied_past_the_corner", 360 − 350 = 10 columns and
// 360 − 355 = 5 rows fit.
INSTANTIATE_TEST_SUITE_P(
    Surface, Listener,
    ::testing::Values(
        // A cell emptied and a ball copied into the next cell: one move step.
        HeardCase{"empty_cell", [](Surface& b, Surface&) { b.DrawRectangle(41, 1, 80, 40); },
                  "DrawRectangle 41 1 80 40", {41, 1, 39, 39}},
        HeardCase{"ball_copied_in", [](Surface& b, Surface& s) { s.CopyArea(0, 0, 40, 40, b, 81, 1); },
                  "CopyArea scratch 0 0 40 40 81 1", {81, 1, 39, 39}},
        HeardCase{"copied_past_the_corner", [](Surface& b, Surface& s) { s.CopyArea(0, 0, 40, 40, b, 350, 355); },
                  "CopyArea scratch 0 0 40 40 350 355", {350, 355, 10, 5}},
        HeardCase{"outline_only",
                  [](Surface& b, Surface&) {
                      b.SetFillStyle(0);
                      // With fill style 0 only the outline changes. Clipped to the board, its box
                      // runs x 0..19 and y 5..29: 20 × 25.
                      b.DrawRectangle(-10, 5, 20, 30);
                  },
                  "DrawRectangle -10 5 20 30", {0, 5, 20, 25}},
        HeardCase{"outline_all_off_the_board",
                  [](Surface& b, Surface&) {
                      b.SetFillStyle(0);
                      // Every edge of this outline lies at −1 or 360, off the 360 board, so the
                      // area is empty.
                      b.DrawRectangle(-1, -1, 361, 361);
                  },
                  "DrawRectangle -1 -1 361 361", {}},
        HeardCase{"grid_line", [](Surface& b, Surface&) { b.DrawLine(40, 0, 40, 360); }, "DrawLine 40 0 40 360",
                  {40, 0, 1, 360}},
        HeardCase{"slanted_line", [](Surface& b, Surface&) { b.DrawLine(10, 12, 3, 9); }, "DrawLine 10 12 3 9",
                  {4, 9, 7, 4}},
        HeardCase{"line_without_pen",
                  [](Surface& b, Surface&) {
                      b.SetPenStyle(5);
                      // With pen style 5 the line lights nothing, yet the listener still hears it,
                      // with an empty area.
                      b.DrawLine(0, 0, 0, 40);
                  },
                  "DrawLine 0 0 0 40", {}},
        HeardCase{"picture_off_the_board",
                  [](Surface& b, Surface&) {
                      // x 360 lies just past the board's right edge, so nothing is drawn.
                      b.DrawPicture(LoadPicture(test::MakeSolidBmp(39, 39, Red)), 360, 0, 40, 40, BallKeyColor);
                  },
                  "DrawPicture 360 0 40 40 -16711935", {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The walk the surface's lines follow, step by step: Bresenham's, from the
// first point, stopping before the last.
void WalkLine(int x1, int y1, int x2, int y2, const std::function<void(int x, int y)>& visit)
{
    // dy is kept negative so that one error term can weigh both directions.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    // The loop ends on reaching the end point without visiting it, so two equal points visit
    // nothing.
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        visit(x, y);
        int twice = 2 * error;
        // x steps when twice the error reaches dy, and y steps when it is at most dx. A diagonal
        // step does both.
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// This covers 18 · 16 start points times 18 · 16 end points, about 83 000 lines, each compared
// with the walk.
TEST(Surface, LineDrawsBresenhamsPixelsOnTheBoardFromEveryDirection)
{
    // Every line between points on and around a 10 × 8 board.
    for (int x1 = -4; x1 < 14; ++x1)
        for (int y1 = -4; y1 < 12; ++y1)
            for (int x2 = -4; x2 < 14; ++x2)
                for (int y2 = -4; y2 < 12; ++y2) {
                    Surface board("board", 10, 8, Ground);
                    board.SetPenColor(Red);
                    board.DrawLine(x1, y1, x2, y2);
                    Surface walked("walked", 10, 8, Ground);
                    walked.SetPenColor(Red);
                    walked.SetFillColor(Red);
                    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
                        // Walked points off the board are dropped, which matches clipping in
                        // DrawLine.
                        if (x >= 0 && y >= 0 && x < 10 && y < 8)
                            walked.DrawRectangle(x, y, x + 1, y + 1);
                    });
                    // ASSERT ends the loops at the first line that differs.
                    ASSERT_EQ(board.Pixels(), walked.Pixels()) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
                }
}

// Drawings with coordinates and sizes at the ends of the int range on a
// 10 × 10 board: each draws only the part that lies on the board.
struct ExtremeCase {
    const char* what;
    std::function<void(Surface& board, const Surface& red)> draw;
    PixelArea lit; // where the board turns red
    // Empty means every pixel of lit turns red. The diagonal cases use x == y.
    std::function<bool(int x, int y)> litOnly = {}; // within `lit`, when not all of it
};

class ExtremeCoordinates : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeCoordinates, DrawOnlyWhatLiesOnTheBoard)
{
    const ExtremeCase& c = GetParam();
    Surface red("red", 10, 10, Red);
    Surface board("board", 10, 10, Ground);
    board.SetPenColor(Red);
    board.SetFillColor(Red);
    // The −1 start tells an area that was never reported apart from the empty one.
    PixelArea changed{-1, -1, -1, -1};
    board.SetListener([&](const SurfaceChange& change) { changed = change.changed; });
    c.draw(board, red);
    const PixelArea& a = c.lit;
    EXPECT_EQ(changed, a);
    ExpectPixels(board, [&](int x, int y) {
        bool lit = Inside(x, y, a.x, a.y, a.x + a.width, a.y + a.height) && (!c.litOnly || c.litOnly(x, y));
        return lit ? Red : Ground;
    });
}

// These values put sums such as x + width and differences of corners at the edge of int, yet each
// case must draw only its clipped part.
constexpr int Min = std::numeric_limits<int>::min();
constexpr int Max = std::numeric_limits<int>::max();

// A 4 × 4 red picture, so the scaled cases show whether it was stretched.
PictureHandle RedPicture() { return LoadPicture(test::MakeSolidBmp(4, 4, Red)); }

// Swapped corners still fill 3..9 by 4..9. The far-left steep line lies wholly off the board. The
// max-size copy to 4, 6 fits 6 × 4. Copying from −8, −7 to −5, −5 puts source 0, 0 at 3, 2.
INSTANTIATE_TEST_SUITE_P(
    Surface, ExtremeCoordinates,
    ::testing::Values(
        ExtremeCase{"rectangle_over_everything", [](Surface& b, const Surface&) { b.DrawRectangle(Min, Min, Max, Max); },
                    {0, 0, 10, 10}},
        ExtremeCase{"rectangle_far_left", [](Surface& b, const Surface&) { b.DrawRectangle(Min, 0, Min + 5, 10); },
                    {}},
        ExtremeCase{"rectangle_corners_swapped", [](Surface& b, const Surface&) { b.DrawRectangle(Max, Max, 3, 4); },
                    {3, 4, 7, 6}},
        ExtremeCase{"rectangle_outline_around_the_board",
                    [](Surface& b, const Surface&) {
                        b.SetFillStyle(0);
                        b.DrawRectangle(Min, Min, Max, Max);
                    },
                    {}},
        ExtremeCase{"line_across", [](Surface& b, const Surface&) { b.DrawLine(Min, 5, Max, 5); }, {0, 5, 10, 1}},
        ExtremeCase{"line_up", [](Surface& b, const Surface&) { b.DrawLine(2, Max, 2, Min); }, {2, 0, 1, 10}},
        ExtremeCase{"line_diagonal", [](Surface& b, const Surface&) { b.DrawLine(Min, Min, Max, Max); },
                    {0, 0, 10, 10}, [](int x, int y) { return x == y; }},
        ExtremeCase{"line_steep_far_left", [](Surface& b, const Surface&) { b.DrawLine(Min, Min, Min + 1, Max); }, {}},
        ExtremeCase{"line_ending_at_the_far_corner", [](Surface& b, const Surface&) { b.DrawLine(Max, Max, Min, Min); },
                    {0, 0, 10, 10}, [](int x, int y) { return x == y; }},
        ExtremeCase{"picture_at_max", [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), Max, Max, 0); }, {}},
        ExtremeCase{"picture_at_min", [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), Min, Min, 0); }, {}},
        ExtremeCase{"picture_from_min_ending_left_of_the_board",
                    [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), Min, Min, Max, Max, 0); }, {}},
        ExtremeCase{"picture_scaled_over_everything",
                    [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), -1, -1, Max, Max, 0); },
                    {0, 0, 10, 10}},
        ExtremeCase{"picture_scaled_to_max",
                    [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), 3, 2, Max, Max, 0); }, {3, 2, 7, 8}},
        ExtremeCase{"picture_at_max_scaled_to_max",
                    [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), Max, Max, Max, Max, 0); }, {}},
        ExtremeCase{"picture_scaled_to_min",
                    [](Surface& b, const Surface&) { b.DrawPicture(RedPicture(), 0, 0, Min, Min, 0); }, {}},
        ExtremeCase{"copy_of_max_size",
                    [](Surface& b, const Surface& red) { red.CopyArea(0, 0, Max, Max, b, 4, 6); }, {4, 6, 6, 4}},
        ExtremeCase{"copy_from_min_ending_left_of_the_source",
                    [](Surface& b, const Surface& red) { red.CopyArea(Min, Min, Max, Max, b, 0, 0); }, {}},
        ExtremeCase{"copy_to_min", [](Surface& b, const Surface& red) { red.CopyArea(0, 0, 10, 10, b, Min, Min); },
                    {}},
        ExtremeCase{"copy_to_max", [](Surface& b, const Surface& red) { red.CopyArea(0, 0, 10, 10, b, Max, Max); },
                    {}},
        ExtremeCase{"copy_from_max", [](Surface& b, const Surface& red) { red.CopyArea(Max, Max, Max, Max, b, 0, 0); },
                    {}},
        ExtremeCase{"copy_from_min_to_min",
                    [](Surface& b, const Surface& red) { red.CopyArea(Min, Min, Max, Max, b, Min, Min); }, {}},
        ExtremeCase{"copy_of_min_size",
                    [](Surface& b, const Surface& red) { red.CopyArea(5, 5, Min, Min, b, 0, 0); }, {}},
        ExtremeCase{"copy_from_before_the_source_onto_the_board",
                    [](Surface& b, const Surface& red) { red.CopyArea(-8, -7, Max, Max, b, -5, -5); },
                    {3, 2, 7, 8}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace quorble
