#include "score_file.h"

namespace quorble {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// A score file that cannot be read: the defaults stay in memory, the file
// is left as it is, and the player is told why.
void KeepUnreadable(LoadedHighScores& loaded, const std::string& error)
{
    loaded.warning =
        "The hall of fame could not be read (" + error + "); the default table is used and the file is left as it is.";
    loaded.keepFile = true;
}

} // namespace

std::string ScoreFilePath(const std::string& dir)
{
    return dir + "/" + std::string(ScoreFileName);
}

ByteVector ScoreFileBytes(const HighScoreTable& table)
{
    ByteVector bytes;
    for (int place = 1; place <= HighScoreCount; ++place) {
        bytes.insert(bytes.end(), table[place].begin(), table[place].end());
        bytes.insert(bytes.end(), LineEnd.begin(), LineEnd.end());
    }
    return bytes;
}

HighScoreTable ParseScoreFile(const ByteVector& bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    HighScoreTable table;
    size_t lineStart = 0;
    for (int place = 1; place <= HighScoreCount && lineStart < text.size(); ++place) {
        size_t lineEnd = text.find(LineEnd, lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        table[place] = std::string(text.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + LineEnd.size();
    }
    return table;
}

LoadedHighScores LoadHighScores(const std::string& dir)
{
    LoadedHighScores loaded{ScoreFilePath(dir), DefaultHighScores(), std::nullopt};
    std::string error;
    // A link that is not followed is unreadable even where it leads nowhere:
    // the defaults must not be created at its end either.
    if (!FollowLinks(loaded.path, &error)) {
        KeepUnreadable(loaded, error);
        return loaded;
    }
    RemoveSaveLeftovers(loaded.path);
    if (FileExists(loaded.path)) {
        const std::optional<ByteVector> bytes =
            ReadLeadingLines(loaded.path, {LineEnd, HighScoreCount, ScoreFileMaxBytes}, &error);
        if (!bytes) {
            KeepUnreadable(loaded, error);
            return loaded;
        }
        if (!bytes->empty()) {
            loaded.table = ParseScoreFile(*bytes);
            return loaded;
        }
    }
    const SaveOutcome outcome = SaveHighScores(loaded.table, loaded.path);
    if (!outcome.saved)
        loaded.warning = outcome.reason;
    return loaded;
}

SaveOutcome SaveHighScores(const HighScoreTable& table, const std::string& path)
{
    std::string error;
    if (WriteFileBytes(path, ScoreFileBytes(table), &error))
        return {true, {}};
    return {false, "The hall of fame could not be saved (" + error + ")."};
}

} // namespace quorble
