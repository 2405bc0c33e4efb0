/*
 * Starts the game: state made, its release set for exit, main window bound, then events handled
 * until the end.
 */
#include "app/program_entry.h"

#include "screen/main_window.h"
#include "screen/main_window_design.h"

namespace quorble {

void ProgramEntry(Game& game)
{
    Platform& platform = game.platform;
    // Must come before LoadStartWindow, whose start-up handler reads and fills this state.
    CreateGlobals(game.state);
    platform.RegisterExitRoutine([&game] { FreeGlobals(game.state); });
    platform.LoadStartWindow(MainWindowDesign(), [&game](Window& window) { BindMainWindow(game, window); });
    platform.RunMessageLoop();
    platform.ExitProgram(0);
}

} // namespace quorble
