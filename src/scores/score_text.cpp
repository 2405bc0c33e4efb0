/*
 * Caps scores and formats them at ScoreDigits digits.
 */
#include "score_text.h"

#include <algorithm>

namespace quorble {

int AddPoints(int score, int points)
{
    // Checking against the headroom avoids overflowing score + points: 9,999,990 plus 20 gives
    // MaxScore.
    return points >= MaxScore - score ? MaxScore : score + points;
}

std::string PadScore(int value)
{
    // Clamping keeps digits within ScoreDigits, so the pad count stays non-negative.
    const std::string digits = std::to_string(std::clamp(value, 0, MaxScore));
    return std::string(ScoreDigits - digits.size(), '0') + digits;
}

std::string SpacedScore(int value)
{
    std::string spaced;
    for (char digit : PadScore(value)) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

} // namespace quorble
