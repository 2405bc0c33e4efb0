/*
 * Tests HandleBoardClick over whole turns. The fixture paints an empty board, sets the next balls
 * to red, blue and green, and loads the default high scores. Each test scripts, in the order they
 * are drawn, the numbers a turn uses: select clip and face, long-move clip, landing entries, line
 * clip, next balls. It then compares the Trace, the frames stored at each wait and the game state.
 * Select clears the log, so each trace starts at the click under test.
 */
#include "screen_test.h"

#include "game/board.h"
#include "scores/high_score_table.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"
#include "screen/turns.h"

#include <algorithm>

namespace quorble::testing {
namespace {

class TurnTest : public ScreenTest {
protected:
    void SetUp() override
    {
        PaintEmptyBoard();
        State().nextBalls = {RedKind, BlueKind, GreenKind};
        State().highScores = DefaultHighScores();
    }

    // A click in the middle of a cell.
    void ClickCell(int cell)
    {
        const PixelPoint at = CellToPixel(cell);
        // Adding 20 reaches the middle of a 40-pixel cell.
        HandleBoardClick(game_, at.x + 20, at.y + 20, LeftButtonKey);
    }

    // The interval is 180 while a ball is selected and 0 once the timer is stopped.
    int Timer() { return MainWindow().Interval(MainControls::SelectionTimer); }

