#include "dialogs/main_window_buttons.h"

#include "assets/sound_clips.h"
#include "dialogs/hall_of_fame.h"
#include "dialogs/side_window_designs.h"
#include "dialogs/side_windows.h"
#include "screen/main_window_design.h"

namespace quorble {

namespace {

constexpr int FarewellWaitMs = 500;

void Click(Game& game) { game.platform.PlaySoundData(assets::Sounds().clickSound); }

// The quit window's OK: a farewell instead of the click, the music stopped,
// a moment for the farewell to be heard, then the end. The window stays on
// screen meanwhile; nothing needs saving, as every record is saved at once.
[[noreturn]] void QuitProgram(Game& game)
{
    game.platform.PlaySoundData(assets::Sounds().farewellSound);
    game.platform.StopPlayback();
    game.platform.Delay(FarewellWaitMs);
    game.platform.ExitProgram(0);
}

} // namespace

void ShowInstructions(Game& game)
{
    Click(game);
    ShowSideWindow(game, InstructionsWindowDesign(), game.state.helpHoverPlayed, [&game](Window& window) {
        CentreWhenCreated(game, window);
        CloseOnClick(game, window, {SideControls::CloseButton});
    });
}

void ShowHallOfFame(Game& game)
{
    Click(game);
    ShowHallOfFameWindow(game);
}

void ConfirmQuit(Game& game)
{
    Click(game);
    ShowSideWindow(game, QuitConfirmWindowDesign(), game.state.quitHoverPlayed, [&game](Window& window) {
        CentreWhenCreated(game, window);
        window.OnClicked(SideControls::OkButton, [&game] { QuitProgram(game); });
        CloseOnClick(game, window, {SideControls::CancelButton, SideControls::CloseButton});
    });
}

void MinimiseMainWindow(Game& game)
{
    Click(game);
    game.mainWindow->SetWindowState(MinimisedWindow);
}

void OpenWebLink(Game& game)
{
    game.platform.PlaySoundData(assets::Sounds().linkSound);
    game.platform.OpenHyperlink(*game.mainWindow, MainControls::Hyperlink);
}

void PlayHoverSoundOnce(Game& game, int& hoverPlayed)
{
    if (hoverPlayed != 0)
        return;
    hoverPlayed = 1;
    game.platform.PlaySoundData(assets::Sounds().hoverSound);
}

void RearmHoverSound(int& hoverPlayed) { hoverPlayed = 0; }

} // namespace quorble
