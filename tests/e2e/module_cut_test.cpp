// The real programs with their sound module cut short beside them, as a copy
// that was interrupted leaves it: the first bytes of the built module. Each
// program is a copy in a fresh folder, started from another fresh folder on
// Qt's offscreen platform, its standard error kept in a file.

#include "launched_program.h"
#include "program_copy.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace quorble::xdrive {
namespace {

namespace fs = std::filesystem;

// Long enough for a program to start on a loaded machine.
constexpr Milliseconds Patience(15000);

class ModuleCutShort : public ::testing::TestWithParam<std::tuple<const char*, std::size_t>> {
protected:
    void SetUp() override
    {
        fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / program_, programFolder_ / program_);
        std::ifstream whole(fs::path(QUORBLE_PROGRAM_DIR) / SoundModuleName, std::ios::binary);
        std::vector<char> bytes(length_);
        ASSERT_TRUE(whole.read(bytes.data(), static_cast<std::streamsize>(length_)));
        std::ofstream(programFolder_ / SoundModuleName, std::ios::binary).write(bytes.data(), bytes.size());
        fs::permissions(programFolder_ / SoundModuleName, fs::perms(0755));
    }
    void TearDown() override
    {
        fs::remove_all(programFolder_);
        fs::remove_all(workFolder_);
    }

    std::string Said() const
    {
        std::ifstream in(workFolder_ / "stderr.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const std::string program_ = std::get<0>(GetParam());
    const std::size_t length_ = std::get<1>(GetParam());
    const fs::path programFolder_ = MakeProgramFolder();
    const fs::path workFolder_ = MakeProgramFolder();
};

// The module is loaded once the window has been painted, so its line comes
// after the window shows; the program plays on, silent.
TEST_P(ModuleCutShort, IsRefusedInOneLineThatNamesItAndTheGamePlaysOn)
{
    LaunchedProgram program(programFolder_ / program_, workFolder_,
                            {{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
                            workFolder_ / "stderr.txt");
    WaitUntil([&] { return Said().find("Quorble: no sound (") != std::string::npos || program.hasEnded(); },
              Patience);
    const std::string said = Said();
    EXPECT_THAT(said, ::testing::HasSubstr("Quorble: no sound (libquorble-sound.so in " + programFolder_.string() +
                                           " is not loaded: it is cut short, " + std::to_string(length_) +
                                           " bytes of at least "));
    EXPECT_THAT(said, test::SaysOnce(SoundModuleName));
    EXPECT_FALSE(program.hasEnded()) << said;
}

INSTANTIATE_TEST_SUITE_P(Programs, ModuleCutShort,
                         ::testing::Combine(::testing::Values("quorble-three", "quorble-two"),
                                            ::testing::Values(700, 12 * 1024, 36 * 1024)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == std::string("quorble-three") ? "Three"
                                                                                                        : "Two") +
                                    "_" + std::to_string(std::get<1>(info.param)) + "_bytes";
                         });

} // namespace
} // namespace quorble::xdrive
