#pragma once
#include "app/edition.h"

namespace quorble {

// Starts the game of one edition on the real desktop and never returns: the
// program ends with exit code 0 when the player quits.
[[noreturn]] void RunProgram(const Edition& edition);

} // namespace quorble
