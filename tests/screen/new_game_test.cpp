/*
 * Tests NewGame: it suspends redrawing, stops the selection timer, empties the board and score,
 * lands five opening balls at once, removes any line they complete, then fills and previews the
 * next balls before redrawing resumes. Scripted picks come in order: five opening kinds, five cell
 * picks, a line sound pick when a line forms, then one kind per next ball. In the test with a game
 * under way a click comes first, and the face set and bounce state are left alone.
 */
#include "screen_test.h"

#include "game/board.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"
#include "screen/new_game.h"

#include <algorithm>

namespace quorble::testing {
namespace {

// Opening kinds 2..6, placed by picks 10, 10, ... on cells 10..14 (no
// line: all kinds differ); then next balls 7, 8, 2.
const std::vector<int> QuietOpening{2, 3, 4, 5, 6, 10, 10, 10, 10, 10, 7, 8, 2};

int Count(const Words& trace, const std::string& word) { return static_cast<int>(std::count(trace.begin(), trace.end(), word)); }

class NewGameTest : public ScreenTest {
protected:
    void ExpectFreshBoardWithOpeningBalls()
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            // Picks of 10 each take the tenth empty cell, which moves on by one after each
            // landing, so kinds 2..6 sit on cells 10..14.
            const BallKind kind = cell >= 10 && cell <= 14 ? cell - 8 : EmptyKind;
            EXPECT_EQ(State().board[cell], kind) << cell;
            EXPECT_TRUE(Shows(PlayArea(), cell, kind, EyesClosedFace));
        }
        EXPECT_TRUE(GridIntact(PlayArea()));
        EXPECT_EQ(State().score, 0);
        EXPECT_EQ(MainWindow().Caption(MainControls::Score), "0 0 0 0 0 0 0");
        EXPECT_EQ(State().selectedCell, NoCell);
        EXPECT_EQ(MainWindow().Interval(MainControls::SelectionTimer), 0);
        EXPECT_FALSE(MainWindow().RedrawSuspended());
    }
};

TEST_F(NewGameTest, AtStartUpIsSilentAndSetsUpFiveRestingBallsAndTheFirstPreview)
{
    Script(QuietOpening);
    ClearLog();
    NewGame(game_);
    ExpectScriptUsed();
    ExpectFreshBoardWithOpeningBalls();
    const Words trace = Trace();
    EXPECT_TRUE(SoundsOf(trace).empty());
    EXPECT_EQ(Count(trace, "delay:30"), 0) << "opening balls do not grow";
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{7, 8, 2}));
    EXPECT_EQ(trace.front(), "redraw:off");
    // The preview is drawn last, one slot per next ball, just before redrawing is switched back
    // on.
    EXPECT_EQ(Words(trace.end() - 4, trace.end()), (Words{"preview:1", "preview:2", "preview:3", "redraw:on"}));
}

TEST_F(NewGameTest, ButtonDuringAGameClicksAndDropsTheSelectionTheBoardAndTheScore)
{
    FillBoardWithoutLines();
    State().nextBalls = {2, 3, 4};
    State().selectedCell = 5;
    State().score = 120;
    State().faceSet = RightFace;
    State().bouncePhase = 3;
    State().bounceTicks = 17;
    MainWindow().SetInterval(MainControls::SelectionTimer, 180);
    ClearLog();
    Script(QuietOpening);
    NewGame(game_);
    const Words trace = Trace();
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], "sound:click");
    EXPECT_EQ(trace[1], "redraw:off");
    EXPECT_EQ(trace[2], "timer:0") << "the selection stops before the board is touched";
    EXPECT_EQ(SoundsOf(trace), (Words{"sound:click"}));
    ExpectFreshBoardWithOpeningBalls();
    // NewGame resets play state only; the face set and bounce counters survive.
    EXPECT_EQ(State().faceSet, RightFace);
    EXPECT_EQ(State().bouncePhase, 3);
    EXPECT_EQ(State().bounceTicks, 17);
}

TEST_F(NewGameTest, OpeningBallsThatCompleteALineAreRemovedAndScored)
{
    // Five red balls on cells 1..5 (line clip 4), then next balls 3, 4, 5.
    Script({2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 4, 3, 4, 5});
    NewGame(game_);
    ExpectScriptUsed();
    EXPECT_EQ(SoundsOf(Trace()), (Words{"sound:line4", "sound:clear"}));
    EXPECT_EQ(State().score, 10);
    EXPECT_EQ(MainWindow().Caption(MainControls::Score), "0 0 0 0 0 1 0");
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(State().board[cell], EmptyKind) << cell;
}

TEST_F(TwoBallScreenTest, NewGameOfTheTwoBallEditionPreviewsTwoBallsAndLeavesTheThirdSlot)
{
    Surface& preview = Preview();
    // A marker in the third slot shows whether the two-ball edition touches it.
    preview.SetFillColor(0x123456);
    preview.DrawRectangle(81, 1, 120, 40);
    const std::vector<Color> before = preview.Pixels();
    // Only two next kinds are scripted, one per preview slot.
    Script({2, 3, 4, 5, 6, 10, 10, 10, 10, 10, 7, 8});
    NewGame(game_);
    ExpectScriptUsed();
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{7, 8}));
    EXPECT_EQ(Count(Trace(), "preview:3"), 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 80; x < 120; ++x)
            ASSERT_EQ(preview.Pixel(x, y), before[static_cast<size_t>(y) * 120 + x]) << x << "," << y;
}

} // namespace
} // namespace quorble::testing
