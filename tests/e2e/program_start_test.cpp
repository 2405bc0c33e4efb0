// The real programs started where something is missing or planted: no
// display, no sound module beside them, a module of the game's name where
// the player stands, no /proc, another user's link as the score file. Each
// is a copy in a fresh folder of its own, started from another fresh folder
// on Qt's offscreen platform (when it gets that far), its standard error
// kept in a file.

#include "launched_program.h"
#include "platform/user_text.h"
#include "program_copy.h"
#include "run_as.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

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

// The names of the entries of a folder that anyone opened (a file read or
// written, a folder listed) from the making of this object on.
class OpenedEntries {
public:
    explicit OpenedEntries(const fs::path& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (watch_ < 0 || ::inotify_add_watch(watch_, folder.c_str(), IN_OPEN) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    ~OpenedEntries() { ::close(watch_); }
    OpenedEntries(const OpenedEntries&) = delete;
    OpenedEntries& operator=(const OpenedEntries&) = delete;

    const std::set<std::string>& names()
    {
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = ::read(watch_, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names_.insert(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return names_;
    }

private:
    int watch_;
    std::set<std::string> names_;
};

// One program copied into a fresh folder, to be started from another.
class StartedProgram : public ::testing::Test {
protected:
    explicit StartedProgram(std::string program) : programName_(std::move(program))
    {
        fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / programName_, programFolder_ / programName_);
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
        program_ = std::make_unique<LaunchedProgram>(programFolder_ / programName_, workFolder_, environment,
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

    std::string programName_;
    fs::path programFolder_ = MakeFolder();
    fs::path workFolder_ = MakeFolder();
    std::unique_ptr<LaunchedProgram> program_;
};

class ProgramStart : public StartedProgram, public ::testing::WithParamInterface<const char*> {
protected:
    ProgramStart() : StartedProgram(GetParam()) {}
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

// A display that is named but cannot be opened: an X server that is gone,
// a Wayland socket that is not there. The program names it in one line of
// its own, not Qt's, and ends with exit code 1 rather than an abort.
TEST_P(ProgramStart, WithADisplayThatCannotBeOpenedNamesItInOneLineAndEndsWithAFailureCode)
{
    const struct {
        std::map<std::string, std::string> environment;
        std::string said;
    } displays[] = {
        {{{"DISPLAY", ":4242"}, {"WAYLAND_DISPLAY", ""}}, "cannot open the display :4242 (DISPLAY)"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "quorble-no-such-wayland"}},
         "cannot open the display quorble-no-such-wayland (WAYLAND_DISPLAY)"},
    };
    for (const auto& display : displays) {
        SCOPED_TRACE(display.said);
        std::map<std::string, std::string> environment = display.environment;
        environment.emplace("QT_QPA_PLATFORM", "");
        Start(environment);
        EXPECT_EQ(program_->waitForExit(Patience), 1);
        EXPECT_EQ(Said(), "Quorble: cannot start: " + display.said + "\n");
        EXPECT_FALSE(fs::exists(programFolder_ / "pellox.ini"));
    }
}

// A platform plugin that cannot be started while the display is not the
// trouble: one line names the plugin, Qt's own reasons follow (but not its
// advice to reinstall the program), and the program ends with exit code 1.
// The display named would not answer, but no plugin gets as far as asking.
TEST_P(ProgramStart, WithAPlatformPluginThatCannotBeStartedNamesItAndPassesOnQtsReasons)
{
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        rlim_t openFiles; // 0: as many as the test may open
        std::string plugin;
        std::vector<std::string> qtSays;
    } failures[] = {
        {"a plugin name misspelt",
         {{"QT_QPA_PLATFORM", "xcbb"}},
         0,
         "xcbb",
         {"Could not find the Qt platform plugin \"xcbb\"", "Available platform plugins are: "}},
        // A library of the X plugin that lacks what the plugin needs stands
        // in for one that is missing or damaged.
        {"a library of the X plugin broken",
         {{"QT_QPA_PLATFORM", "xcb"}, {"LD_LIBRARY_PATH", (fs::path(QUORBLE_PROGRAM_DIR) / "broken-xcb").string()}},
         0,
         "xcb",
         {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."}},
        // Standard input, output and error, and the two descriptors that hold
        // Qt's messages during the start: none is left for Qt.
        {"no descriptors left", {{"QT_QPA_PLATFORM", "xcb"}}, 5, "xcb",
         {"Could not find the Qt platform plugin \"xcb\""}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer takes descriptors of its own before the program
        // starts, and with none left ends it before it can say anything.
        if (failure.openFiles != 0)
            continue;
#endif
        std::map<std::string, std::string> environment = failure.environment;
        environment.emplace("DISPLAY", ":4242");
        environment.emplace("WAYLAND_DISPLAY", "");
        Start(environment, [&] {
            if (failure.openFiles == 0)
                return true;
            // No descriptor but standard input, output and error goes on
            // into the program (the test runner may have left others open).
            const rlimit openFiles{failure.openFiles, failure.openFiles};
            return ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0 && ::setrlimit(RLIMIT_NOFILE, &openFiles) == 0;
        });
        EXPECT_EQ(program_->waitForExit(Patience), 1);
        const std::string said = Said();
        EXPECT_TRUE(said.starts_with("Quorble: cannot start: Qt's platform plugin \"" + failure.plugin +
                                     "\" could not be started\n"))
            << said;
        for (const std::string& reason : failure.qtSays)
            EXPECT_THAT(said, ::testing::HasSubstr(reason));
        EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("einstall")));
    }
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

// Qt takes its plugins and settings from the system (and the player's
// QT_PLUGIN_PATH), never from the program's folder, which others may be
// able to write to. Planted there: in each folder where Qt looks for
// plugins, a plugin of the theme that the environment asks for, which marks
// its loading; and settings that would send Qt to that folder for all its
// plugins. None of them is opened, and the game plays.
TEST_P(ProgramStart, TakesNoQtPluginsOrSettingsFromItsFolder)
{
    const std::set<std::string> pluginFolders = {"platforms",  "platformthemes",   "platforminputcontexts",
                                                 "styles",     "accessible",       "accessiblebridge",
                                                 "imageformats", "iconengines"};
    const std::set<std::string> settingsFiles = {"qt.conf", "qt6.conf"};
    const std::string probe = "libquorble-test-probe-plugin.so";
    for (const std::string& folder : pluginFolders) {
        fs::create_directory(programFolder_ / folder);
        fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / probe, programFolder_ / folder / probe);
    }
    for (const std::string& settings : settingsFiles)
        std::ofstream(programFolder_ / settings) << "[Paths]\nPrefix=" << programFolder_.string() << "\nPlugins=.\n";
    PlantModule(programFolder_);
    const fs::path pluginMark = workFolder_ / "plugin-was-loaded";

    OpenedEntries opened(programFolder_);
    Start({{"QT_QPA_PLATFORM", "offscreen"},
           {"QT_QPA_PLATFORMTHEME", "quorbleprobe"},
           {"QUORBLE_TEST_PLUGIN_MARK", pluginMark.string()}});
    // The sound module is loaded once the window has been painted.
    WaitUntil([&] { return fs::exists(ModuleMark()) || program_->hasEnded(); }, Patience);
    EXPECT_TRUE(fs::exists(ModuleMark())) << Said();
    EXPECT_FALSE(fs::exists(pluginMark));
    const auto openedOf = [&](const std::set<std::string>& planted) {
        std::vector<std::string> both;
        std::ranges::set_intersection(opened.names(), planted, std::back_inserter(both));
        return both;
    };
    EXPECT_THAT(openedOf(pluginFolders), ::testing::IsEmpty());
    EXPECT_THAT(openedOf(settingsFiles), ::testing::IsEmpty());
}

// A reader of standard error that has gone (a pager the player quit, `2>&1
// | true`): every line the program writes there is lost, and it plays on.
// The first is the warning about a score file that cannot be read, written
// before the window shows; the module's mark shows that the program got as
// far as loading its sound, after the window was painted.
TEST_P(ProgramStart, PlaysOnWhenTheReaderOfItsStandardErrorHasGone)
{
    PlantModule(programFolder_);
    fs::create_directory(programFolder_ / "pellox.ini");
    StartOffscreen([] {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0 || ::dup2(pipeEnds[1], STDERR_FILENO) < 0)
            return false;
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return true;
    });
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(ModuleMark()) || program_->hasEnded(); }, Patience));
    EXPECT_TRUE(fs::exists(ModuleMark()));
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

// Whose sound module a program runs. The module is code run as the player,
// so it is taken only from a file that the player or root owns and that
// not every user may rewrite; a link placed as the module counts by the
// file it leads to. The player is root or a made-up user whom the program
// becomes before it starts.
constexpr uid_t Root = 0;
constexpr uid_t Player = 4242;
constexpr uid_t OtherUser = 4343;

struct ModuleCase {
    const char* what;
    uid_t player;
    uid_t owner;
    mode_t mode;
    bool throughLink;
    std::string said; // after "Quorble: no sound ("
    bool loaded;
};

const std::string Loaded = "libquorble-sound.so gave no sound output)";
// Where uid 4343 has a name, the message gives it before the number.
const std::string ForeignOwner = "uid 4343, not to you or root)";

const ModuleCase ModuleCases[] = {
    {"root plays root's module", Root, Root, 0755, false, Loaded, true},
    {"root plays root's group writable module", Root, Root, 0775, false, Loaded, true},
    {"root plays another user's module", Root, OtherUser, 0755, false, ForeignOwner, false},
    {"root plays a module every user may write", Root, Root, 0757, false,
     "is not loaded: every user may rewrite it, mode 0757)", false},
    {"player plays own module", Player, Player, 0755, false, Loaded, true},
    {"player plays own group writable module", Player, Player, 0775, false, Loaded, true},
    {"player plays root's module", Player, Root, 0755, false, Loaded, true},
    {"player plays another user's module", Player, OtherUser, 0755, false, ForeignOwner, false},
    {"player plays own module every user may write", Player, Player, 0666, false,
     "is not loaded: every user may rewrite it, mode 0666)", false},
    {"link to root's module", Player, Root, 0755, true, Loaded, true},
    {"link to another user's module", Player, OtherUser, 0755, true, ForeignOwner, false},
};

class ModuleOwner : public StartedProgram,
                    public ::testing::WithParamInterface<std::tuple<const char*, ModuleCase>> {
protected:
    ModuleOwner() : StartedProgram(std::get<0>(GetParam())) {}
    void TearDown() override
    {
        StartedProgram::TearDown();
        fs::remove_all(elsewhere_);
    }

    fs::path elsewhere_ = MakeFolder();
};

TEST_P(ModuleOwner, DecidesWhetherTheModuleRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the module its owner and to play as another user";
    const ModuleCase& c = std::get<1>(GetParam());
    const fs::path module = c.throughLink ? elsewhere_ / SoundModuleName : programFolder_ / SoundModuleName;
    fs::copy_file(fs::path(QUORBLE_PROGRAM_DIR) / "libquorble-test-silent-sound.so", module);
    if (c.throughLink)
        fs::create_symlink(module, programFolder_ / SoundModuleName);
    ASSERT_EQ(::chown(module.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(::chmod(module.c_str(), c.mode), 0);
    // The player reaches the folders and keeps the score file and the mark.
    for (const fs::path& folder : {programFolder_, workFolder_, elsewhere_})
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chown(programFolder_.c_str(), c.player, c.player), 0);
    ASSERT_EQ(::chown(workFolder_.c_str(), c.player, c.player), 0);

    const test::User player{c.player, c.player, {}};
    StartOffscreen([&] { return test::Become(player); });
    EXPECT_TRUE(WaitToSay("Quorble: no sound (")) << Said();
    const std::string said = Said();
    EXPECT_THAT(said, test::SaysOnce(c.said));
    EXPECT_EQ(fs::exists(ModuleMark()), c.loaded) << said;
    EXPECT_FALSE(program_->hasEnded()) << said;
}

INSTANTIATE_TEST_SUITE_P(Programs, ModuleOwner,
                         ::testing::Combine(::testing::Values("quorble-three", "quorble-two"),
                                            ::testing::ValuesIn(ModuleCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == std::string("quorble-three") ? "Three"
                                                                                                        : "Two") +
                                    "_" + test::TestName(std::get<1>(info.param).what);
                         });

// The programs kept in a sticky folder that every user may write to, with
// a link as the score file to a file of the player's. Another user's link
// is not followed: the player's file stays as it was, empty or not, and the
// player is told in one line whose link it is. The player's own link is
// followed, and the defaults are written into the empty file it names.
struct PlantedLinkCase {
    const char* what;
    uid_t linkOwner;
    std::string target; // what the player's file holds
    bool followed;
};

class PlantedLink : public StartedProgram, public ::testing::WithParamInterface<PlantedLinkCase> {
protected:
    PlantedLink() : StartedProgram("quorble-three") {}
};

TEST_P(PlantedLink, IsFollowedOnlyWhenThePlayerMadeIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant a link of another user and to play as another user";
    const PlantedLinkCase& c = GetParam();
    const fs::path link = programFolder_ / "pellox.ini";
    const fs::path target = workFolder_ / "notes.txt";
    ASSERT_EQ(::chmod(programFolder_.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(workFolder_.c_str(), 0755), 0);
    ASSERT_EQ(::chown(workFolder_.c_str(), Player, Player), 0);
    std::ofstream(target, std::ios::binary) << c.target;
    ASSERT_EQ(::chown(target.c_str(), Player, Player), 0);
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    const test::User player{Player, Player, {}};
    StartOffscreen([&] { return test::Become(player); });
    // The sound is looked at once the window shows, after the score file.
    EXPECT_TRUE(WaitToSay("Quorble: no sound (")) << Said();
    const std::string said = Said();
    const auto held = [&] {
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (c.followed) {
        EXPECT_EQ(held().substr(0, 15), "0000870Pellox\r\n");
        EXPECT_EQ(said.find("hall of fame"), std::string::npos) << said;
    } else {
        EXPECT_EQ(held(), c.target);
        EXPECT_THAT(said, test::SaysOnce("Quorble: The hall of fame could not be read (will not follow the link " +
                                         link.string() + ": it belongs to someone else (" + UserText(c.linkOwner) +
                                         ") and lies in a sticky folder that every user may write to); the default "
                                         "table is used and the file is left as it is.\n"));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(programFolder_), {}), 2) << "something was left beside the link";
    EXPECT_FALSE(program_->hasEnded()) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, PlantedLink,
    ::testing::Values(PlantedLinkCase{"another user's link to an empty file", OtherUser, "", false},
                      PlantedLinkCase{"another user's link to notes", OtherUser, "my notes\n", false},
                      PlantedLinkCase{"the player's own link", Player, "", true}),
    [](const auto& info) { return test::TestName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, ::testing::Values("quorble-three", "quorble-two"),
                         [](const auto& info) {
                             return std::string(info.param) == "quorble-three" ? "Three" : "Two";
                         });

} // namespace
} // namespace quorble::xdrive
