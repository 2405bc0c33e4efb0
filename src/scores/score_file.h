#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "high_score_table.h"
#include "platform/files.h"

namespace quorble {

// The score file sits in the program's directory, shared by both editions.
// It holds exactly ten GBK lines, place 1 first, each line an entry ended by
// CR LF, and nothing else. Bytes are kept as read: an entry that is not
// valid GBK is saved back unchanged.
inline constexpr std::string_view ScoreFileName = "pellox.ini";

std::string ScoreFilePath(const std::string& dir);

// The most that the ten lines may take when the file is read: far above ten
// very long names, yet a bound on what a damaged or foreign file in its
// place costs the start-up in time and memory.
inline constexpr std::size_t ScoreFileMaxBytes = 16 * 1024 * 1024;

// The file's bytes for a table: its ten entries, each followed by CR LF.
ByteVector ScoreFileBytes(const HighScoreTable& table);

// The table held in a file's bytes: its first ten CR LF separated lines,
// taken as they are; places beyond the last line stay empty. A missing
// CR LF after the last line does not matter.
HighScoreTable ParseScoreFile(const ByteVector& bytes);

struct LoadedHighScores {
    std::string path;
    HighScoreTable table;
    // Set when the hall of fame could not be read or created, with the
    // reason, for the caller to pass on (the game prints it on stderr).
    std::optional<std::string> warning;
    // The file exists but could not be read: its content is unknown, so
    // nothing may be written over it in this run.
    bool keepFile = false;
};

// Reads the score file in dir, once at start-up: only its first ten lines,
// whatever follows them. A missing or empty file gets the defaults, which
// are written at once. A file that exists but cannot be read (a directory,
// named pipe or device in its place included, or one whose ten lines take
// more than ScoreFileMaxBytes) is never overwritten here: the defaults are
// used in memory and the warning says why. So is a symbolic link that is
// not followed (see FollowLinks: another user's link in a sticky folder
// that every user may write to), even one that leads nowhere; the warning
// names its owner. Temporaries that a killed save left beside the file are
// removed first.
LoadedHighScores LoadHighScores(const std::string& dir);

struct SaveOutcome {
    bool saved;
    std::string reason; // why the save failed; empty when it succeeded
};

// Replaces the file at path with the table (WriteFileBytes). The old file
// is replaced in one step or not at all, and a failed save leaves it as it
// was; only where the player may write the file but not create a file
// beside it or rename one over it is it rewritten in place, and then a save
// killed in the middle leaves it torn. A symbolic link at path stays a
// link, and the file it names is replaced (or created), unless it is a
// link that is not followed; the file keeps its mode, owner and group, and
// a file that the player may not write is not replaced.
SaveOutcome SaveHighScores(const HighScoreTable& table, const std::string& path);

} // namespace quorble
