// A replacing write flushes the new file before the rename and the directory
// after it, so that a crash leaves the old file or the new one, never a
// missing or empty one. This test program puts its own fsync and rename in
// front of the C library's to see the order of the calls.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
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
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(FileFlush, FlushesTheFileThenRenamesThenFlushesItsDirectory)
{
    const bool throughLink = GetParam();
    const fs::path real = throughLink ? dir_ / "synced" / "pellox.ini" : dir_ / "pellox.ini";
    fs::create_directories(real.parent_path());
    if (throughLink)
        fs::create_symlink(real, dir_ / "pellox.ini");

    recording = true;
    const bool written = WriteFileBytes((dir_ / "pellox.ini").string(), {'1', '\r', '\n'});
    recording = false;

    ASSERT_TRUE(written);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("flush " + (real.parent_path() / ".pellox.ini.quorble-save-").string(), 0), 0u)
        << calls[0];
    EXPECT_EQ(calls[1], "rename to " + real.string());
    EXPECT_EQ(calls[2], "flush " + real.parent_path().string());
    calls.clear();
}

INSTANTIATE_TEST_SUITE_P(Files, FileFlush, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughALink" : "PlainFile"; });

} // namespace
} // namespace quorble
