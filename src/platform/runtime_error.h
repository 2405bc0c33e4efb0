#pragma once
#include <string_view>

namespace quorble {

// The checks every list access and every selector makes. A failed check is a
// programming error: it is reported and the program stops.
enum class RuntimeErrorCode {
    IndexPastEnd = 1,
    IndexBelowOne = 4,
    WrongType = 5,
    NoCaseMatched = 9,
};

// Prints "Quorble run-time error <code>: <what failed>" to stderr and ends
// the program with exit code 70 (an internal software error).
[[noreturn]] void ReportRuntimeError(RuntimeErrorCode code, std::string_view what);

constexpr int RuntimeErrorExitCode = 70;

// Every 1-based list of the game checks its index on each access: an index
// below 1 or past the last entry stops the program with a run-time error
// naming the list.
inline void CheckListIndex(int index, int count, std::string_view list)
{
    if (index < 1)
        ReportRuntimeError(RuntimeErrorCode::IndexBelowOne, list);
    if (index > count)
        ReportRuntimeError(RuntimeErrorCode::IndexPastEnd, list);
}

} // namespace quorble
