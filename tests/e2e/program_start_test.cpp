// The real programs started where something is missing or planted: no
// display, no sound module beside them, a module of the game's name where
// the player stands, no /proc. Each is a copy in a fresh folder of its own,
// started from another fresh folder on Qt's offscreen platform (when it gets
// that far), its standard error kept in a file.

#include "launched_program.h"
#include "program_copy.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace quorble::xdrive {
namespace {

namespace fs = std::filesystem;

// Long enough for a program to start on a loaded machine.
constexpr Milliseconds Patience(15000);

fs::path MakeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "quorble-start-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the program");
    return pattern;
}

// Gives the process a /proc of its own that is empty, as on a system
// without one mounted. Needs the right to mount (root).
bool HideProc()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

bool CanHideProc()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(HideProc() ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProgramStart : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / GetParam(), programFolder_ / GetParam());
    }
    void TearDown() override
    {
        program_.reset();
        fs::remove_all(programFolder_);
        fs::remove_all(workFolder_);
    }

    // Puts a module of the game's name in `folder` that marks its loading
    // in the working folder and gives no sound output.
    static void PlantModule(const fs::path& folder)
    {
        fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / "libquorble-test-silent-sound.so", folder / SoundModuleName);
    }

    void Start(std::map<std::string, std::string> environment, const std::function<bool()>& inChild = {})
    {
        environment.emplace("SDL_AUDIODRIVER", "dummy");
        environment.emplace("QUORBLE_TEST_MODULE_MARK", ModuleMark().string());
        program_ = std::make_unique<LaunchedProgram>(programFolder_ / GetParam(), workFolder_, environment,
                                                     workFolder_ / "stderr.txt", inChild);
    }
    void StartOffscreen(const std::function<bool()>& inChild = {}) { Start({{"QT_QPA_PLATFORM", "offscreen"}}, inChild); }

    std::string Said() const
    {
        std::ifstream in(workFolder_ / "stderr.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Waits until the program has said `what` on its standard error.
    bool WaitToSay(const std::string& what) const
    {
        return WaitUntil([&] { return Said().find(what) != std::string::npos; }, Patience);
    }

    fs::path ModuleMark() const { return workFolder_ / "module-was-loaded"; }

    fs::path programFolder_ = MakeFolder();
    fs::path workFolder_ = MakeFolder();
    std::unique_ptr<LaunchedProgram> program_;
};

TEST_P(ProgramStart, WithoutADisplaySaysSoInOneLineAndEndsWithAFailureCode)
{
    Start({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(program_->waitForExit(Patience), 1);
    const std::string said = Said();
    EXPECT_TRUE(said.starts_with("Quorble: cannot start: no display")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(fs::exists(programFolder_ / "pellox.ini"));
}

// The one place a program takes code from is its own folder: the mark
// shows that the planted module runs when it is there.
TEST_P(ProgramStart, LoadsTheSoundModuleBesideIt)
{
    PlantModule(programFolder_);
    StartOffscreen();
    EXPECT_TRUE(WaitToSay("no sound (libquorble-sound.so gave no sound output)")) << Said();
    EXPECT_TRUE(fs::exists(ModuleMark()));
}

TEST_P(ProgramStart, NeverLoadsASoundModuleFromWhereThePlayerStands)
{
    PlantModule(workFolder_);
    StartOffscreen();
    EXPECT_TRUE(WaitToSay("no sound (no libquorble-sound.so beside the program in " + programFolder_.string() + ")"))
        << Said();
    EXPECT_FALSE(fs::exists(ModuleMark()));
    EXPECT_FALSE(program_->hasEnded());
}

// Without /proc the program cannot tell its own folder: it plays on with
// the default table in memory, silent, and says why once; it loads no code
// and writes no score file, beside itself or where the player stands.
TEST_P(ProgramStart, WithoutItsOwnFolderLoadsNothingAndWritesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot run a program without /proc";
#endif
    if (!CanHideProc())
        GTEST_SKIP() << "needs the right to mount an empty /proc for the program (root)";
    PlantModule(programFolder_);
    PlantModule(workFolder_);
    StartOffscreen(HideProc);
    EXPECT_TRUE(WaitToSay("Quorble: the program's own folder is unknown")) << Said();
    // A module or a score file would have appeared long before this (see
    // LoadsTheSoundModuleBesideIt): the table is written before the window
    // shows, the module loaded just after.
    const bool touched = WaitUntil(
        [&] {
            return fs::exists(ModuleMark()) || fs::exists(programFolder_ / "pellox.ini") ||
                   fs::exists(workFolder_ / "pellox.ini");
        },
        Milliseconds(3000));
    EXPECT_FALSE(touched);
    EXPECT_FALSE(program_->hasEnded()) << Said();
    const std::string said = Said();
    const std::string why = "the program's own folder is unknown";
    EXPECT_EQ(said.find(why), said.rfind(why)) << said;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, ::testing::Values("quorble-three", "quorble-two"),
                         [](const auto& info) {
                             return std::string(info.param) == "quorble-three" ? "Three" : "Two";
                         });

} // namespace
} // namespace quorble::xdrive