    // Selects the ball in cell with select clip 1 and the face given.
    void Select(int cell, int face)
    {
        // The first number picks the select clip and the second the face, as {5, 6} gives
        // "sound:select5" and face 6.
        Script({1, face});
        ClickCell(cell);
        ClearLog();
    }
};

TEST_F(TurnTest, ClickPixelsReachTheirCellsAndClicksOutsideTheAreaAreIgnored)
{
    struct Case {
        int x, y, cell;
    };
    // The edges of the cell boundaries: (39, 39) is still cell 1, (40, 0) is cell 2, (0, 40) is
    // cell 10 and (359, 359) is cell 81.
    for (Case c : {Case{0, 0, 1}, Case{39, 39, 1}, Case{40, 0, 2}, Case{0, 40, 10}, Case{359, 359, 81}}) {
        PutBall(c.cell, RedKind);
        State().selectedCell = NoCell;
        Script({1, 2});
        HandleBoardClick(game_, c.x, c.y, LeftButtonKey);
        EXPECT_EQ(State().selectedCell, c.cell) << c.x << "," << c.y;
        // Emptying the cell again leaves a single ball on the board for each case.
        PutBall(c.cell, EmptyKind);
    }
    // With every cell full, any click that reached a cell would select a ball; -39 divided by 40
    // truncates to 0, so these cases also show that negative coordinates are not folded into cell
    // 1.
    FillBoardWithoutLines();
    State().selectedCell = NoCell;
    ClearLog();
    Script({});
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {360, 0}, {0, 360}, {-39, 5}, {5, -39}, {400, 400}})
        HandleBoardClick(game_, x, y, LeftButtonKey);
    EXPECT_EQ(State().selectedCell, NoCell);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(TurnTest, ClickOnTheSelectedBallOrOnAnEmptyCellWithNothingSelectedDoesNothing)
{
    PutBall(30, RedKind);
    ClearLog();
    Script({});
    // Cell 31 is empty and nothing is selected yet.
    ClickCell(31);
    EXPECT_TRUE(Trace().empty());
    Select(30, 4);
    Script({});
    ClickCell(30);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(State().selectedCell, 30);
    EXPECT_EQ(State().faceSet, 4);
}

TEST_F(TurnTest, SelectingAnotherBallSoundsThenRestsTheOldOneThenShowsTheNewOne)
{
    PutBall(20, RedKind);
    PutBall(60, WildcardKind);
    Select(20, 3);
    EXPECT_TRUE(Shows(PlayArea(), 20, RedKind, 3));
    EXPECT_EQ(Timer(), 180);
    // A select clip and a face for the newly selected ball, drawn before anything is redrawn.
    Script({5, 6});
    ClickCell(60);
    EXPECT_EQ(Trace(), (Words{"sound:select5", "ball:20", "ball:60", "timer:180"}));
    EXPECT_TRUE(Shows(PlayArea(), 20, RedKind, EyesClosedFace));
    EXPECT_TRUE(Shows(PlayArea(), 60, WildcardKind, 6));
    EXPECT_EQ(State().selectedCell, 60);
    EXPECT_EQ(State().faceSet, 6);
}

TEST_F(TurnTest, BlockedMoveOnlySoundsAndTheBallStaysSelected)
{
    // Cell 1 is a corner closed in by cells 2 and 10, so no path leads to cell 81.
    for (int cell : {1, 2, 10})
        PutBall(cell, RedKind);
    Select(1, 5);
    Script({});
    ClickCell(81);
    EXPECT_EQ(Trace(), (Words{"sound:blocked"}));
    EXPECT_EQ(State().selectedCell, 1);
    EXPECT_EQ(State().faceSet, 5);
    EXPECT_EQ(Timer(), 180);
}

TEST_F(TurnTest, MoveWithoutALineLetsTheNextBallsGrowThenRestsTheBallAndPreviewsNewOnes)
{
    PutBall(37, OrangeKind);
    Select(37, 4);
    // Long-move clip 3; the new balls on entry 1 of the empty cells each
    // time (cells 1, 2, 3); next balls 5, 6, 7.
    Script({3, 1, 1, 1, 5, 6, 7});
    ClickCell(41);
    ExpectScriptUsed();
    EXPECT_EQ(Trace(), Concat({{"timer:0", "sound:longMove3"},
                               {"empty:37", "ball:38", "delay:50", "empty:38", "ball:39", "delay:50"},
                               {"empty:39", "ball:40", "delay:50", "empty:40", "ball:41", "delay:50"},
                               {"timer:0", "sound:spawn"},
                               Grows(1),
                               Grows(2),
                               Grows(3),
                               {"ball:41", "preview:1", "preview:2", "preview:3"}}));
    // The ball travels wearing its face, and keeps it while the new balls grow.
    const std::vector<Surface>& frames = frames_;
    // The frame at step s shows the ball in cell 36 + s with its face kept and the cell it left
    // empty, e.g. step 1 shows 38 holding the ball and 37 empty.
    for (int step = 1; step <= 4; ++step) {
        EXPECT_TRUE(Shows(frames[step - 1], 37 + step, OrangeKind, 4)) << "step " << step;
        EXPECT_TRUE(Shows(frames[step - 1], 36 + step, EmptyKind, 0)) << "step " << step;
    }
    EXPECT_TRUE(Shows(frames.back(), 41, OrangeKind, 4));
    // The last growth frame still shows face 4; only the final redraw rests the ball with its eyes
    // closed.
    EXPECT_TRUE(Shows(PlayArea(), 41, OrangeKind, EyesClosedFace));
    EXPECT_EQ(State().board[41], OrangeKind);
    EXPECT_EQ(State().board[37], EmptyKind);
    EXPECT_EQ(State().selectedCell, NoCell);
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{5, 6, 7}));
}

TEST_F(TurnTest, LongMoveSoundStartsAtFiveCellsOfPath)
{
    // Here `cells` counts the start cell, so the target is 37 + cells - 1 and there is one 50 ms
    // wait per step; the long-move clip is drawn first, and only at five cells or more.
    for (int cells : {2, 4, 5, 9}) {
        PaintEmptyBoard();
        State().board = Board{};
        PutBall(37, OrangeKind);
        Select(37, 2);
        const bool longMove = cells >= 5;
        std::vector<int> script{1, 1, 1, 5, 6, 7};
        if (longMove)
            script.insert(script.begin(), 2);
        Script(script);
        ClickCell(37 + cells - 1);
        ExpectScriptUsed();
        const Words trace = Trace();
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound:longMove2"), longMove ? 1 : 0) << cells;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "delay:50"), cells - 1) << cells;
    }
}

