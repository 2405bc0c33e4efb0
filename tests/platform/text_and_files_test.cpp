#include "platform/files.h"
#include "platform/gbk.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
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
        Conversion{"truncated UTF-8 at the end", "ab\xE5\x93", "ab?", true}),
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

} // namespace
} // namespace quorble
