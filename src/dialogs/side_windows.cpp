/*
 * Runs the side windows modally over the main window. Every image button sounds on hover, and
 * moving over the window itself re-arms that sound. The helpers here centre a window when it is
 * created and close it with a click.
 */
#include "dialogs/side_windows.h"

#include "assets/sound_clips.h"
#include "dialogs/main_window_buttons.h"

namespace quorble {

void ShowSideWindow(Game& game, const WindowDesign& design, int& hoverPlayed, const BindWindow& bindOwnEvents)
{
    game.platform.ShowWindowModal(design, *game.mainWindow, [&](Window& window) {
        for (const ControlDesign& control : design.controls) {
            // Only image buttons get the hover sound.
            if (control.kind == ControlKind::ImageButton)
                window.OnMouseMoved(control.name, [&game, &hoverPlayed] { PlayHoverSoundOnce(game, hoverPlayed); });
        }
        window.OnMouseMoved([&hoverPlayed] { RearmHoverSound(hoverPlayed); });
        // Each window's own bindings run after the shared hover handlers are attached.
        bindOwnEvents(window);
    });
}

void CentreOnMainWindow(Game& game, Window& window)
{
    const Window& main = *game.mainWindow;
    // Integer division in C++ truncates toward zero, as the centring wants
    // when a window is ever larger than the main window.
    window.SetLeft(main.Left() + (main.Width() - window.Width()) / 2);
    // With a main window 300 high and a side window 331 high, the offset is -31 / 2 = -15.
    window.SetTop(main.Top() + (main.Height() - window.Height()) / 2);
}

void CentreWhenCreated(Game& game, Window& window)
{
    window.OnCreated([&game, &window] { CentreOnMainWindow(game, window); });
}

void CloseSideWindow(Game& game, Window& window)
{
    // The click is played before the window closes.
    game.platform.PlaySoundData(assets::Sounds().clickSound);
    game.platform.CloseWindow(window);
}

void CloseOnClick(Game& game, Window& window, std::initializer_list<const char*> buttons)
{
    for (const char* button : buttons)
        window.OnClicked(button, [&game, &window] { CloseSideWindow(game, window); });
}

} // namespace quorble
