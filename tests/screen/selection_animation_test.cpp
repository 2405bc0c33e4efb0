/*
 * Tests AnimateSelectedBall, which the tests call directly as one tick of the selection timer. The
 * fixture paints an empty board, puts a red ball in cell 41, selects it and sets it looking ahead.
 * Each tick moves bouncePhase on through 1..4, raises bounceTicks and redraws the ball at its own
 * size, offset -2, 0, 2 or 0. When the tick count before the tick is a multiple of 5 (0, 5, 10),
 * the face changes, drawing the random numbers given in the script; the parameterized cases set
 * out those changes for each edition.
 */
#include "screen_test.h"

#include "game/board.h"
#include "screen/cell_drawing.h"
#include "screen/selection_animation.h"

#include <ostream>

namespace quorble::testing {
namespace {

class SelectionAnimationTest : public ScreenTest {
protected:
    // PutBall draws the ball with its eyes closed. The face is set to ahead afterwards, so the
    // next redraw shows the selected look.
    void SetUp() override
    {
        PaintEmptyBoard();
        PutBall(41, RedKind);
        State().selectedCell = 41;
        State().faceSet = AheadFace;
    }

    // One tick that is no face change (the tick count not a multiple of 5).
    void PlainTick()
    {
        // Each call resets bounceTicks to 1, so a tick is never due for a face change; the script
        // is empty because such a tick draws nothing.
        State().bounceTicks = 1;
        Script({});
        AnimateSelectedBall(game_);
    }
};

TEST_F(SelectionAnimationTest, BallBouncesUpLevelDownLevelAtItsOwnSize)
{
    const int offsets[] = {-2, 0, 2, 0};
    // Phase 4 wraps to 1: tick 0 ends in phase 1 at offset -2, and tick 5 ends in phase 2 at
    // offset 0.
    State().bouncePhase = 4;
    for (int tick = 0; tick < 8; ++tick) {
        PlainTick();
        const int phase = tick % 4 + 1;
        EXPECT_EQ(State().bouncePhase, phase);
        EXPECT_EQ(Interior(PlayArea(), 41), BouncingBall(41, RedKind, AheadFace, offsets[phase - 1])) << "tick " << tick;
    }
}

TEST_F(SelectionAnimationTest, UpAndDownPhasesLeaveABandOfGroundTwoRowsHigh)
{
    // Cells 41 and 42 have different grounds on the checkerboard, so the band is checked against
    // both.
    for (int cell : {41, 42}) {
        PutBall(cell, BlueKind);
        State().selectedCell = cell;
        for (int phase : {1, 3}) {
            // Starting one phase early makes the tick land on the phase under test.
            State().bouncePhase = phase - 1;
            PlainTick();
            const std::vector<Color> interior = Interior(PlayArea(), cell);
            // Moved up by 2, the ball leaves rows 37 and 38 showing ground; moved down by 2, it
            // leaves rows 0 and 1.
            const int firstBandRow = phase == 1 ? 37 : 0;
            for (int row = firstBandRow; row < firstBandRow + 2; ++row)
                for (int x = 0; x < 39; ++x)
                    ASSERT_EQ(interior[static_cast<size_t>(row) * 39 + x], CellGroundColor(cell))
                        << "cell " << cell << " phase " << phase << " row " << row;
        }
    }
}

TEST_F(SelectionAnimationTest, FirstTickAfterStartUpIsPhaseOneWithAFaceChange)
{
    State().bouncePhase = 0;
    State().bounceTicks = 0;
    // A count of 0 is due, so the one scripted number turns ahead into RightFace, and the new face
    // is drawn at once.
    Script({4});
    AnimateSelectedBall(game_);
    ExpectScriptUsed();
    EXPECT_EQ(State().bouncePhase, 1);
    EXPECT_EQ(State().bounceTicks, 1);
    EXPECT_EQ(State().faceSet, RightFace);
    EXPECT_EQ(Interior(PlayArea(), 41), BouncingBall(41, RedKind, RightFace, -2)) << "drawn with the new face";
}

// One case: the face before the tick, which edition decides (three-ball when sticky), the numbers
// the change draws, and the face expected after.
struct FaceChange {
    int before;
    bool stickyGaze;
    std::vector<int> draws;
    int after;
};

// Google Test prints the parameter with this in its failure messages, e.g. "face 3 sticky draws 2
// -> 2".
void PrintTo(const FaceChange& change, std::ostream* out)
{
    *out << "face " << change.before << (change.stickyGaze ? " sticky" : " loose") << " draws";
    for (int draw : change.draws)
        *out << ' ' << draw;
    *out << " -> " << change.after;
}

class FaceChangeTest : public SelectionAnimationTest, public ::testing::WithParamInterface<FaceChange> {};

TEST_P(FaceChangeTest, DueChangeFollowsTheGazeRules)
{
    const FaceChange& change = GetParam();
    const Edition& edition = change.stickyGaze ? ThreeBallEdition : TwoBallEdition;
    // A separate Game is needed because the edition is fixed at construction; it shares the
    // fixture's window and a copy of its state.
    Game game(edition, platform_, "");
    game.mainWindow = game_.mainWindow;
    game.state = State();
    game.state.faceSet = change.before;
    // A count of 10 makes this tick due. Cases with no draws expect a face chosen without a random
    // number, as 1, 0 and 7 all becoming 2.
    game.state.bounceTicks = 10;
    Script(change.draws);
    AnimateSelectedBall(game);
    ExpectScriptUsed();
    EXPECT_EQ(game.state.faceSet, change.after);
    EXPECT_EQ(game.state.bounceTicks, 11);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceChangeTest,
                         ::testing::Values(FaceChange{2, true, {1}, 1}, FaceChange{2, false, {5}, 5},
                                           FaceChange{3, true, {1}, 3}, FaceChange{3, true, {2}, 2},
                                           FaceChange{3, false, {3}, 5}, FaceChange{3, true, {4}, 6},
                                           FaceChange{4, true, {1}, 4}, FaceChange{4, false, {4}, 6},
                                           FaceChange{5, true, {}, 5}, FaceChange{6, true, {}, 6},
                                           FaceChange{5, false, {1}, 5}, FaceChange{6, false, {1}, 5},
                                           FaceChange{6, false, {2}, 2}, FaceChange{5, false, {3}, 3},
                                           FaceChange{6, false, {4}, 4}, FaceChange{1, true, {}, 2},
                                           FaceChange{0, false, {}, 2}, FaceChange{7, true, {}, 2}));

TEST_F(SelectionAnimationTest, ClosedEyesLastExactlyOneTick)
{
    // Tick 5 is a due change: ahead draws 1, the eyes close. Tick 6 is no
    // regular change, but closed eyes open again without a draw.
    State().bounceTicks = 5;
    Script({1});
    AnimateSelectedBall(game_);
    EXPECT_EQ(State().faceSet, EyesClosedFace);
    EXPECT_EQ(Interior(PlayArea(), 41), BouncingBall(41, RedKind, EyesClosedFace, -2));
    Script({});
    AnimateSelectedBall(game_);
    EXPECT_EQ(State().faceSet, AheadFace);
    // Ticks 7..9 change nothing.
    for (int tick = 7; tick <= 9; ++tick)
        AnimateSelectedBall(game_);
    EXPECT_EQ(State().faceSet, AheadFace);
    EXPECT_EQ(State().bounceTicks, 10);
}

} // namespace
} // namespace quorble::testing
