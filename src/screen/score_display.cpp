/*
 * Formats a score with SpacedScore and sets it as the label's caption.
 */
#include "screen/score_display.h"

#include "scores/score_text.h"

namespace quorble {

void ShowSpacedScore(int value, Window& window, const std::string& label)
{
    window.SetCaption(label, SpacedScore(value));
}

} // namespace quorble
