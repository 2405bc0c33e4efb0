#pragma once
#include "app/game.h"

#include <initializer_list>

namespace quorble {

// What the five side windows have in common: they open modal over the main
// window, centre themselves on it, share the hover rule on their image
// buttons, and most of their buttons simply close them with a click.

// Makes the side window afresh from its design and waits until it has been
// closed. Every image button of the design sounds by the hover rule with
// the window's own flag, and the pointer on the window's surface re-arms
// it; `bindOwnEvents` attaches the rest (created, clicks).
void ShowSideWindow(Game& game, const WindowDesign& design, int& hoverPlayed, const BindWindow& bindOwnEvents);

// Puts the window's centre over the main window's: half of each size
// difference, truncated toward zero, added to the main window's left and
// top. Nothing keeps the result on the screen.
void CentreOnMainWindow(Game& game, Window& window);

// The created event of the side windows that only need centring.
void CentreWhenCreated(Game& game, Window& window);

// Clicks, then closes the window whose button was pressed.
void CloseSideWindow(Game& game, Window& window);

// Binds each of these buttons' clicks to CloseSideWindow.
void CloseOnClick(Game& game, Window& window, std::initializer_list<const char*> buttons);

} // namespace quorble
