/*
 * Checks the score text helpers: PadScore writes a score as seven zero-padded digits, SpacedScore
 * writes the same digits separated by spaces, and AddPoints holds a total at MaxScore. Values
 * outside the seven-digit range are clamped before formatting, so ten million reads as seven nines
 * and -1 as zeros.
 */
#include "scores/score_text.h"

#include <gtest/gtest.h>

namespace quorble {
namespace {

TEST(ScoreText, EveryScoreIsWrittenAsSevenDigits)
{
    struct Case {
        int value;
        const char* padded;
        const char* spaced;
    };
    const Case cases[] = {
        {0, "0000000", "0 0 0 0 0 0 0"},
        {150, "0000150", "0 0 0 0 1 5 0"},
        {870, "0000870", "0 0 0 0 8 7 0"},
        {9'999'999, "9999999", "9 9 9 9 9 9 9"},
        {10'000'000, "9999999", "9 9 9 9 9 9 9"},
        {-1, "0000000", "0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadScore(c.value), c.padded) << c.value;
        EXPECT_EQ(SpacedScore(c.value), c.spaced) << c.value;
    }
}

TEST(ScoreText, ScoreStopsAtSevenNines)
{
    EXPECT_EQ(AddPoints(870, 30), 900);
    EXPECT_EQ(AddPoints(MaxScore - 10, 10), MaxScore);
    EXPECT_EQ(AddPoints(MaxScore - 10, 150), MaxScore);
    EXPECT_EQ(AddPoints(MaxScore, 10), MaxScore);
}

} // namespace
} // namespace quorble