TEST_F(TurnTest, MoveThatCompletesLinesScoresThemAndEndsTheTurnWithoutNewBalls)
{
    // Reds left of and above cell 41; a red from cell 81 arrives there.
    struct Case {
        std::vector<int> reds;
        int points;
    };
    // Four reds to the left make one row of five worth 10 points; adding the four reds above makes
    // a row and a column through 41, nine balls worth 30 points.
    for (const Case& c : {Case{{37, 38, 39, 40}, 10}, Case{{37, 38, 39, 40, 5, 14, 23, 32}, 30}}) {
        PaintEmptyBoard();
        State().board = Board{};
        State().score = 0;
        State().nextBalls = {RedKind, BlueKind, GreenKind};
        for (int cell : c.reds)
            PutBall(cell, RedKind);
        PutBall(81, RedKind);
        Select(81, 2);
        // Cell 81 to 41 is eight steps, so the long-move clip (6) is drawn, then the line clip
        // (3).
        Script({6, 3});
        ClickCell(41);
        ExpectScriptUsed();
        const Words trace = Trace();
        EXPECT_EQ(SoundsOf(trace), (Words{"sound:longMove6", "sound:line3", "sound:clear"}));
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& w) { return w.starts_with("preview:"); }), 0);
        EXPECT_EQ(State().score, c.points);
        EXPECT_EQ(State().board[41], EmptyKind);
        for (int cell : c.reds)
            EXPECT_EQ(State().board[cell], EmptyKind) << cell;
        EXPECT_EQ(State().selectedCell, NoCell);
        // The turn ends with the moved ball gone, no balls landing and the next balls unchanged.
        EXPECT_EQ(Timer(), 0);
        EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{RedKind, BlueKind, GreenKind}));
    }
}

TEST_F(TurnTest, NewBallsLineThatTakesTheMovedBallLeavesItsCellEmpty)
{
    for (int cell : {1, 2, 3, 13})
        PutBall(cell, RedKind);
    Select(13, 2);
    // The red next ball lands on cell 5 (entry 1), the row 1..5 goes (line
    // clip 5); blue and green land far off; next balls 3, 4, 5.
    Script({1, 5, 10, 10, 3, 4, 5});
    ClickCell(4);
    ExpectScriptUsed();
    const Words trace = Trace();
    // The moved ball went with the line, so instead of being put to rest its cell is painted
    // empty, and only then do the new previews follow.
    EXPECT_EQ(Words(trace.end() - 4, trace.end()), (Words{"empty:4", "preview:1", "preview:2", "preview:3"}));
    EXPECT_EQ(State().score, 10);
    EXPECT_EQ(State().board[4], EmptyKind);
}

TEST_F(TurnTest, MoveAfterWhichTheNewBallsFillTheBoardEndsTheGame)
{
    FillBoardWithoutLines();
    for (int cell : {40, 42, 44})
        PutBall(cell, EmptyKind);
    // The next balls each fit the cell they will land in, so the full board makes no line.
    State().nextBalls = {FittingKind(41), FittingKind(42), FittingKind(44)};
    Select(41, 2);
    // The ball steps from 41 to 40; the new balls fill 41, 42 and 44. Then
    // the next game opens: kinds 2..6 on cells 10..14, next balls 7, 8, 2.
    Script({1, 1, 1, 2, 3, 4, 5, 6, 10, 10, 10, 10, 10, 7, 8, 2});
    ClickCell(40);
    ExpectScriptUsed();
    const Words trace = Trace();
    const Words placement = Concat({{"timer:0", "sound:spawn"}, Grows(41), Grows(42), Grows(44)});
    auto end = std::search(trace.begin(), trace.end(), placement.begin(), placement.end());
    ASSERT_NE(end, trace.end());
    // The check then moves past the placement to the game-over steps that come right after it.
    end += static_cast<std::ptrdiff_t>(placement.size());
    // The moved ball is not put to rest and no next balls are chosen:
    // the game is over (it stops the timer, sounds, and starts anew).
    ASSERT_GE(trace.end() - end, 2);
    EXPECT_EQ(*end, "timer:0");
    EXPECT_EQ(*(end + 1), "sound:blocked");
    EXPECT_EQ(State().nextBalls, (std::vector<BallKind>{7, 8, 2}));
    // The new game has cleared cell 40, and its first opening ball, of kind 2, lies in cell 10.
    EXPECT_EQ(State().board[40], EmptyKind);
    EXPECT_EQ(State().board[10], 2);
}

} // namespace
} // namespace quorble::testing
