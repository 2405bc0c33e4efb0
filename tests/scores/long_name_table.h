#pragma once
#include "scores/high_score_table.h"

#include <cstddef>
#include <string>

namespace quorble::test {

// Random bytes from a fixed seed with no CR LF among them (a lone CR or LF
// may stand in a name read from a damaged score file).
std::string RandomName(std::size_t size, unsigned seed);

// A table as a damaged score file can hold it: a best name of 1 MB and nine
// names of 10 KB, all random bytes, scores 999 down to 990.
HighScoreTable LongNameTable();

} // namespace quorble::test
