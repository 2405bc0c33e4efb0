// Any bytes read as a score file. The last three bytes of an input choose
// the score of a finished game and the sixteen bytes before them its name;
// everything before the score is the file.
//
// Properties: the table read from any file saves as exactly ten CR LF lines;
// that saved file reads back as the same table and saves again byte for
// byte; a file already in that form is saved unchanged; the place a score
// enters is the first one ranking below it, and a record moves the places
// below it down by one; in an ordered table a record stands below every
// entry of equal or better score and above every worse one.
#include "fuzz_check.h"
#include "scores/high_score_table.h"
#include "scores/score_file.h"
#include "scores/score_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorble {
namespace {

constexpr size_t ScoreBytes = 3;
constexpr size_t NameBytes = 16;

size_t CountLineEnds(const ByteVector& bytes)
{
    size_t count = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        count += bytes[i] == '\r' && bytes[i + 1] == '\n';
    return count;
}

bool IsSavedForm(const ByteVector& bytes)
{
    return bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes.back() == '\n' &&
           CountLineEnds(bytes) == HighScoreCount;
}

bool StartsWithScoreDigits(const HighScoreEntry& entry)
{
    return entry.size() >= ScoreDigits &&
           std::all_of(entry.begin(), entry.begin() + ScoreDigits, [](char c) { return c >= '0' && c <= '9'; });
}

// Bytes as unsigned values, a text that ends first ranking lower: the order
// the hall of fame keeps.
bool RanksBelow(std::string_view entry, std::string_view key) { return entry < key; }

void CheckSaveAndReload(const ByteVector& file)
{
    const HighScoreTable table = ParseScoreFile(file);
    const ByteVector saved = ScoreFileBytes(table);
    FUZZ_CHECK(IsSavedForm(saved));
    FUZZ_CHECK(ParseScoreFile(saved) == table);
    FUZZ_CHECK(ScoreFileBytes(ParseScoreFile(saved)) == saved);
    if (IsSavedForm(file))
        FUZZ_CHECK(saved == file);
}

void CheckEntryOfGame(int score, std::string_view name)
{
    const HighScoreEntry entry = MakeEntry(score, name);
    std::string expectedName(name);
    std::erase_if(expectedName, [](char c) { return c == '\r' || c == '\n'; });
    FUZZ_CHECK(EntryName(entry) == expectedName);
    FUZZ_CHECK(EntryScore(entry) == std::clamp(score, 0, MaxScore));
}

// The place of key and what a record put there does to the table.
int CheckRecordPlace(const HighScoreTable& table, const std::string& key, const HighScoreEntry& entry)
{
    const int place = FindRecordPlace(table, key);
    FUZZ_CHECK(place >= 0 && place <= HighScoreCount);
    const int firstBelow = place == 0 ? HighScoreCount + 1 : place;
    for (int p = 1; p < firstBelow; ++p)
        FUZZ_CHECK(!RanksBelow(table[p], key));
    if (place == 0)
        return 0;
    FUZZ_CHECK(RanksBelow(table[place], key));

    HighScoreTable after = table;
    InsertRecord(after, place, entry);
    for (int p = 1; p < place; ++p)
        FUZZ_CHECK(after[p] == table[p]);
    FUZZ_CHECK(after[place] == entry);
    for (int p = place + 1; p <= HighScoreCount; ++p)
        FUZZ_CHECK(after[p] == table[p - 1]);
    FUZZ_CHECK(IsSavedForm(ScoreFileBytes(after)));
    return place;
}

// The same table with its places in the hall of fame's order.
HighScoreTable Ordered(const HighScoreTable& table)
{
    std::vector<HighScoreEntry> entries;
    for (int p = 1; p <= HighScoreCount; ++p)
        entries.push_back(table[p]);
    std::stable_sort(entries.begin(), entries.end(), std::greater<std::string_view>());
    HighScoreTable ordered;
    for (int p = 1; p <= HighScoreCount; ++p)
        ordered[p] = entries[static_cast<size_t>(p - 1)];
    return ordered;
}

// A record in an ordered table: entries of equal or better score stay above
// it, worse ones go below it.
void CheckRankingByScore(const HighScoreTable& ordered, int score, const HighScoreEntry& entry)
{
    const int place = CheckRecordPlace(ordered, PadScore(score), entry);
    if (place == 0)
        return;
    HighScoreTable after = ordered;
    InsertRecord(after, place, entry);
    const int kept = std::clamp(score, 0, MaxScore);
    for (int p = 1; p <= HighScoreCount; ++p) {
        if (p == place || !StartsWithScoreDigits(after[p]))
            continue;
        if (p < place)
            FUZZ_CHECK(EntryScore(after[p]) >= kept);
        else
            FUZZ_CHECK(EntryScore(after[p]) < kept);
    }
}

} // namespace
} // namespace quorble

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorble;
    int score = 0;
    if (size >= ScoreBytes) {
        size -= ScoreBytes;
        const uint32_t raw = data[size] | data[size + 1] << 8 | data[size + 2] << 16;
        // -1 .. MaxScore + 1: the ends just outside the range are kept too.
        score = static_cast<int>(raw % (MaxScore + 3)) - 1;
    }
    const ByteVector file(data, data + size);
    const size_t nameSize = std::min(size, NameBytes);
    const std::string name(reinterpret_cast<const char*>(data + size - nameSize), nameSize);

    CheckSaveAndReload(file);
    CheckEntryOfGame(score, name);
    const HighScoreTable table = ParseScoreFile(file);
    const HighScoreEntry entry = MakeEntry(score, name);
    CheckRecordPlace(table, PadScore(score), entry);
    CheckRankingByScore(Ordered(table), score, entry);
    return 0;
}
