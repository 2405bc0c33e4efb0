/*
 * Formats a failed check as one stderr line, e.g. code 4 on "balls" gives "Quorble run-time error
 * 4 (index below 1): balls", then exits with code 70.
 */
#include "runtime_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorble {

namespace {
const char* Meaning(RuntimeErrorCode code)
{
    switch (code) {
    case RuntimeErrorCode::IndexPastEnd: return "index past the end of a list";
    case RuntimeErrorCode::IndexBelowOne: return "index below 1";
    case RuntimeErrorCode::WrongType: return "value of the wrong type";
    case RuntimeErrorCode::NoCaseMatched: return "no case matched";
    }
    // Reached for any value outside the named enumerators.
    return "unknown check";
}
} // namespace

void ReportRuntimeError(RuntimeErrorCode code, std::string_view what)
{
    std::string report = "Quorble run-time error " + std::to_string(static_cast<int>(code)) + " (" +
                         Meaning(code) + "): " + std::string(what) + "\n";
    std::fputs(report.c_str(), stderr);
    std::fflush(stderr);
    // _Exit runs no exit handlers or destructors, hence the explicit flush first.
    std::_Exit(RuntimeErrorExitCode);
}

} // namespace quorble
