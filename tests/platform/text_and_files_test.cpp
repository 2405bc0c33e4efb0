#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/user_text.h"
#include "run_as.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <regex>
#include <sched.h>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorble {
namespace {

namespace fs = std::filesystem;

// "Velmora品牌": 品 is C6 B7 and 牌 is C5 C6 in GBK.
const std::string NameUtf8 = "Velmora\xE5\x93\x81\xE7\x89\x8C";
const std::string NameGbk = "Velmora\xC6\xB7\xC5\xC6";
const std::string Replacement = "\xEF\xBF\xBD"; // U+FFFD

TEST(Gbk, TwoByteCharactersRoundTrip)
{
    EXPECT_EQ(Utf8ToGbk(NameUtf8), NameGbk);
    EXPECT_EQ(GbkToUtf8(NameGbk), NameUtf8);
}

struct Conversion {
    const char* what;
    std::string input;
    std::string expected;
    bool toGbk;
};

class GbkConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(GbkConversion, ReplacesWhatItCannotConvertAndGoesOn)
{
    const Conversion& c = GetParam();
    EXPECT_EQ(c.toGbk ? Utf8ToGbk(c.input) : GbkToUtf8(c.input), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Gbk, GbkConversion,
    ::testing::Values(
        Conversion{"byte that starts no GBK character", "A\xFF" "B", "A" + Replacement + "B", false},
        Conversion{"lead byte cut off at the end", "AB\xC6", "AB" + Replacement, false},
        Conversion{"lead byte before a character", "\xC6\xB7\xC5", "\xE5\x93\x81" + Replacement, false},
        Conversion{"character GBK lacks", "a\xF0\x9F\x98\x80" "b", "a?b", true},
        Conversion{"malformed UTF-8", "a\xC3" "b", "a?b", true},
        Conversion{"truncated UTF-8 at the end", "ab\xE5\x93", "ab?", true},
        // Characters that an encoder might drop without a word instead of
        // reporting them: each must become "?" like any other.
        Conversion{"tag character between letters", "a\xF3\xA0\x81\x81" "b", "a?b", true},
        Conversion{"first and last tag characters", "\xF3\xA0\x80\x80\xF3\xA0\x81\xBF", "??", true},
        Conversion{"flag made of tag characters", "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2"
                   "\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF!", "???????" "!", true},
        Conversion{"tag character after cut-off UTF-8", "\xE5\x93\xF3\xA0\x80\x81" "\xE5\x93\x81",
                   "??\xC6\xB7", true},
        Conversion{"byte order mark", "a\xEF\xBB\xBF" "b", "a?b", true},
        Conversion{"zero width space", "a\xE2\x80\x8B" "b", "a?b", true},
        Conversion{"variation selector 16", "a\xEF\xB8\x8F" "b", "a?b", true},
        Conversion{"variation selector 17", "a\xF3\xA0\x84\x80" "b", "a?b", true}),
    [](const auto& info) { return test::TestName(info.param.what); });

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorble-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "pellox.ini").string();
    }
    void TearDown() override
    {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string Content() const
    {
        auto bytes = ReadFileBytes(path_);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
    }
    static ByteVector Bytes(const std::string& text) { return ByteVector(text.begin(), text.end()); }
    // Files in the directory other than the score file: leftovers of a write.
    int Strays() const
    {
        int strays = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            strays += entry.path() != path_;
        return strays;
    }

    // A folder in the test's own that other users may reach, for a file
    // that they share.
    fs::path MakeSharedFolder() const
    {
        fs::create_directory(dir_ / "shared");
        fs::permissions(dir_, fs::perms(0755));
        return dir_ / "shared";
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(Files, WriteReplacesTheWholeContent)
{
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("a much longer first content\r\n")));
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("short\r\n")));
    EXPECT_EQ(Content(), "short\r\n");
    EXPECT_EQ(Strays(), 0);
}

TEST_F(Files, WriteIntoAnUnwritableDirectoryFailsAndLeavesTheOldFile)
{
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("old\r\n")));
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // Permissions do not bind root, so the write runs in a child that is
    // not root.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                std::exit(2);
            std::string error;
            bool written = WriteFileBytes(path_, Bytes("new\r\n"), &error);
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "cannot create");
    EXPECT_EQ(Content(), "old\r\n");
}

