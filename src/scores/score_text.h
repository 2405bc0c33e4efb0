#pragma once
#include <string>

namespace quorble {

// Every score is shown, ranked and stored as ScoreDigits decimal digits, so
// a score stops growing at MaxScore.
constexpr int ScoreDigits = 7;
constexpr int MaxScore = 9'999'999;

// score raised by points, held at MaxScore once it would pass it.
int AddPoints(int score, int points);

// The score as ScoreDigits digits, zero-padded on the left: 870 gives
// "0000870". A value outside 0..MaxScore is written as the nearer end.
std::string PadScore(int value);

// The padded digits with one blank between each two and none at either
// end, 13 characters: 870 gives "0 0 0 0 8 7 0". This is what every score
// label shows.
std::string SpacedScore(int value);

} // namespace quorble
