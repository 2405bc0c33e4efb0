#pragma once
#include "app/edition.h"

namespace quorble {

// Starts the game of one edition on the real desktop and never returns: the
// program ends with exit code 0 when the player quits, or at once with a
// failure code when there is no display to show it on.
[[noreturn]] void RunProgram(const Edition& edition);

} // namespace quorble
