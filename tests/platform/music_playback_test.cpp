// The background music as it reaches the sound device: SDL's disk driver
// (chosen by CTest) writes the mixed output to a file.
#include "platform/files.h"
#include "platform/music_renderer.h"
#include "platform/qt/late_sound.h"
#include "platform/qt/sound_player.h"
#include "assets/sound_clips.h"
#include "test_support.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace quorble {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

// Gives each test an output file of its own; a delay of 1 ms per buffer
// lets the driver run many times faster than real time.
class MusicPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        ASSERT_STREQ(driver ? driver : "", "disk") << "run through CTest, which sets SDL_AUDIODRIVER=disk";
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        output_ = fs::temp_directory_path() / ("quorble-music-" + std::to_string(::getpid()) + "-" + name + ".raw");
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    void TearDown() override { fs::remove(output_); }

    std::uintmax_t BytesWritten() const
    {
        std::error_code error;
        const auto size = fs::file_size(output_, error);
        return error ? 0 : size;
    }

    Samples Output() const
    {
        std::ifstream in(output_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        Samples samples(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    // Waits, without a limit of its own (the test run has one), until
    // `done` holds.
    static void WaitUntil(const std::function<bool()>& done)
    {
        while (!done())
            SDL_Delay(20);
    }

    fs::path output_;
};

// Stereo frames that are not both zero: the device plays silence while
// the music waits for its next frames, and nothing is lost meanwhile, so
// without the silent frames the output is the music itself.
Samples Sounding(const Samples& samples)
{
    Samples out;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2)
        if (samples[i] != 0 || samples[i + 1] != 0)
            out.insert(out.end(), {samples[i], samples[i + 1]});
    return out;
}

TEST_F(MusicPlayback, PlaysTheRenderedLoopOverAndOver)
{
    const assets::Bytes tune = assets::Sounds().backgroundMusic;
    // The device opens at the default rate, which the disk driver keeps.
    TuneLoop reference;
    ASSERT_EQ(RenderMusicLoop(tune, SoundPlayer::GeneralMidiSoundFont, MIX_DEFAULT_FREQUENCY, reference, {}), "");
    const std::size_t frames = reference.Frames() + 2 * MIX_DEFAULT_FREQUENCY; // on into the second pass
    Samples expected(frames * 2);
    reference.Read(expected.data(), frames);
    expected = Sounding(expected);

    SoundPlayer player;
    player.PlayMusic(tune);
    ASSERT_TRUE(player.PlayingMusic());
    int rate = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, nullptr, nullptr), 1);
    ASSERT_EQ(rate, MIX_DEFAULT_FREQUENCY);
    WaitUntil([&] { return Sounding(Output()).size() >= expected.size(); });
    player.Close();
    Samples heard = Sounding(Output());
    heard.resize(expected.size());
    EXPECT_TRUE(heard == expected);
}

