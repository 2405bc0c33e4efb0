/*
 * Drives the game's windows through DialogTest's recording platform and checks which sounds play
 * and in what order. The hover tests count hover sounds while the pointer moves over buttons and
 * window surfaces. They show that each window has one flag in GameState, shared by all its
 * buttons: the first hover sets it, and only crossing that window's surface clears it. The click
 * tests select a ball, clear the log and run one action. They then compare the full trace and
 * check that a game under way survives unless the action ended it. Program exit is observed as a
 * thrown ProgramExit.
 */
#include "dialog_fixture.h"

#include "dialogs/side_window_designs.h"
#include "game/board.h"
#include "screen/main_window_design.h"

#include <functional>

namespace quorble {
namespace {

using testing::ProgramExit;
using testing::RecordingWindow;
using Lines = std::vector<std::string>;

using ButtonSoundsTest = DialogTest;

// Each step moves the pointer and gives the running total of hover sounds expected after it. A
// button sounds only if the pointer has crossed the window's surface since the last sound. Moving
// over the play area does not re-arm the flag.
TEST_F(ButtonSoundsTest, MainWindowButtonSoundsOnceUntilThePointerCrossesTheWindow)
{
    using namespace MainControls;
    struct Step {
        std::function<void()> move;
        int hoverSoundsSoFar;
    };
    const Step steps[] = {
        {[&] { main_.MoveMouseOverWindow(); }, 0},
        {[&] { main_.MoveMouseOver(HallOfFameButton); }, 1},
        {[&] { main_.MoveMouseOver(HallOfFameButton); }, 1},
        // Straight onto the next button: the flag is the window's, not the button's.
        {[&] { main_.MoveMouseOver(InstructionsButton); }, 1},
        {[&] { main_.MoveMouseOver(PlayArea); }, 1},
        {[&] { main_.MoveMouseOverWindow(); }, 1},
        {[&] { main_.MoveMouseOver(HallOfFameButton); }, 2},
        {[&] { main_.MoveMouseOverWindow(); }, 2},
        {[&] { main_.MoveMouseOver(NewGameButton); }, 3},
    };
    // Used only to say which step failed.
    int step = 0;
    for (const Step& s : steps) {
        s.move();
        EXPECT_EQ(HoverSounds(), s.hoverSoundsSoFar) << "after step " << step;
        ++step;
    }
    // The last hover, on NewGameButton, sounded, and no crossing followed it, so the flag is still
    // set.
    EXPECT_EQ(game_.state.mainHoverPlayed, 1);
}

// Each side window sounds by its own flag, whatever the main window's flag
// holds, and a flag left set when its window closed keeps the buttons silent
// at the next opening until the pointer crosses that window's surface.
struct HoverCase {
    const char* window;
    // Member pointer to this window's flag, read as game_.state.*flag.
    int GameState::*flag;
    // Hovered in order. The first one is hovered again after re-arming.
    std::vector<const char*> buttons;
};

class SideWindowHoverTest : public DialogTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(SideWindowHoverTest, ButtonsShareTheWindowsOwnFlag)
{
    const HoverCase& c = GetParam();
    std::vector<int> heard; // per opening: after all buttons, after re-arming and one more
    // Runs at each opening. Counts are taken relative to before, so sounds from earlier openings
    // are not included.
    WhenOpened(c.window, [&](RecordingWindow& window) {
        const int before = HoverSounds();
        for (const char* button : c.buttons)
            window.MoveMouseOver(button);
        heard.push_back(HoverSounds() - before);
        window.MoveMouseOverWindow();
        // Crossing the surface clears the flag, so the next hover sounds and sets it again.
        EXPECT_EQ(game_.state.*c.flag, 0);
        window.MoveMouseOver(c.buttons.front());
        heard.push_back(HoverSounds() - before);
    });
    // Set first, to show that the main window's flag does not silence the side windows.
    game_.state.mainHoverPlayed = 1;

