#pragma once
#include "app/game.h"

namespace quorble {

// The handlers behind the main window's small buttons and its web link.
// Each clicks first (the link plays its own sound).
void ShowInstructions(Game& game);
void ShowHallOfFame(Game& game);
void ConfirmQuit(Game& game);
void MinimiseMainWindow(Game& game);
void OpenWebLink(Game& game);

// The hover rule shared by every window: a button sounds when the pointer
// comes onto it, once, until the pointer has moved over the window's own
// surface again (which clears the window's flag).
void PlayHoverSoundOnce(Game& game, int& hoverPlayed);
void RearmHoverSound(int& hoverPlayed);

} // namespace quorble
