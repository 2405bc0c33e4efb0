#pragma once
#include "app/edition.h"
#include "app/game.h"
#include "platform/testing/recording_platform.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorble::testing {

// The main window alone, with the game state made and no handler bound, so
// a test calls the routine it checks and looks at the log, the boards and
// the frames seen during waits. Random numbers come from a script.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(const Edition& edition = ThreeBallEdition);

    // The numbers the next random draws hand out, replacing any left over.
    void Script(std::vector<int> numbers);
    // Every scripted number has been drawn.
    void ExpectScriptUsed() const;

    RecordingWindow& MainWindow() { return platform_.StartWindow(); }
    Surface& PlayArea();
    Surface& Preview();
    Surface& Scratch();
    GameState& State() { return game_.state; }

    // What the game did, one word each, in order (drawing on the scratch
    // board and the bulk repaint of a new game left out):
    //   "sound:select3", "sound:blocked", "sound:line1", ... the clip started
    //   "delay:50"       a wait
    //   "timer:180"      the selection timer's interval set
    //   "empty:12"       cell 12 painted empty
    //   "ball:12"        a composed ball copied into cell 12
    //   "preview:2"      a ball copied into preview slot 2
    //   "window:Name"    a window opened
    std::vector<std::string> Trace();
    void ClearLog() { platform_.ClearLog(); }

    // The play area as a new game paints it: checkerboard and grid.
    void PaintEmptyBoard();
    // Every cell holds a ball, no two neighbours (also diagonal) alike, so
    // no line anywhere.
    void FillBoardWithoutLines();
    // The kind FillBoardWithoutLines puts into a cell: it completes no line there.
    static BallKind FittingKind(int cell);
    // Puts a ball into the board and draws it at rest, as a placement does.
    void PutBall(int cell, int kind);

    ScriptedRandom random_{{}};
    size_t scriptSize_ = 0;
    RecordingPlatform platform_{random_};
    // The play area at each Delay, in order: what the player sees during
    // each wait (the recording platform itself returns at once).
    std::vector<Surface> frames_;
    Game game_;
};

class TwoBallScreenTest : public ScreenTest {
protected:
    TwoBallScreenTest() : ScreenTest(TwoBallEdition) {}
};

// The 39 × 39 interior of a cell, top row first.
std::vector<Color> Interior(const Surface& board, int cell);

// What a cell's interior must show: its ground, or the ball's own picture
// drawn over the ground with magenta left out, scaled to 40 × 40 (a ball at
// rest) or at its own size with its top edge at `top` (a bouncing ball).
std::vector<Color> RestingBall(int cell, int kind, int face);
std::vector<Color> BouncingBall(int cell, int kind, int face, int top);

// Whether a cell of the board shows that ball (kind 0: the empty ground).
::testing::AssertionResult Shows(const Surface& board, int cell, int kind, int face);

// The embedded picture file of a ball.
Bytes BallFile(int kind, int face);

// Every grid line of the play area is intact.
::testing::AssertionResult GridIntact(const Surface& playArea);

using Words = std::vector<std::string>;

Words Concat(std::initializer_list<Words> parts);
// The sounds of a trace, in order.
Words SoundsOf(const Words& trace);
// What a turn's placement shows for one ball: three growth frames with
// their waits, then the ball at rest.
Words Grows(int cell);

} // namespace quorble::testing