    // The first opening hears one sound for all its buttons and one more after re-arming: {1, 2}.
    // The second starts with the flag still set, so it hears {0, 1}.
    Open(c.window);
    Open(c.window);

    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(game_.state.*c.flag, 1);
    // Hovering in side windows never touches the main window's flag.
    EXPECT_EQ(game_.state.mainHoverPlayed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EverySideWindow, SideWindowHoverTest,
    ::testing::Values(
        HoverCase{SideWindows::HallOfFame, &GameState::fameHoverPlayed, {SideControls::CloseButton}},
        HoverCase{SideWindows::NameEntry, &GameState::nameHoverPlayed, {SideControls::OkButton, SideControls::CloseButton}},
        HoverCase{SideWindows::GameOver, &GameState::overHoverPlayed, {SideControls::OkButton, SideControls::CloseButton}},
        HoverCase{SideWindows::QuitConfirm, &GameState::quitHoverPlayed,
                  {SideControls::OkButton, SideControls::CancelButton, SideControls::CloseButton}},
        HoverCase{SideWindows::Instructions, &GameState::helpHoverPlayed, {SideControls::CloseButton}}),
    [](const auto& info) { return std::string(info.param.window); });

TEST_F(ButtonSoundsTest, AfterASideWindowTheMainButtonsStaySilentUntilThePointerCrossesTheMainWindow)
{
    main_.MoveMouseOver(MainControls::InstructionsButton);
    WhenOpened(SideWindows::Instructions, [](RecordingWindow& window) {
        window.MoveMouseOverWindow();
        window.MoveMouseOver(SideControls::CloseButton);
        window.Click(SideControls::CloseButton);
    });
    main_.Click(MainControls::InstructionsButton);
    EXPECT_EQ(HoverSounds(), 2);

    // The main flag is still set from the first hover, so the main buttons stay silent until the
    // pointer crosses the main window's surface. After that crossing the count reaches 3.
    main_.MoveMouseOver(MainControls::HallOfFameButton);
    EXPECT_EQ(HoverSounds(), 2);
    main_.MoveMouseOverWindow();
    main_.MoveMouseOver(MainControls::HallOfFameButton);
    EXPECT_EQ(HoverSounds(), 3);
}

// Which sound each click plays first, and what the click does.
struct ClickCase {
    const char* name;
    std::function<void(DialogTest&)> act;
    Lines trace;
};

class ClickRuleTest : public DialogTest, public ::testing::WithParamInterface<ClickCase> {};

// Selects the first ball on the board, as the player would.
int SelectABall(DialogTest& t)
{
    // Scans cells 1..CellCount in order and presses at the centre of the first non-empty cell.
    // Returns NoCell when the board is empty.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (t.game_.state.board[cell] != EmptyKind) {
            const PixelPoint at = CellToPixel(cell);
            t.main_.PressMouse(MainControls::PlayArea, at.x + CellSize / 2, at.y + CellSize / 2);
            return cell;
        }
    }
    return NoCell;
}

TEST_P(ClickRuleTest, SoundComesFirstAndAnyGameUnderWayGoesOn)
{
    const ClickCase& c = GetParam();
    const int selected = SelectABall(*this);
    ASSERT_NE(selected, NoCell);
    // Copy taken after selecting, so the later comparison shows that the action left the board
    // alone.
    const Board board = game_.state.board;
    // Drops the selection's own events, so the trace starts with the action's first sound.
    platform_.ClearLog();

    c.act(*this);

    EXPECT_EQ(Trace(), c.trace);
    // Only traces that begin with the record or game-over sound end the game. In every other case
    // the selection, its 180 timer interval and the board must be unchanged.
    const bool gameEnded = c.trace.front() == "Sound record" || c.trace.front() == "Sound gameOver";
    if (!gameEnded) {
        EXPECT_EQ(game_.state.selectedCell, selected);
        EXPECT_EQ(main_.Interval(MainControls::SelectionTimer), 180);
        EXPECT_EQ(game_.state.board, board);
    }
}

const std::string Link = std::string("HyperlinkOpened MainWindow ") + MainControls::Hyperlink + " " + MakerWebAddress;
// FameClosed leaves out the opener's click, which the HallOfFame case prepends with Concat.
// QuitClosed already includes it.
const Lines FameClosed = {"WindowOpened HallOfFameWindow", "Sound click", "WindowClosed HallOfFameWindow"};
const Lines QuitClosed = {"Sound click", "WindowOpened QuitConfirmWindow", "Sound click",
                          "WindowClosed QuitConfirmWindow"};
// Either way a silent new game follows, its repaint bracketed by the
// main window's suspended redraw.
const Lines GameOverClosed = {"Sound gameOver",
                              "WindowOpened GameOverWindow",
                              "Sound click",
                              "WindowClosed GameOverWindow",
                              "RedrawSuspended MainWindow",
                              "RedrawResumed MainWindow"};
// Entering a name leads on to the hall of fame, so both windows' clicks come before the new game's
// repaint.
const Lines NameAccepted = {"Sound record",
                            "WindowOpened NameEntryWindow",
                            "Sound click",
                            "WindowClosed NameEntryWindow",
                            "WindowOpened HallOfFameWindow",
                            "Sound click",
                            "WindowClosed HallOfFameWindow",
                            "RedrawSuspended MainWindow",
                            "RedrawResumed MainWindow"};

// The close handler is armed before the opener is clicked, because CloseWith only says what to do
// when the window opens.
ClickCase ClosesWith(const char* name, const char* opener, const char* window, const char* button, Lines trace)
{
    return {name,
            [=](DialogTest& t) {
                t.CloseWith(window, button);
                t.main_.Click(opener);
            },
            std::move(trace)};
}

// Score 0 ends in GameOver, and 871 in NameEntry followed by the hall of fame. The hall-of-fame
// handler is armed in both cases but used only after a name entry.
ClickCase EndsWith(const char* name, int score, const char* window, const char* button, Lines trace)
{
    return {name,
            [=](DialogTest& t) {
                t.CloseWith(window, button);
                t.CloseWith(SideWindows::HallOfFame, SideControls::CloseButton);
                t.EndGame(score);
            },
            std::move(trace)};
}

// Takes a by value, so the caller's list is copied before it is extended.
Lines Concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    EveryClickableControl, ClickRuleTest,
    ::testing::Values(
        ClosesWith("HallOfFame", MainControls::HallOfFameButton, SideWindows::HallOfFame, SideControls::CloseButton,
                   Concat({"Sound click"}, FameClosed)),
        ClosesWith("Instructions", MainControls::InstructionsButton, SideWindows::Instructions,
                   SideControls::CloseButton,
                   {"Sound click", "WindowOpened InstructionsWindow", "Sound click", "WindowClosed InstructionsWindow"}),
        ClosesWith("QuitThenCancel", MainControls::CloseButton, SideWindows::QuitConfirm, SideControls::CancelButton,
                   QuitClosed),
        ClosesWith("QuitThenClose", MainControls::CloseButton, SideWindows::QuitConfirm, SideControls::CloseButton,
                   QuitClosed),
        ClickCase{"Minimise", [](DialogTest& t) { t.main_.Click(MainControls::MinimiseButton); },
                  {"Sound click", "WindowStateSet MainWindow 2"}},
        ClickCase{"LinkPicture", [](DialogTest& t) { t.main_.PressMouse(MainControls::LinkPicture, 90, 17); },
                  {"Sound link", Link}},
        EndsWith("GameOverOk", 0, SideWindows::GameOver, SideControls::OkButton, GameOverClosed),
        EndsWith("GameOverClose", 0, SideWindows::GameOver, SideControls::CloseButton, GameOverClosed),
        EndsWith("NameEntryOk", 871, SideWindows::NameEntry, SideControls::OkButton, NameAccepted),
        EndsWith("NameEntryClose", 871, SideWindows::NameEntry, SideControls::CloseButton, NameAccepted)),
    [](const auto& info) { return std::string(info.param.name); });

// The OK handler clicks inside the quit window, so the exit unwinds out of main_.Click as a
// ProgramExit. FAIL catches a normal return. The trace has no WindowClosed, so the window is still
// open when the program ends.
TEST_F(ButtonSoundsTest, QuitOkPlaysTheFarewellAloneAndEndsWithCodeZeroWithTheWindowStillOpen)
{
    WhenOpened(SideWindows::QuitConfirm, [](RecordingWindow& window) { window.Click(SideControls::OkButton); });
    try {
        main_.Click(MainControls::CloseButton);
        FAIL() << "the program went on";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(Trace(), (Lines{"Sound click", "WindowOpened QuitConfirmWindow", "Sound farewell", "PlaybackStopped",
                              "Delay 500", "Exit 0"}));
}

} // namespace
} // namespace quorble
