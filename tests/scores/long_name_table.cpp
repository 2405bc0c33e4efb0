/*
 * Builds seed-reproducible random names and a table of very long names for round-trip checks of
 * score files.
 */
#include "long_name_table.h"

#include "scores/score_text.h"

#include <random>

namespace quorble::test {

std::string RandomName(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string name;
    while (name.size() < size) {
        const char b = static_cast<char>(byte(random));
        // Skips an LF right after a CR, keeping any CR LF pair out of the name.
        if (!(b == '\n' && !name.empty() && name.back() == '\r'))
            name += b;
    }
    return name;
}

HighScoreTable LongNameTable()
{
    HighScoreTable table;
    for (int place = 1; place <= HighScoreCount; ++place)
        table[place] = PadScore(1000 - place) + RandomName(place == 1 ? 1024 * 1024 : 10 * 1024, place);
    return table;
}

} // namespace quorble::test
