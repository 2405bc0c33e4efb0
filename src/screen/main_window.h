#pragma once
#include "app/game.h"

namespace quorble {

// Makes `window` the game's main window and binds its events to the
// handlers of the game.
void BindMainWindow(Game& game, Window& window);

// The main window's created event: starts the music, gives the window its
// 540 × 485 client area, lays out and styles its controls, draws the
// preview's grid, reads the hall of fame, shows its best entry and starts
// the first game.
void InitMainWindow(Game& game);

} // namespace quorble
