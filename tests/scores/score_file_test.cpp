#include "scores/score_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/gbk.h"
#include "platform/user_text.h"
#include "scores/score_text.h"
#include "long_name_table.h"
#include "run_as.h"
#include "test_support.h"

namespace quorble {
namespace {

namespace fs = std::filesystem;

const std::string DefaultFile =
    "0000870Pellox\r\n0000640Pellox\r\n0000500Pellox\r\n0000320Pellox\r\n0000210Pellox\r\n"
    "0000170Pellox\r\n0000135Pellox\r\n0000100Pellox\r\n0000055Pellox\r\n0000020Pellox\r\n";

ByteVector Bytes(const std::string& text) { return ByteVector(text.begin(), text.end()); }

// A fresh directory for the score file, removed afterwards.
class ScoreFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quorble-scores-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = ScoreFilePath(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& content) { ASSERT_TRUE(WriteFileBytes(path, Bytes(content))); }
    std::string Read() const
    {
        const std::optional<ByteVector> bytes = ReadFileBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
    }
    int FilesInDir() const { return static_cast<int>(std::distance(fs::directory_iterator(dir), {})); }

    std::string dir;
    std::string path;
};

TEST_F(ScoreFile, FirstStartWritesTheDefaultsByteForByte)
{
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.path, dir + "/pellox.ini");
    EXPECT_EQ(loaded.table, DefaultHighScores());
    EXPECT_FALSE(loaded.warning);
    EXPECT_EQ(Read(), DefaultFile);
}

TEST_F(ScoreFile, EmptyFileCountsAsMissing)
{
    Write("");
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    EXPECT_FALSE(loaded.warning);
    EXPECT_EQ(Read(), DefaultFile);
}

TEST_F(ScoreFile, OnlyTheFirstTenOfTwelveLinesAreReadAndSaved)
{
    Write(DefaultFile + "0000010Eleven\r\n0000005Twelve\r\n");
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_EQ(Read(), DefaultFile);
}

TEST_F(ScoreFile, LastLineWithoutLineEndReadsTheSameAndGetsItOnSave)
{
    Write(DefaultFile.substr(0, DefaultFile.size() - 2));
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_EQ(Read(), DefaultFile);
}

