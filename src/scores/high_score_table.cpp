#include "high_score_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/runtime_error.h"
#include "score_text.h"

namespace quorble {

const HighScoreEntry& HighScoreTable::operator[](int place) const
{
    CheckListIndex(place, HighScoreCount, "high-score place");
    return entries_[static_cast<size_t>(place - 1)];
}

HighScoreEntry& HighScoreTable::operator[](int place)
{
    CheckListIndex(place, HighScoreCount, "high-score place");
    return entries_[static_cast<size_t>(place - 1)];
}

std::string EntryName(const HighScoreEntry& entry)
{
    return entry.size() > ScoreDigits ? entry.substr(ScoreDigits) : std::string();
}

int EntryScore(const HighScoreEntry& entry)
{
    int score = 0;
    for (char c : std::string_view(entry).substr(0, ScoreDigits)) {
        if (c < '0' || c > '9')
            break;
        score = score * 10 + (c - '0');
    }
    return score;
}

HighScoreEntry MakeEntry(int score, std::string_view nameGbk)
{
    // In GBK the bytes CR and LF occur only as those characters, never
    // inside a two-byte character, so they can be dropped byte by byte.
    HighScoreEntry entry = PadScore(score);
    std::copy_if(nameGbk.begin(), nameGbk.end(), std::back_inserter(entry),
                 [](char c) { return c != '\r' && c != '\n'; });
    return entry;
}

HighScoreTable DefaultHighScores()
{
    constexpr std::array<int, HighScoreCount> scores{870, 640, 500, 320, 210, 170, 135, 100, 55, 20};
    HighScoreTable table;
    for (int place = 1; place <= HighScoreCount; ++place)
        table[place] = MakeEntry(scores[static_cast<size_t>(place - 1)], "Pellox");
    return table;
}

int FindRecordPlace(const HighScoreTable& table, std::string_view key)
{
    // string_view compares through char_traits<char>, which orders bytes as
    // unsigned char, and a text that is a prefix of another comes first.
    for (int place = 1; place <= HighScoreCount; ++place) {
        if (std::string_view(table[place]) < key)
            return place;
    }
    return 0;
}

void InsertRecord(HighScoreTable& table, int place, HighScoreEntry entry)
{
    HighScoreEntry& target = table[place];
    for (int p = HighScoreCount; p > place; --p)
        table[p] = std::move(table[p - 1]);
    target = std::move(entry);
}

} // namespace quorble