TEST_F(Files, WriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary)
{
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("old\r\n")));
    // The file size limit binds root as well: the write stops after 4 bytes.
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    std::string error;
    bool written = WriteFileBytes(path_, ByteVector(1000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Content(), "old\r\n");
    EXPECT_EQ(Strays(), 0);
}

mode_t ModeOf(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A player who keeps the score file in a synced folder puts a link in its
// place. The link is kept and the file it names gets the new content (and is
// created when it does not exist yet).
struct LinkCase {
    const char* what;
    std::string link; // what the link in the file's place says; empty: the target's absolute path
    std::string hop;  // what a link "hop" beside it says, for a link to a link; empty: none
    bool targetExists;
};

class FileLinks : public Files, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(FileLinks, WriteGoesThroughTheLinkAndKeepsIt)
{
    const LinkCase& c = GetParam();
    const fs::path synced = dir_ / "synced";
    const std::string target = (synced / "pellox.ini").string();
    fs::create_directory(synced);
    if (c.targetExists) {
        ASSERT_TRUE(WriteFileBytes(target, Bytes("old\r\n")));
        ::chmod(target.c_str(), 0640);
    }
    if (!c.hop.empty())
        fs::create_symlink(c.hop, dir_ / "hop");
    const std::string link = c.link.empty() ? target : c.link;
    fs::create_symlink(link, path_);

    ASSERT_TRUE(WriteFileBytes(path_, Bytes("new\r\n")));

    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_).string(), link);
    EXPECT_EQ(Content(), "new\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    if (c.targetExists) {
        EXPECT_EQ(ModeOf(target) & 07777, 0640u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 1) << "no temporary is left at the target";
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileLinks,
    ::testing::Values(LinkCase{"absolute link", "", "", true},
                      LinkCase{"relative link", "synced/pellox.ini", "", true},
                      LinkCase{"link to a link", "hop", "synced/pellox.ini", true},
                      LinkCase{"dangling absolute link", "", "", false},
                      LinkCase{"dangling relative link", "synced/pellox.ini", "", false},
                      LinkCase{"dangling link to a link", "hop", "synced/pellox.ini", false}),
    [](const auto& info) { return test::TestName(info.param.what); });

// An existing file keeps its permission bits, whatever the umask; a new one
// gets 0666 less the umask, like any file a program creates.
struct ModeCase {
    const char* what;
    std::optional<mode_t> existing;
    mode_t umask;
    mode_t expected;
};

class FileModes : public Files, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FileModes, WriteKeepsTheModeOrFollowsTheUmask)
{
    const ModeCase& c = GetParam();
    if (c.existing) {
        ASSERT_TRUE(WriteFileBytes(path_, Bytes("old\r\n")));
        ASSERT_EQ(::chmod(path_.c_str(), *c.existing), 0);
    }
    const mode_t saved = ::umask(c.umask);
    const bool written = WriteFileBytes(path_, Bytes("new\r\n"));
    ::umask(saved);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(path_) & 07777, c.expected) << std::oct << (ModeOf(path_) & 07777);
    EXPECT_EQ(Content(), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileModes,
    ::testing::Values(ModeCase{"private file stays private", 0600, 022, 0600},
                      ModeCase{"group writable file keeps what the umask would take", 0664, 022, 0664},
                      ModeCase{"file all may read keeps that under umask 077", 0644, 077, 0644},
                      ModeCase{"new file under umask 022", std::nullopt, 022, 0644},
                      ModeCase{"new file under umask 077", std::nullopt, 077, 0600},
                      ModeCase{"new file under umask 002", std::nullopt, 002, 0664}),
    [](const auto& info) { return test::TestName(info.param.what); });

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Made-up users and groups: the player whose file it is, and someone else
// who saves it.
constexpr uid_t Player = 4242;
constexpr gid_t PlayerGroup = 4343;
const test::User Saver{4545, 4546, {}};

// Root saving a player's file gives the new file to the player again, so
// the player can still read and write it afterwards.
struct OwnerCase {
    const char* what;
    mode_t mode;
    bool throughLink;
};

