/*
 * Wires the main window to the game and runs its start-up. BindMainWindow stores the window in the
 * game and attaches each control's handler. The created event then sizes and lays out the window,
 * draws the preview grid, loads the hall of fame and starts the first game. Every handler reaches
 * the window through game.mainWindow, so it is set before any handler is bound.
 */
#include "screen/main_window.h"

#include "assets/sound_clips.h"
#include "dialogs/main_window_buttons.h"
#include "game/board.h"
#include "platform/gbk.h"
#include "scores/score_file.h"
#include "screen/main_window_design.h"
#include "screen/new_game.h"
#include "screen/score_display.h"
#include "screen/selection_animation.h"
#include "screen/turns.h"

#include <iostream>

namespace quorble {

namespace {

// The client area becomes exactly width × height whatever frame and title
// bar the desktop draws: each step reads the current outer and client size
// just before it writes.
void SizeClientArea(Window& window, int width, int height)
{
    // Outer minus client is the frame's share, and adding the wanted size to it gives the new
    // outer size. For example, an outer height of 510 with a client height of 480 and 485 wanted
    // sets 515.
    window.SetHeight(window.Height() - window.GetClientHeight() + height);
    window.SetWidth(window.Width() - window.GetClientWidth() + width);
}

void SolidStyles(Surface& board)
{
    board.SetPenStyle(Surface::SolidPen);
    board.SetFillStyle(Surface::SolidFill);
}

void PlaceControl(Window& window, const char* control, int left, int top)
{
    window.SetLeft(control, left);
    window.SetTop(control, top);
}

void LayOutControls(Window& window)
{
    using namespace MainControls;
    PlaceControl(window, PlayArea, 20, 61);
    SolidStyles(window.DrawingBoard(PlayArea));
    SolidStyles(window.DrawingBoard(Scratch));
    PlaceControl(window, Preview, 401, 93);
    Surface& preview = window.DrawingBoard(Preview);
    SolidStyles(preview);
    preview.SetPenColor(GridColor);
    preview.SetFillColor(MakeColor(0, 0, 0));
    PlaceControl(window, Score, 408, 186);
    PlaceControl(window, BestName, 282, 458);
    PlaceControl(window, BestScore, 430, 455);
}

// The grid lines between the three preview slots and along the top, drawn
// once; later drawing fills only the slot interiors.
void DrawPreviewGrid(Surface& preview)
{
    for (int slot = 1; slot <= 3; ++slot) {
        // The lines fall at x = 0, 40 and 80, the left edge of each slot.
        const int x = (slot - 1) * CellSize;
        preview.DrawLine(x, 0, x, preview.Height());
    }
    preview.DrawLine(0, 0, preview.Width(), 0);
}

void ShowBestEntry(Window& window, const HighScoreEntry& best)
{
    window.SetCaption(MainControls::BestName, EntryName(best));
    ShowSpacedScore(EntryScore(best), window, MainControls::BestScore);
}

void LoadScores(Game& game)
{
    if (!game.programDir) {
        // No folder to look in: nothing is read or written anywhere else,
        // least of all in the working directory.
        game.state.highScores = DefaultHighScores();
        return;
    }
    LoadedHighScores loaded = LoadHighScores(*game.programDir);
    // A warning is only printed; the loaded table is used all the same.
    if (loaded.warning)
        std::cerr << "Quorble: " << *loaded.warning << "\n";
    game.keepScoreFile = loaded.keepFile;
    game.state.scoreFilePath = loaded.path;
    game.state.highScores = loaded.table;
}

} // namespace

void BindMainWindow(Game& game, Window& window)
{
    using namespace MainControls;
    game.mainWindow = &window;
    // The handlers capture the game by reference, so the game must outlive the window's events.
    window.OnCreated([&game] { InitMainWindow(game); });
    window.OnMousePressed(PlayArea, [&game](int x, int y, int keys) { HandleBoardClick(game, x, y, keys); });
    window.OnMouseReleased(PlayArea, IgnorePlayAreaEvent);
    window.OnTick(SelectionTimer, [&game] { AnimateSelectedBall(game); });

    window.OnClicked(NewGameButton, [&game] { NewGame(game); });
    window.OnClicked(HallOfFameButton, [&game] { ShowHallOfFame(game); });
    window.OnClicked(InstructionsButton, [&game] { ShowInstructions(game); });
    window.OnClicked(MinimiseButton, [&game] { MinimiseMainWindow(game); });
    window.OnClicked(CloseButton, [&game] { ConfirmQuit(game); });
    window.OnMousePressed(LinkPicture, [&game](int, int, int) { OpenWebLink(game); });

    // All five buttons share the one flag mainHoverPlayed, so the hover sound plays once until the
    // window's own mouse-move event rearms it.
    for (const char* button : {NewGameButton, HallOfFameButton, InstructionsButton, MinimiseButton, CloseButton})
        window.OnMouseMoved(button, [&game] { PlayHoverSoundOnce(game, game.state.mainHoverPlayed); });
    window.OnMouseMoved([&game] { RearmHoverSound(game.state.mainHoverPlayed); });
}

void InitMainWindow(Game& game)
{
    Window& window = *game.mainWindow;
    window.SetMusic(assets::Sounds().backgroundMusic);
    SizeClientArea(window, MainClientWidth, MainClientHeight);
    LayOutControls(window);
    // The selection face starts at AheadFace (2).
    game.state.faceSet = 2;
    DrawPreviewGrid(window.DrawingBoard(MainControls::Preview));
    LoadScores(game);
    // Place 1 of the table is the best, and it fills the best name and best score labels.
    ShowBestEntry(window, game.state.highScores[1]);
    // This comes last, so the board and preview are drawn on a window that is already laid out.
    NewGame(game);
}

} // namespace quorble
