// A replacing write flushes the new file before the rename and the directory
// after it, so that a crash leaves the old file or the new one, never a
// missing or empty one; and the temporary that replaces a file takes its
// owner before its mode, so it is never more open than that file. This test
// program puts its own fsync, rename, fchown and fchmod in front of the C
// library's to see the order of the calls.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool recording = false;
std::vector<std::string> calls;

std::string PathOfDescriptor(int fd)
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (recording)
        calls.push_back("flush " + PathOfDescriptor(fd));
    return real(fd);
}

std::string ModeOfDescriptor(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", st.st_mode & 07777);
    return octal;
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept
{
    static const auto real = reinterpret_cast<int (*)(int, uid_t, gid_t)>(::dlsym(RTLD_NEXT, "fchown"));
    if (recording)
        calls.push_back("owner given at mode " + ModeOfDescriptor(fd));
    return real(fd, owner, group);
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    static const auto real = reinterpret_cast<int (*)(int, mode_t)>(::dlsym(RTLD_NEXT, "fchmod"));
    const int result = real(fd, mode);
    if (recording)
        calls.push_back("mode set to " + ModeOfDescriptor(fd));
    return result;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (recording)
        calls.push_back(std::string("rename to ") + to);
    return result;
}

namespace quorble {
namespace {

namespace fs = std::filesystem;

class FileFlush : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorble-flush-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = fs::canonical(pattern);
        calls.clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The file that a write of dir_/pellox.ini replaces: that one, or else
    // one in a folder of its own that a link there names.
    fs::path RealFile() const
    {
        const bool throughLink = GetParam();
        const fs::path real = throughLink ? dir_ / "synced" / "pellox.ini" : dir_ / "pellox.ini";
        fs::create_directories(real.parent_path());
        if (throughLink)
            fs::create_symlink(real, dir_ / "pellox.ini");
        return real;
    }
    // Writes dir_/pellox.ini, recording the calls that the write makes.
    bool RecordedWrite() const
    {
        recording = true;
        const bool written = WriteFileBytes((dir_ / "pellox.ini").string(), {'1', '\r', '\n'});
        recording = false;
        return written;
    }

    fs::path dir_;
};

TEST_P(FileFlush, FlushesTheFileThenRenamesThenFlushesItsDirectory)
{
    const fs::path real = RealFile();

    ASSERT_TRUE(RecordedWrite());
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("flush " + (real.parent_path() / ".pellox.ini.quorble-save-").string(), 0), 0u)
        << calls[0];
    EXPECT_EQ(calls[1], "rename to " + real.string());
    EXPECT_EQ(calls[2], "flush " + real.parent_path().string());
}

TEST_P(FileFlush, GivesTheTemporaryTheOwnerWhileItIsPrivateThenTheMode)
{
    const fs::path real = RealFile();
    ASSERT_TRUE(WriteFileBytes(real.string(), {'0', '\r', '\n'}));
    ASSERT_EQ(::chmod(real.c_str(), 0664), 0);

    const mode_t umask = ::umask(022);
    const bool written = RecordedWrite();
    ::umask(umask);

    ASSERT_TRUE(written);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "owner given at mode 600") << "open to the saver alone until it has the file's owner";
    EXPECT_EQ(calls[1], "mode set to 664");
    EXPECT_EQ(calls[2].rfind("flush ", 0), 0u) << calls[2];
    EXPECT_EQ(calls[3], "rename to " + real.string());
}

INSTANTIATE_TEST_SUITE_P(Files, FileFlush, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughALink" : "PlainFile"; });

} // namespace
} // namespace quorble