TEST_F(ScoreFile, FewerThanTenLinesLeavePlacesWithNoTextThatAreSavedAsEmptyLines)
{
    Write("0000900Ann\r\n0000300Bob\r\n");
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table[2], "0000300Bob");
    for (int place = 3; place <= HighScoreCount; ++place) {
        EXPECT_EQ(EntryName(loaded.table[place]), "");
        EXPECT_EQ(EntryScore(loaded.table[place]), 0);
    }
    EXPECT_EQ(FindRecordPlace(loaded.table, PadScore(0)), 3);
    EXPECT_EQ(Read(), "0000900Ann\r\n0000300Bob\r\n") << "reading alone never rewrites the file";

    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_EQ(Read(), "0000900Ann\r\n0000300Bob\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(ScoreFile, NamesOfTwoByteCharactersAndInvalidBytesComeBackUnchanged)
{
    const std::string twoCharacters = "\xC5\xE5\xC0\xFB";
    const std::string invalid = "\xFF\x80\x81";
    std::string content = "0000870" + twoCharacters + "\r\n0000640" + invalid + "\r\n";
    for (int place = 3; place <= HighScoreCount; ++place)
        content += "0000001x\r\n";
    Write(content);

    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(EntryName(loaded.table[1]), twoCharacters);
    EXPECT_EQ(EntryName(loaded.table[2]), invalid);
    EXPECT_NE(GbkToUtf8(EntryName(loaded.table[2])).find("\xEF\xBF\xBD"), std::string::npos);

    fs::remove(path);
    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_EQ(Read(), content);
}

TEST_F(ScoreFile, NamesOfAnyLengthComeBackByteForByte)
{
    const HighScoreTable table = test::LongNameTable();
    ASSERT_TRUE(SaveHighScores(table, path).saved);
    const std::string saved = Read();

    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_TRUE(loaded.table == table) << "a name came back changed";
    fs::remove(path);
    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_TRUE(Read() == saved) << "the file came back changed";
}

TEST_F(ScoreFile, TypedNameWithLineBreaksAndUnencodableCharactersKeepsTenLines)
{
    HighScoreTable table = DefaultHighScores();
    InsertRecord(table, 1, MakeEntry(900, Utf8ToGbk("A\xF0\x9F\x98\x80" "B\r\nC")));
    ASSERT_TRUE(SaveHighScores(table, path).saved);
    EXPECT_EQ(Read().substr(0, 13), "0000900A?BC\r\n");
    EXPECT_EQ(LoadHighScores(dir).table, table);
}

TEST_F(ScoreFile, ExistingFileThatCannotBeReadIsNeverOverwrittenAtStartUp)
{
    fs::create_directory(path);
    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    ASSERT_TRUE(loaded.warning);
    EXPECT_NE(loaded.warning->find(path), std::string::npos) << *loaded.warning;
    EXPECT_TRUE(loaded.keepFile);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(ScoreFile, FailedSaveSaysWhyAndLeavesNothingBehind)
{
    fs::create_directory(path);
    const SaveOutcome outcome = SaveHighScores(DefaultHighScores(), path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.reason.find(path), std::string::npos) << outcome.reason;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FilesInDir(), 1) << "no temporary file is left beside it";
}

// A player who keeps the hall of fame frozen with chmod a-w: a record is
// not saved and the player is told why. Root may write any file, so under
// root the save runs as a made-up player who owns the folder and the file.
TEST_F(ScoreFile, FileThePlayerMayNotWriteIsKeptAndTheSaveSaysWhy)
{
    const test::User player{4242, 4343, {}};
    Write(DefaultFile);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.c_str(), player.uid, player.gid), 0);
        ASSERT_EQ(::chown(path.c_str(), player.uid, player.gid), 0);
    }
    HighScoreTable table = DefaultHighScores();
    InsertRecord(table, 1, MakeEntry(900, "Ann"));

    EXPECT_TRUE(test::RunWithoutRoot(player, [&] {
        const SaveOutcome outcome = SaveHighScores(table, path);
        const bool refused = !outcome.saved && outcome.reason == "The hall of fame could not be saved (cannot replace " +
                                                                      path + ": it is read-only for this user).";
        if (!refused)
            std::fprintf(stderr, "saved: %d, reason: %s\n", outcome.saved, outcome.reason.c_str());
        return refused;
    }));
    EXPECT_EQ(Read(), DefaultFile);
    EXPECT_EQ(FilesInDir(), 1) << "no temporary file is left beside it";
}

TEST_F(ScoreFile, DefaultsThatCannotBeWrittenAreStillUsedAndTheReasonIsReturned)
{
    const LoadedHighScores loaded = LoadHighScores(dir + "/missing");
    EXPECT_EQ(loaded.table, DefaultHighScores());
    ASSERT_TRUE(loaded.warning);
    EXPECT_NE(loaded.warning->find("missing/pellox.ini"), std::string::npos) << *loaded.warning;
}

// A player who keeps the file in a synced folder puts a link in its place:
// the link stays, and the file it names is read, or created with the
// defaults when it does not exist yet, and then saved.
class ScoreFileLink : public ScoreFile, public testing::WithParamInterface<bool> {};

TEST_P(ScoreFileLink, IsReadAndSavedThroughTheLink)
{
    const bool targetExists = GetParam();
    const fs::path target = fs::path(dir) / "synced" / "pellox.ini";
    fs::create_directory(target.parent_path());
    if (targetExists) {
        ASSERT_TRUE(WriteFileBytes(target.string(), Bytes(DefaultFile)));
    }
    fs::create_symlink("synced/pellox.ini", path);

    LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_FALSE(loaded.warning);
    EXPECT_FALSE(loaded.keepFile);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Read(), DefaultFile);

    InsertRecord(loaded.table, 1, MakeEntry(900, "Ann"));
    ASSERT_TRUE(SaveHighScores(loaded.table, path).saved);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), "synced/pellox.ini");
    EXPECT_EQ(Read().substr(0, 12), "0000900Ann\r\n");
    EXPECT_EQ(LoadHighScores(dir).table, loaded.table);
}

INSTANTIATE_TEST_SUITE_P(ScoreFile, ScoreFileLink, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "TargetExists" : "DanglingLink"; });

// The programs kept in a sticky folder that every user may write to (as
// /tmp): a link that another user planted there as the score file is not
// followed, as the kernel's rule for such folders has it. So the player's
// own file that it points at is neither read as the hall of fame nor
// written over, at start-up or at a record: the defaults are used and one
// line names the link's owner. The player's own links and those of the
// folder's owner are followed as anywhere else. Root sets up; a made-up
// player plays.
struct StickyLinkCase {
    const char* what;
    uid_t linkOwner;
    std::optional<std::string> target; // the player's file that the link names; nothing: none
    bool followed;
};

