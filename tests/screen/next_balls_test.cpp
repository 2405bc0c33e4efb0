/*
 * Tests GenerateNextBalls: it reseeds the random source once, refills every entry of
 * State().nextBalls in place from scripted picks, and when asked draws each entry into its
 * 40-pixel preview slot as a plain ball on black. Slots past the list are left as they were, and
 * an empty list only reseeds.
 */
#include "screen_test.h"

#include "game/board.h"
#include "screen/next_balls.h"

namespace quorble::testing {
namespace {

constexpr Color Black = 0;
constexpr Color Marker = 0x123456;

class NextBallsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // What start-up leaves: the preview's grid lines, and here a marker
        // colour in every slot to see which slots are drawn.
        Surface& preview = Preview();
        preview.SetFillColor(Marker);
        preview.SetPenColor(Marker);
        // Marker fills the whole strip, then the grid is redrawn at x 0, 40, 80 and along the top.
        preview.DrawRectangle(0, 0, 120, 40);
        preview.SetPenColor(GridColor);
        for (int x : {0, 40, 80})
            preview.DrawLine(x, 0, x, 40);
        preview.DrawLine(0, 0, 120, 0);
    }

    // The 39 by 39 interior of a slot, right of its grid line and below the top line.
    std::vector<Color> Slot(int slot)
    {
        std::vector<Color> pixels;
        for (int y = 1; y < 40; ++y)
            for (int x = (slot - 1) * 40 + 1; x < slot * 40; ++x)
                pixels.push_back(Preview().Pixel(x, y));
        return pixels;
    }
};

// A plain ball at its own size on black, magenta left out.
std::vector<Color> PlainBallOnBlack(int kind)
{
    // Same size as a slot interior, with face 0 drawn at the corner.
    Surface slot("expected", 39, 39, Black);
    slot.DrawPicture(LoadPicture(BallFile(kind, 0)), 0, 0, -0x00FF00FF);
    return slot.Pixels();
}

TEST_F(NextBallsTest, ChoosesEveryEntryAfterOneReseedAndDrawsNothingUnlessAsked)
{
    State().nextBalls.assign(5, EmptyKind);
    const std::vector<Color> preview = Preview().Pixels();
    const std::vector<Color> scratch = Scratch().Pixels();
    ClearLog();
    // 3; the wildcard's share then wildcard; its share then colour 4; 8; 2.
    Script({3, 1, 1, 5, 1, 2, 4, 8, 2});
    GenerateNextBalls(game_, false);
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{3, WildcardKind, 4, 8, 2}));
    EXPECT_EQ(random_.Seeds(), 1);
    ExpectScriptUsed();
    // Asked not to draw, it makes no platform call and leaves the preview and scratch board
    // untouched.
    EXPECT_TRUE(platform_.Log().empty());
    EXPECT_EQ(Preview().Pixels(), preview);
    EXPECT_EQ(Scratch().Pixels(), scratch);
}

TEST_F(NextBallsTest, ShowsEachEntryAsAPlainBallOnBlackInsideItsSlot)
{
    State().nextBalls.assign(3, EmptyKind);
    ClearLog();
    Script({1, 1, 7, 6, 2});
    GenerateNextBalls(game_, true);
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{WildcardKind, MagentaKind, RedKind}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"preview:1", "preview:2", "preview:3"}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(Slot(slot), PlainBallOnBlack(State().nextBalls[slot - 1])) << "slot " << slot;
    // Transparent corners show the slot's black background, not the marker.
    EXPECT_EQ(Preview().Pixel(1, 1), Black) << "the wildcard's corner shows black";
    for (int y = 0; y < 40; ++y)
        for (int x : {0, 40, 80})
            EXPECT_EQ(Preview().Pixel(x, y), GridColor) << x << "," << y;
    for (int x = 0; x < 120; ++x)
        EXPECT_EQ(Preview().Pixel(x, 0), GridColor) << x;
}

TEST_F(NextBallsTest, SlotsPastTheListKeepWhatTheyShowed)
{
    State().nextBalls.assign(2, EmptyKind);
    Script({4, 5});
    GenerateNextBalls(game_, true);
    // A two-entry list draws only slots 1 and 2; slot 3 keeps its marker.
    EXPECT_EQ(Slot(3), std::vector<Color>(39 * 39, Marker));
    EXPECT_EQ(Slot(2), PlainBallOnBlack(5));
}

TEST_F(NextBallsTest, EmptyListOnlyReseeds)
{
    State().nextBalls.clear();
    ClearLog();
    // No picks are scripted, yet the reseed still happens.
    Script({});
    GenerateNextBalls(game_, true);
    EXPECT_EQ(random_.Seeds(), 1);
    EXPECT_TRUE(platform_.Log().empty());
}

} // namespace
} // namespace quorble::testing