class FileOwners : public Files, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(FileOwners, RootsSaveKeepsThePlayersOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file by another user";
    const OwnerCase& c = GetParam();
    const std::string real = c.throughLink ? (dir_ / "synced.ini").string() : path_;
    ASSERT_TRUE(WriteFileBytes(real, Bytes("old\r\n")));
    ASSERT_EQ(::chown(real.c_str(), Player, PlayerGroup), 0);
    ASSERT_EQ(::chmod(real.c_str(), c.mode), 0);
    if (c.throughLink)
        fs::create_symlink("synced.ini", path_);

    ASSERT_TRUE(WriteFileBytes(path_, Bytes("new\r\n")));

    const struct stat st = StatOf(real);
    EXPECT_EQ(st.st_uid, Player);
    EXPECT_EQ(st.st_gid, PlayerGroup);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(Content(), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileOwners,
    ::testing::Values(OwnerCase{"private file", 0600, false}, OwnerCase{"group readable file", 0640, false},
                      OwnerCase{"group writable file", 0664, false}, OwnerCase{"file all may read", 0644, false},
                      OwnerCase{"private file behind a link", 0600, true}),
    [](const auto& info) { return test::TestName(info.param.what); });

// Someone who is neither root nor the owner saves a file in a shared
// folder: the file keeps its mode, and its group where the saver is a
// member of it. Its owner becomes the saver, since only root may give a
// file away.
struct GroupCase {
    const char* what;
    std::vector<gid_t> saverGroups;
    mode_t fileMode;
    mode_t folderMode;
    gid_t group; // the group the file has afterwards
};

class GroupSaves : public Files, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSaves, KeepTheModeAndTheGroupWhereTheSaverIsAMember)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file by another user";
    const GroupCase& c = GetParam();
    const fs::path shared = MakeSharedFolder();
    const std::string file = (shared / "pellox.ini").string();
    ASSERT_EQ(::chown(shared.c_str(), Player, PlayerGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_TRUE(WriteFileBytes(file, Bytes("old\r\n")));
    ASSERT_EQ(::chown(file.c_str(), Player, PlayerGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);

    const test::User saver{Saver.uid, Saver.gid, c.saverGroups};
    EXPECT_TRUE(test::RunAs(saver, [&] {
        std::string error;
        const bool written = WriteFileBytes(file, Bytes("new\r\n"), &error);
        if (!written)
            std::fprintf(stderr, "%s\n", error.c_str());
        return written;
    }));

    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, saver.uid);
    EXPECT_EQ(st.st_gid, c.group);
    EXPECT_EQ(st.st_mode & 07777, c.fileMode) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(ReadFileBytes(file), Bytes("new\r\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1) << "no temporary is left";
}

INSTANTIATE_TEST_SUITE_P(
    Files, GroupSaves,
    ::testing::Values(GroupCase{"member of the file's group", {PlayerGroup}, 0660, 0775, PlayerGroup},
                      GroupCase{"saver outside the file's group", {}, 0666, 0777, Saver.gid}),
    [](const auto& info) { return test::TestName(info.param.what); });

// A file that the saver may not write is left as it is, though the folder
// would let a rename replace it. Root may write any file, so under root the
// save runs as a made-up saver who owns the folder; but a file that grants
// no one write permission is left as it is by root too.
struct UnwritableCase {
    const char* what;
    mode_t mode;
    bool saverOwnsFile;
    bool throughLink;
    bool savedByRoot;
    const char* reason;
};

class UnwritableFiles : public Files, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFiles, AreLeftByteForByteAndTheReasonIsGiven)
{
    const UnwritableCase& c = GetParam();
    const bool root = ::geteuid() == 0;
    if ((!c.saverOwnsFile || c.savedByRoot) && !root)
        GTEST_SKIP() << "needs root to own a file by another user, or to save as root";
    const std::string real = c.throughLink ? (dir_ / "synced.ini").string() : path_;
    ASSERT_TRUE(WriteFileBytes(real, Bytes("old\r\n")));
    ASSERT_EQ(::chmod(real.c_str(), c.mode), 0);
    if (c.throughLink)
        fs::create_symlink("synced.ini", path_);
    if (root) {
        const uid_t owner = c.saverOwnsFile ? Saver.uid : Player;
        ASSERT_EQ(::chown(real.c_str(), owner, c.saverOwnsFile ? Saver.gid : PlayerGroup), 0);
        ASSERT_EQ(::chown(dir_.c_str(), Saver.uid, Saver.gid), 0);
    }
    const int entries = static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));

    const auto refused = [&] {
        std::string error;
        const bool written = WriteFileBytes(path_, Bytes("new\r\n"), &error);
        const bool asExpected = !written && error == "cannot replace " + real + ": " + c.reason;
        if (!asExpected)
            std::fprintf(stderr, "written: %d, error: %s\n", written, error.c_str());
        return asExpected;
    };
    EXPECT_TRUE(c.savedByRoot ? refused() : test::RunWithoutRoot(Saver, refused));

    EXPECT_EQ(Content(), "old\r\n");
    EXPECT_EQ(ModeOf(real) & 07777, c.mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), entries) << "no temporary is left";
}