constexpr uid_t Root = 0;
constexpr uid_t Planter = 4646;
const test::User Player{4242, 4343, {}};

class StickyFolderLink : public ScoreFile, public testing::WithParamInterface<StickyLinkCase> {};

TEST_P(StickyFolderLink, IsFollowedOnlyWhenThePlayerOrTheFolderOwnerMadeIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant a link of another user";
    const StickyLinkCase& c = GetParam();
    const fs::path shared = fs::path(dir) / "shared";
    const fs::path home = fs::path(dir) / "home";
    const std::string link = ScoreFilePath(shared.string());
    const std::string target = (home / "notes.txt").string();
    fs::create_directory(shared);
    fs::create_directory(home);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(home.c_str(), Player.uid, Player.gid), 0);
    if (c.target) {
        std::ofstream(target, std::ios::binary) << *c.target;
        ASSERT_EQ(::chown(target.c_str(), Player.uid, Player.gid), 0);
    }
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    EXPECT_TRUE(test::RunAs(Player, [&] {
        LoadedHighScores loaded = LoadHighScores(shared.string());
        const std::string warning = loaded.warning.value_or("");
        HighScoreTable table = loaded.table;
        InsertRecord(table, 1, MakeEntry(900, "Ann"));
        const SaveOutcome outcome = SaveHighScores(table, link);
        const bool asExpected =
            c.followed ? !loaded.warning && !loaded.keepFile && outcome.saved
                       : loaded.keepFile && loaded.table == DefaultHighScores() && !outcome.saved &&
                             warning.find('\n') == std::string::npos &&
                             warning.find(link + ": it belongs to someone else (" + UserText(Planter) + ")") !=
                                 std::string::npos;
        if (!asExpected)
            std::fprintf(stderr, "keepFile: %d, warning: %s\nsaved: %d, reason: %s\n", loaded.keepFile,
                         warning.c_str(), outcome.saved, outcome.reason.c_str());
        return asExpected;
    }));

    EXPECT_TRUE(fs::is_symlink(link));
    const std::optional<ByteVector> after = ReadFileBytes(target);
    if (c.followed) {
        ASSERT_TRUE(after);
        EXPECT_EQ(std::string(after->begin(), after->end()).substr(0, 12), "0000900Ann\r\n");
    } else if (c.target) {
        EXPECT_TRUE(after == Bytes(*c.target)) << "the player's file was changed";
    } else {
        EXPECT_FALSE(fs::exists(target)) << "a file was made where the link leads";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScoreFile, StickyFolderLink,
    testing::Values(StickyLinkCase{"another user's link to the player's empty file", Planter, "", false},
                    StickyLinkCase{"another user's link to the player's notes", Planter, "my notes\n", false},
                    StickyLinkCase{"another user's link that leads nowhere", Planter, std::nullopt, false},
                    StickyLinkCase{"the player's own link", Player.uid, DefaultFile, true},
                    StickyLinkCase{"the player's own link that leads nowhere", Player.uid, std::nullopt, true},
                    StickyLinkCase{"the folder owner's link", Root, DefaultFile, true}),
    [](const auto& info) { return test::TestName(info.param.what); });

TEST_F(ScoreFile, StartUpRemovesTheTemporaryOfAKilledSaveAndNothingElse)
{
    Write(DefaultFile);
    const fs::path leftover = fs::path(dir) / ".pellox.ini.quorble-save-Ab12Cd";
    const fs::path foreign = fs::path(dir) / "pellox.ini.bak";
    std::ofstream(leftover) << "0000900Ann\r\n";
    std::ofstream(foreign) << "kept";

    const LoadedHighScores loaded = LoadHighScores(dir);
    EXPECT_EQ(loaded.table, DefaultHighScores());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_EQ(Read(), DefaultFile);
}

// Start-up reads the ten lines and not what follows them, however large the
// file: a huge file whose ten lines come early reads as usual, and one whose
// ten lines take more than the bound counts as unreadable, after reading no
// more than the bound. Sparse files make the huge sizes cost no disk.
struct SizeCase {
    const char* what;
    std::size_t tableBytes; // ten lines at the start that take this many bytes; 0: none
    std::uintmax_t size;    // the whole file's
    bool refused;
};

