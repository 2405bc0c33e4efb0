// The generators run again into a fresh directory: the window generator
// must give byte-identical files (the build relies on it being
// deterministic), and the contact sheet must be written even when the ball
// pictures it shows are missing.

#include "picture_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorble::test {
namespace {

namespace fs = std::filesystem;

class GeneratorRun : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quorble-windows-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const char* generator) const
    {
        const std::string command = std::string("\"") + generator + "\" \"" + dir.string() + "\"";
        return std::system(command.c_str());
    }

    fs::path dir;
};

bool IsPng(const PictureFile& file)
{
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return file.bytes().size() > sizeof signature &&
           std::equal(std::begin(signature), std::end(signature), file.bytes().begin());
}

TEST_F(GeneratorRun, WindowPicturesComeOutTheSameEveryTime)
{
    ASSERT_EQ(Run(QUORBLE_GEN_WINDOWS), 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(PictureFile(entry.path()).bytes(), Asset(name).bytes()) << name << " differs from the build's";
        ++files;
    }
    EXPECT_EQ(files, 22);
}

TEST_F(GeneratorRun, ContactSheetIsWrittenWithoutAnyBallPictures)
{
    ASSERT_EQ(Run(QUORBLE_GEN_WINDOWS), 0);
    ASSERT_EQ(Run(QUORBLE_GEN_CONTACT_SHEET), 0);
    EXPECT_TRUE(IsPng(PictureFile(dir / "contact_sheet.png")));
}

TEST(ContactSheet, TheBuildWroteOne)
{
    EXPECT_TRUE(IsPng(Asset("contact_sheet.png")));
}

} // namespace
} // namespace quorble::test