constexpr const char* ReadOnlyForSaver = "it is read-only for this user";
constexpr const char* ReadOnlyForAll = "it is read-only for every user";

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableFiles,
    ::testing::Values(UnwritableCase{"read only file", 0444, true, false, false, ReadOnlyForSaver},
                      UnwritableCase{"read only file behind a link", 0444, true, true, false, ReadOnlyForSaver},
                      UnwritableCase{"file of another owner", 0644, false, false, false, ReadOnlyForSaver},
                      UnwritableCase{"file no one may write saved by root", 0444, false, false, true, ReadOnlyForAll},
                      UnwritableCase{"private file no one may write behind a link saved by root", 0400, false, true, true,
                                     ReadOnlyForAll}),
    [](const auto& info) { return test::TestName(info.param.what); });

// Where a save may write the file but may not create a temporary beside it
// (a shared install: a folder of root's holding a file that every player
// may write) or rename one over it (another user's file in a sticky folder),
// the file is rewritten in place: the same file, with its owner, group and
// mode, and nothing left beside it. What a save may not write stays
// refused, and a full disk fails before anything is written. Root sets up;
// a made-up saver saves.
enum class Trouble { None, FullDisk, NoReservation };

struct InPlaceCase {
    const char* what;
    mode_t folderMode;
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::vector<gid_t> saverGroups;
    Trouble trouble;
    std::function<void(const std::string& path)> putInstead; // something else in the file's place
    const char* refusal;                                     // nothing: saved
};

// More than the old content: a save needs room for it on the disk.
const ByteVector OldContent(3000, 'o');
const ByteVector NewContent(10000, 'n');

// Makes the file system seem unable to reserve room, as some network file
// systems are, for this process from now on: fallocate fails as it does
// there, and the C library reserves by writing instead.
bool WithoutFallocate()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Fills the file system that holds folder, with a file of root's.
void FillDisk(const fs::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class InPlaceSaves : public Files, public ::testing::WithParamInterface<InPlaceCase> {
protected:
    void TearDown() override
    {
        if (!disk_.empty())
            ::umount2(disk_.c_str(), MNT_DETACH);
        Files::TearDown();
    }
    // Mounts a file system of a few pages over folder, in a mount namespace
    // of this test's own.
    bool MountSmallDisk(const fs::path& folder)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("quorble-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            return false;
        disk_ = folder;
        return true;
    }

    fs::path disk_;
};

TEST_P(InPlaceSaves, RewriteTheFileItselfOrLeaveItAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a folder that the saver may not write";
    const InPlaceCase& c = GetParam();
    const fs::path shared = MakeSharedFolder();
    const std::string file = (shared / "pellox.ini").string();
    if (c.trouble == Trouble::FullDisk && !MountSmallDisk(shared))
        GTEST_SKIP() << "needs a mount namespace of its own";
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(OldContent.data()), OldContent.size());
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.putInstead) {
        fs::remove(file);
        c.putInstead(file);
    }
    if (c.trouble == Trouble::FullDisk)
        FillDisk(shared);
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    const std::set<std::string> names = NamesIn(shared);

    const test::User saver{Saver.uid, Saver.gid, c.saverGroups};
    EXPECT_TRUE(test::RunAs(saver, [&] {
        if (c.trouble == Trouble::NoReservation && !WithoutFallocate())
            return false;
        std::string error;
        const bool written = WriteFileBytes(file, NewContent, &error);
        const bool asExpected = c.refusal ? !written && error.find(c.refusal) != std::string::npos : written;
        if (!asExpected)
            std::fprintf(stderr, "written: %d, error: %s\n", written, error.c_str());
        return asExpected;
    }));

    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << after.st_mode;
    EXPECT_EQ(NamesIn(shared), names) << "something was left beside the file";
    if (!c.putInstead) {
        EXPECT_TRUE(ReadFileBytes(file) == (c.refusal ? OldContent : NewContent)) << "the content is not as expected";
    }
}