class ScoreFileSize : public ScoreFile, public testing::WithParamInterface<SizeCase> {};

// Ten lines that take `bytes` in all, the first one made as long as that needs.
std::string TenLinesOf(std::size_t bytes)
{
    const std::string later = "0000100Ann\r\n";
    const std::size_t firstName = bytes - 9 * later.size() - std::string("0000900\r\n").size();
    std::string lines = "0000900" + std::string(firstName, 'x') + "\r\n";
    for (int place = 2; place <= HighScoreCount; ++place)
        lines += later;
    return lines;
}

// What this process has read so far, as the kernel counts it; nothing where
// the kernel does not say.
std::optional<std::uintmax_t> BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uintmax_t value;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

TEST_P(ScoreFileSize, StartUpReadsTheTenLinesAndNoMore)
{
    const SizeCase& c = GetParam();
    const std::string table = c.tableBytes ? TenLinesOf(c.tableBytes) : "";
    std::ofstream(path, std::ios::binary) << table;
    fs::resize_file(path, c.size);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const std::optional<std::uintmax_t> readBefore = BytesReadSoFar();
    const LoadedHighScores loaded = LoadHighScores(dir);
    const std::optional<std::uintmax_t> readAfter = BytesReadSoFar();

    if (c.refused) {
        EXPECT_TRUE(loaded.keepFile);
        EXPECT_EQ(loaded.table, DefaultHighScores());
        ASSERT_TRUE(loaded.warning);
        EXPECT_NE(loaded.warning->find(path + ": its first 10 lines take more than 16 MiB"), std::string::npos)
            << *loaded.warning;
    } else {
        EXPECT_FALSE(loaded.keepFile);
        EXPECT_FALSE(loaded.warning) << *loaded.warning;
        EXPECT_TRUE(ScoreFileBytes(loaded.table) == Bytes(table)) << "the ten lines came back changed";
    }
    if (readBefore && readAfter) {
        EXPECT_LE(*readAfter - *readBefore, (c.refused ? ScoreFileMaxBytes : table.size()) + FileReadBlock);
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(static_cast<std::uintmax_t>(after.st_size), c.size);
    EXPECT_EQ(FilesInDir(), 1);
}

constexpr std::uintmax_t GiB = 1024 * 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    ScoreFile, ScoreFileSize,
    testing::Values(SizeCase{"gibibyte of nothing", 0, GiB, true},
                    SizeCase{"table then a gibibyte of nothing", 200, GiB, false},
                    SizeCase{"ten lines of the whole bound then a gibibyte", ScoreFileMaxBytes, GiB, false},
                    SizeCase{"ten lines a byte over the bound", ScoreFileMaxBytes + 1, ScoreFileMaxBytes + 1, true}),
    [](const auto& info) { return test::TestName(info.param.what); });

// A named pipe, socket or device in the file's place is an unreadable score
// file: the defaults are used, nothing is written and the player is told.
// A pipe with no writer would hang a plain open, so start-up runs in a child
// that an alarm ends if it ever hangs.
struct OddScoreFile {
    const char* what;
    void (*make)(const std::string& path);
    const char* kind;
};

class ScoreFileOdd : public ScoreFile, public testing::WithParamInterface<OddScoreFile> {};

TEST_P(ScoreFileOdd, IsNeverReadNorOverwrittenAndThePlayerIsTold)
{
    const OddScoreFile& c = GetParam();
    c.make(path);
    const bool wasLink = fs::is_symlink(path);
    EXPECT_EXIT(
        {
            ::alarm(10);
            const LoadedHighScores loaded = LoadHighScores(dir);
            std::fprintf(stderr, "%s\n", loaded.warning.value_or("no warning").c_str());
            std::exit(loaded.keepFile && loaded.table == DefaultHighScores() ? 0 : 1);
        },
        testing::ExitedWithCode(0), std::string("cannot read .*pellox.ini: it is ") + c.kind);
    EXPECT_EQ(fs::is_symlink(path), wasLink);
    EXPECT_FALSE(fs::is_regular_file(path));
    EXPECT_EQ(FilesInDir(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ScoreFile, ScoreFileOdd,
    testing::Values(OddScoreFile{"named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "a named pipe"},
                    OddScoreFile{"link to a device",
                                 [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "a device"}),
    [](const auto& info) { return test::TestName(info.param.what); });

} // namespace
} // namespace quorble