class MusicPlaybackStop : public MusicPlayback, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicPlaybackStop, LeavesSilenceAfterIt)
{
    const bool onceHeard = GetParam();
    SoundPlayer player;
    player.PlayMusic(assets::Sounds().backgroundMusic);
    if (onceHeard)
        WaitUntil([&] { return !Sounding(Output()).empty(); });
    player.StopMusic();
    EXPECT_FALSE(player.PlayingMusic());
    // A buffer already mixed may still be on its way to the file.
    const std::uintmax_t stopped = BytesWritten() + 2 * 4096;
    WaitUntil([&] { return BytesWritten() > stopped + 44100 * 4; });
    player.Close();
    const Samples output = Output();
    EXPECT_TRUE(std::all_of(output.begin() + stopped / 2, output.end(), [](std::int16_t s) { return s == 0; }));
    if (onceHeard) {
        EXPECT_FALSE(Sounding(output).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(MusicPlayback, MusicPlaybackStop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnceHeard" : "AtOnce"; });

// The platform's sound, whose module is loaded on a thread of its own once
// asked: music asked for before then is kept for it, from the event loop.
class LateMusic : public MusicPlayback {
protected:
    // Runs the event loop until `done` holds.
    static void ServeUntil(const std::function<bool()>& done)
    {
        WaitUntil([&] {
            QCoreApplication::processEvents();
            return done();
        });
    }

    int argc_ = 1;
    char name_[8] = "quorble";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
};

TEST_F(LateMusic, AskedForBeforeTheModuleIsLoadedStartsOnceItIs)
{
    LateSound sound(GetProgramDir());
    sound.PlayMusic(assets::Sounds().backgroundMusic);
    sound.StartLoading();
    ServeUntil([&] { return !Sounding(Output()).empty(); });
    sound.Close();
}

TEST_F(LateMusic, StoppedBeforeTheModuleIsLoadedNeverStarts)
{
    LateSound sound(GetProgramDir());
    sound.PlayMusic(assets::Sounds().backgroundMusic);
    sound.StopMusic();
    sound.StartLoading();
    // A second and a half of output: the music, had it started, would
    // sound within its first half second.
    ServeUntil([&] { return BytesWritten() > 44100 * 4 * 3 / 2; });
    sound.Close();
    EXPECT_TRUE(Sounding(Output()).empty());
}

// What the player hears of a sound module that cannot play: nothing, and
// why, in one line.
struct ModuleCase {
    const char* description;
    const char* module;
    const char* said;
};

class LateSoundModule : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(LateSoundModule, ThatCannotPlayLeavesTheGameSilentAndSaysWhyOnce)
{
    const ModuleCase& module = GetParam();
    ::testing::internal::CaptureStderr();
    {
        LateSound sound(GetProgramDir(), module.module);
        sound.PlayMusic(assets::Sounds().backgroundMusic);
        sound.StartLoading();
        sound.Play(assets::Sounds().clickSound);
        sound.StopMusic();
        sound.PlayMusic(assets::Sounds().backgroundMusic);
        sound.Play(assets::Sounds().clickSound);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, ::testing::StartsWith("Quorble: no sound ("));
    EXPECT_THAT(said, ::testing::HasSubstr(module.said));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

INSTANTIATE_TEST_SUITE_P(
    LateSound, LateSoundModule,
    ::testing::Values(
        ModuleCase{"none", "libquorble-no-such-module.so", "no libquorble-no-such-module.so beside the program"},
        ModuleCase{"no output", "libquorble-test-silent-sound.so", "libquorble-test-silent-sound.so gave no sound output"},
        ModuleCase{"one that throws", "libquorble-test-throwing-sound.so",
                   "libquorble-test-throwing-sound.so failed while opening the sound output"}),
    [](const auto& info) { return test::TestName(info.param.description); });

// A fresh folder, and the game's module loaded from a folder as the program
// would load it, with what it said on stderr.
class ModuleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quorble-module-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string LoadFrom(const std::optional<std::string>& folder)
    {
        ::testing::internal::CaptureStderr();
        {
            LateSound sound(folder);
            sound.StartLoading();
            sound.Close(); // waits for the loading to end
        }
        return ::testing::internal::GetCapturedStderr();
    }

    fs::path folder_;
};

// A working directory that holds a module of the game's name, which leaves
// a mark when it is loaded, and the path of that mark.
class ModuleInWorkingDirectory : public ModuleFolder {
protected:
    void SetUp() override
    {
        ModuleFolder::SetUp();
        fs::copy_file(fs::path(*GetProgramDir()) / "libquorble-test-silent-sound.so", folder_ / "libquorble-sound.so");
        ::setenv("QUORBLE_TEST_MODULE_MARK", (folder_ / "loaded").c_str(), 1);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        ::unsetenv("QUORBLE_TEST_MODULE_MARK");
        ModuleFolder::TearDown();
    }

    bool Loaded() const { return fs::exists(folder_ / "loaded"); }

    fs::path previous_;
};

// A program that cannot tell its own folder loads no code at all, least
// of all from where the player stands; it has said why already.
TEST_F(ModuleInWorkingDirectory, IsNeverLoadedWhenTheProgramsFolderIsUnknown)
{
    EXPECT_EQ(LoadFrom(std::nullopt), "");
    EXPECT_FALSE(Loaded());
}

// The same module in the folder that the program names is loaded: the mark
// above does show a load.
TEST_F(ModuleInWorkingDirectory, IsLoadedFromTheFolderNamedAsTheProgramsOwn)
{
    EXPECT_THAT(LoadFrom(folder_.string()), ::testing::HasSubstr("gave no sound output"));
    EXPECT_TRUE(Loaded());
}

// The game's module as a copy that was interrupted leaves it: the first
// `length` bytes of the real module. It is refused before the system's
// loader reads past its end, in one line that names it, and the game is
// silent.
class CutModule : public ModuleFolder, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CutModule, IsRefusedInOneLineThatNamesIt)
{
    const std::size_t length = GetParam();
    std::ifstream whole(fs::path(*GetProgramDir()) / "libquorble-sound.so", std::ios::binary);
    std::vector<char> bytes(length);
    ASSERT_TRUE(whole.read(bytes.data(), static_cast<std::streamsize>(length)));
    std::ofstream(folder_ / "libquorble-sound.so", std::ios::binary).write(bytes.data(), bytes.size());
    fs::permissions(folder_ / "libquorble-sound.so", fs::perms(0755));
    const std::string said = LoadFrom(folder_.string());
    EXPECT_THAT(said, ::testing::StartsWith("Quorble: no sound (libquorble-sound.so in " + folder_.string() +
                                            " is not loaded: it is cut short, " + std::to_string(length) +
                                            " bytes of at least "));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Within the ELF header, within the program headers, and within the parts
// that the loader maps.
INSTANTIATE_TEST_SUITE_P(LateSound, CutModule,
                         ::testing::Values(40, 100, 700, 4 * 1024, 12 * 1024, 20 * 1024, 30 * 1024, 36 * 1024),
                         [](const auto& info) { return std::to_string(info.param) + "_bytes"; });

// A module that the system's loader refuses, or that lacks the entry: the
// loader's reason names the module by its path, not by the descriptor it
// was loaded through.
struct RefusedModule {
    const char* module;
    const char* reason;
};

class ModuleRefused : public ModuleFolder, public ::testing::WithParamInterface<RefusedModule> {};

TEST_P(ModuleRefused, IsNamedByItsPathInTheLoadersReason)
{
    fs::copy_file(fs::path(*GetProgramDir()) / GetParam().module, folder_ / "libquorble-sound.so");
    const std::string place = (folder_ / "libquorble-sound.so").string();
    EXPECT_EQ(LoadFrom(folder_.string()), "Quorble: no sound (cannot load " + place + ": " + GetParam().reason + ")\n");
}

INSTANTIATE_TEST_SUITE_P(
    LateSound, ModuleRefused,
    ::testing::Values(
        RefusedModule{"libquorble-test-entryless-sound.so", "undefined symbol: QuorbleOpenSound"},
        RefusedModule{"libquorble-test-unresolved-sound.so", "undefined symbol: QuorbleTestFunctionThatNothingDefines"}),
    [](const auto& info) { return test::TestName(info.param.module); });

} // namespace
} // namespace quorble