constexpr uid_t Root = 0;

INSTANTIATE_TEST_SUITE_P(
    Files, InPlaceSaves,
    ::testing::Values(
        InPlaceCase{"file every user may write in a folder of root", 0755, Root, Root, 0666, {}, Trouble::None, {},
                    nullptr},
        InPlaceCase{"file the saver's group may write in a folder of root", 0755, Root, PlayerGroup, 0664,
                    {PlayerGroup}, Trouble::None, {}, nullptr},
        InPlaceCase{"file of another user that every user may write in a sticky folder", 01777, Player,
                    PlayerGroup, 0666, {}, Trouble::None, {}, nullptr},
        InPlaceCase{"file system that cannot reserve room", 0755, Root, Root, 0666, {}, Trouble::NoReservation, {},
                    nullptr},
        InPlaceCase{"file only root may write", 0755, Root, Root, 0644, {}, Trouble::None, {}, ReadOnlyForSaver},
        InPlaceCase{"file no one may write", 0755, Root, Root, 0444, {}, Trouble::None, {}, ReadOnlyForSaver},
        InPlaceCase{"full disk", 0755, Root, Root, 0666, {}, Trouble::FullDisk, {}, "No space left on device"},
        InPlaceCase{"directory in the file's place", 0755, Root, Root, 0777, {}, Trouble::None,
                    [](const std::string& p) { fs::create_directory(p); }, "it is a directory"},
        InPlaceCase{"link to a device in the file's place", 0755, Root, Root, 0666, {}, Trouble::None,
                    [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "it is a device"}),
    [](const auto& info) { return test::TestName(info.param.what); });

// A link that another user planted in a sticky folder that every user may
// write to is neither read nor written through, as the kernel's rule for
// such folders has it; the reason names the link's owner. The reader here
// is root, whom the rule binds as well.
TEST_F(Files, AnotherUsersLinkInAStickyFolderIsNeitherReadNorWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant a link of another user";
    const std::string target = (dir_ / "notes.txt").string();
    ASSERT_TRUE(WriteFileBytes(target, Bytes("mine\r\n")));
    ASSERT_EQ(::chmod(dir_.c_str(), 01777), 0);
    fs::create_symlink(target, path_);
    ASSERT_EQ(::lchown(path_.c_str(), Player, PlayerGroup), 0);

    std::string readError, writeError;
    EXPECT_FALSE(ReadFileBytes(path_, &readError));
    EXPECT_FALSE(WriteFileBytes(path_, Bytes("new\r\n"), &writeError));
    for (const std::string& error : {readError, writeError})
        EXPECT_EQ(error, "will not follow the link " + path_ + ": it belongs to someone else (" + UserText(Player) +
                             ") and lies in a sticky folder that every user may write to");
    EXPECT_EQ(ReadFileBytes(target), Bytes("mine\r\n"));
}

// Two games that save in place at once write one after the other: each
// time the file ends as the one or the other, whole.
TEST_F(Files, TwoSavesInPlaceAtOnceLeaveOneWholeFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a folder that the savers may not write";
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("old\r\n")));
    ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);
    const ByteVector contents[] = {ByteVector(1 << 20, 'a'), ByteVector(1000, 'b')};

    for (int round = 1; round <= 200; ++round) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t savers[2];
        for (int i = 0; i < 2; ++i) {
            savers[i] = ::fork();
            if (savers[i] == 0) {
                ::alarm(10);
                ::close(go[1]);
                char start;
                if (!test::Become(Saver) || ::read(go[0], &start, 1) != 0)
                    ::_exit(2);
                ::_exit(WriteFileBytes(path_, contents[i]) ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]); // both start
        for (pid_t saver : savers) {
            int status = 0;
            ASSERT_EQ(::waitpid(saver, &status, 0), saver);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in round " << round;
        }
        const std::optional<ByteVector> now = ReadFileBytes(path_);
        ASSERT_TRUE(now == contents[0] || now == contents[1])
            << "round " << round << ": a torn file of " << (now ? now->size() : 0) << " bytes";
    }
}

