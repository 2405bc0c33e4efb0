#pragma once
#include "platform/platform.h"

#include <string>

namespace quorble {

// Writes a score into a label as its seven padded digits with one blank
// between each two, as every score of the game is shown.
void ShowSpacedScore(int value, Window& window, const std::string& label);

} // namespace quorble
