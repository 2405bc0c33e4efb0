#pragma once
#include "app/game.h"

namespace quorble {

// Opens the hall of fame over the main window and waits until it is closed.
// No click of its own: the caller decides whether the opening clicks.
void ShowHallOfFameWindow(Game& game);

// The hall of fame's created event: centres the window over the main window,
// then writes each of the ten places into its labels, found by their tags:
// the name (the entry after its seven digits) into the label tagged with
// the place, the spaced score into the label tagged ten more. A tag that
// does not lead to a Label stops the program with run-time error 5.
void FillHallOfFame(Game& game, Window& window);

} // namespace quorble