// The first lines of a file, read in blocks up to a bound. A line ends at
// CR LF alone, wherever the blocks split it.
struct LeadingCase {
    const char* what;
    std::string content;
    std::size_t count;
    std::size_t maxBytes;
    std::optional<std::string> read; // nothing: refused
};

class LeadingLinesRead : public Files, public ::testing::WithParamInterface<LeadingCase> {};

TEST_P(LeadingLinesRead, StopAfterTheWantedLinesWithinTheBound)
{
    const LeadingCase& c = GetParam();
    std::ofstream(path_, std::ios::binary) << c.content;
    std::string error;
    const std::optional<ByteVector> read = ReadLeadingLines(path_, {"\r\n", c.count, c.maxBytes}, &error);
    if (c.read) {
        ASSERT_TRUE(read) << error;
        EXPECT_TRUE(std::string(read->begin(), read->end()) == *c.read) << read->size() << " bytes read";
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(error, "cannot read " + path_ + ": its first " + std::to_string(c.count) +
                             " lines take more than " + std::to_string(c.maxBytes) + " bytes");
    }
}

// Nine short lines and a tenth whose CR is the last byte of the first block.
const std::string TenthLineEndSplit = [] {
    std::string nine;
    for (int line = 1; line <= 9; ++line)
        nine += "line\r\n";
    return nine + std::string(FileReadBlock - 1 - nine.size(), 'x') + "\r\n";
}();
const std::string FirstLineEndSplit = std::string(FileReadBlock - 1, 'x') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LeadingLinesRead,
    ::testing::Values(
        LeadingCase{"stops after the wanted lines", "a\r\nb\r\nc\r\n", 2, 100, "a\r\nb\r\n"},
        LeadingCase{"file of fewer lines is read whole", "a\r\nb", 3, 100, "a\r\nb"},
        LeadingCase{"empty file", "", 3, 100, ""},
        LeadingCase{"lone CR and LF end no line", "a\rb\nc\r\nd\r\n", 1, 100, "a\rb\nc\r\n"},
        LeadingCase{"CR before a line end", "a\r\r\nb\r\n", 1, 100, "a\r\r\n"},
        LeadingCase{"file of exactly the bound with fewer lines", "abc\r\ndefg", 3, 9, "abc\r\ndefg"},
        LeadingCase{"file a byte over the bound with fewer lines", "abc\r\ndefg", 3, 8, std::nullopt},
        LeadingCase{"lines that end exactly at the bound", "ab\r\ncd\r\nmore", 2, 8, "ab\r\ncd\r\n"},
        LeadingCase{"lines that end a byte past the bound", "ab\r\ncd\r\nmore", 2, 7, std::nullopt},
        LeadingCase{"line end split between two blocks", FirstLineEndSplit + "next\r\n", 1, 1 << 20,
                    FirstLineEndSplit},
        LeadingCase{"tenth line end split between two blocks", TenthLineEndSplit + "eleventh\r\n", 10, 1 << 20,
                    TenthLineEndSplit},
        LeadingCase{"bound inside the second block", TenthLineEndSplit, 10, FileReadBlock + 1,
                    TenthLineEndSplit},
        LeadingCase{"bound a byte short of a split line end", TenthLineEndSplit, 10, FileReadBlock, std::nullopt}),
    [](const auto& info) { return test::TestName(info.param.what); });

bool IsSaveTemporaryOf(const std::string& name, const std::string& file)
{
    static const std::regex form(R"(\.(.*)\.quorble-save-[A-Za-z0-9]{6})");
    std::smatch match;
    return std::regex_match(name, match, form) && match[1] == file;
}

