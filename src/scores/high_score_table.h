#pragma once
#include <array>
#include <string>
#include <string_view>

namespace quorble {

// One place of the hall of fame, as GBK bytes: the score as ScoreDigits
// digits immediately followed by the player's name, which may be empty and
// never holds CR or LF. A place with no text (a score file of fewer than ten
// lines) is the empty string: it shows an empty name and a score of 0, ranks
// below every score and is saved as an empty line.
using HighScoreEntry = std::string;

constexpr int HighScoreCount = 10;

// The ten places of the hall of fame, best first; among equal scores the
// older entry stands higher. Places are numbered 1..10 and every access
// checks the number (see CheckListIndex). Made with ten empty places.
class HighScoreTable {
public:
    const HighScoreEntry& operator[](int place) const;
    HighScoreEntry& operator[](int place);
    bool operator==(const HighScoreTable&) const = default;

private:
    std::array<HighScoreEntry, HighScoreCount> entries_;
};

// The name: the entry less its first ScoreDigits bytes.
std::string EntryName(const HighScoreEntry& entry);

// The decimal digits at the start of the entry's first ScoreDigits bytes,
// read as a number (0 when there are none).
int EntryScore(const HighScoreEntry& entry);

// The entry for a finished game: PadScore(score) followed by the name with
// any CR and LF taken out, so that the entry stays one line of the file.
HighScoreEntry MakeEntry(int score, std::string_view nameGbk);

// The table of a first start: ten places from 870 down to 20, all "Pellox".
HighScoreTable DefaultHighScores();

// The place a finished game's key (its PadScore, no name) enters: the first
// place whose entry ranks below the key, comparing bytes as unsigned values
// with a text that ends first ranking lower. The key thus goes below every
// entry of equal score. 0 when the key enters nowhere.
int FindRecordPlace(const HighScoreTable& table, std::string_view key);

// Puts entry at place, moving the entries from there down by one; the
// tenth entry leaves the table.
void InsertRecord(HighScoreTable& table, int place, HighScoreEntry entry);

} // namespace quorble
