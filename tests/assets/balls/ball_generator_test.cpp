// The generator run by hand: it must reproduce the build's bytes exactly
// (the pictures are part of the program, so a rebuild may not change them)
// and must fail loudly when it cannot write.

#include "ball_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace quorble::assets::testing {
namespace {

namespace fs = std::filesystem;

class BallGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() / ("quorble-balls-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static int Generate(const fs::path& outdir)
    {
        const std::string command = std::string("'") + QUORBLE_GEN_BALLS + "' '" + outdir.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    fs::path dir_;
};

TEST_F(BallGenerator, WritesTheSameSixtyFourFilesAsTheBuild)
{
    ASSERT_EQ(Generate(dir_), 0);
    for (BallId ball : AllBalls())
        EXPECT_EQ(ReadFile(dir_ / BallFileName(ball)), ReadBall(ball)) << BallFileName(ball);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 64);
}

TEST_F(BallGenerator, FailsWhenTheDirectoryCannotBeMade)
{
    const fs::path file = dir_ / "not-a-directory";
    std::ofstream(file) << "x";
    EXPECT_NE(Generate(file / "balls"), 0);
}

} // namespace
} // namespace quorble::assets::testing