TEST_F(Files, TemporaryOfAKilledWriteIsRemovedAtTheNextWriteAndNothingElseIs)
{
    ASSERT_TRUE(WriteFileBytes(path_, Bytes("old\r\n")));
    // The file size limit kills the writing child in the middle of the write.
    EXPECT_EXIT(
        {
            rlimit limit = {};
            ::setrlimit(RLIMIT_CORE, &limit);
            limit.rlim_cur = limit.rlim_max = 4;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            WriteFileBytes(path_, ByteVector(1000, 'x'));
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path() != path_)
            leftovers.push_back(entry.path().filename().string());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_TRUE(IsSaveTemporaryOf(leftovers[0], "pellox.ini")) << leftovers[0];

    // Names that are not the game's own temporaries of this file, and a
    // temporary that another game is still writing (it holds the lock).
    const std::vector<std::string> foreign = {"pellox.ini.bak",
                                              "pellox.ini.123456",
                                              ".pellox.ini.quorble-save-12345",
                                              ".pellox.ini.quorble-save-1234567",
                                              ".pellox.ini.quorble-save-12345_",
                                              ".other.ini.quorble-save-abc123",
                                              ".pellox.ini.quorble-save-Locked"};
    for (const std::string& name : foreign)
        std::ofstream(dir_ / name) << "theirs";
    fs::create_directory(dir_ / ".pellox.ini.quorble-save-Folder");
    fs::create_symlink("pellox.ini.bak", dir_ / ".pellox.ini.quorble-save-ALink1");
    ASSERT_EQ(::mkfifo((dir_ / ".pellox.ini.quorble-save-APipe1").c_str(), 0600), 0);
    const int held = ::open((dir_ / ".pellox.ini.quorble-save-Locked").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileBytes(path_, Bytes("new\r\n")));
    ::close(held);

    EXPECT_EQ(Content(), "new\r\n");
    EXPECT_FALSE(fs::exists(dir_ / leftovers[0]));
    for (const std::string& name : foreign)
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir_ / ".pellox.ini.quorble-save-Folder"));
    EXPECT_TRUE(fs::is_symlink(dir_ / ".pellox.ini.quorble-save-ALink1"));
    EXPECT_TRUE(fs::is_fifo(dir_ / ".pellox.ini.quorble-save-APipe1"));
    EXPECT_EQ(Strays(), static_cast<int>(foreign.size()) + 3);
}

// Anything but a regular file in the file's place is neither read nor
// replaced. A named pipe with no writer would block a plain open for good,
// so the read runs in a child that an alarm ends if it ever hangs.
struct OddFileCase {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* kind;
};

class OddFiles : public Files, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFiles, AreRefusedAtOnceAndLeftAsTheyAre)
{
    const OddFileCase& c = GetParam();
    c.make(path_);
    const mode_t type = ModeOf(path_) & S_IFMT;
    EXPECT_EXIT(
        {
            ::alarm(10);
            std::string readError;
            std::string writeError;
            const bool read = ReadFileBytes(path_, &readError).has_value();
            const bool written = WriteFileBytes(path_, Bytes("new\r\n"), &writeError);
            std::fprintf(stderr, "%s\n", (readError + "\n" + writeError).c_str());
            std::exit(read || written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0),
        std::string("cannot read .*pellox.ini: it is ") + c.kind +
            ", not a regular file\n.*cannot replace .*: it is " + c.kind);
    EXPECT_EQ(ModeOf(path_) & S_IFMT, type);
    EXPECT_EQ(Strays(), 0);
}

void MakeSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddFiles,
    ::testing::Values(
        OddFileCase{"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    "a named pipe"},
        OddFileCase{"directory", [](const std::string& p) { fs::create_directory(p); }, "a directory"},
        OddFileCase{"socket", MakeSocket, "a socket"}),
    [](const auto& info) { return test::TestName(info.param.what); });

TEST_F(Files, LinkToADeviceIsRefusedAndKept)
{
    fs::create_symlink("/dev/null", path_);
    std::string readError, writeError;
    EXPECT_FALSE(ReadFileBytes(path_, &readError));
    EXPECT_FALSE(WriteFileBytes(path_, Bytes("new\r\n"), &writeError));
    EXPECT_NE(readError.find("it is a device"), std::string::npos) << readError;
    EXPECT_NE(writeError.find("cannot replace /dev/null: it is a device"), std::string::npos) << writeError;
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

} // namespace
} // namespace quorble
