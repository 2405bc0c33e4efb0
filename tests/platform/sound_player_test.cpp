#include "platform/qt/sound_player.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

namespace quorble {
namespace {

constexpr int OneSecond = 22050;

// Waits (without a time limit of its own; the test run has one) until no
// effect sounds any more.
void WaitUntilSilent(const SoundPlayer& player)
{
    while (player.Playing() > 0)
        SDL_Delay(2);
}

TEST(SoundPlayer, StartsEffectsAndReturnsWhileTheyPlay)
{
    const test::ByteVector long_ = test::MakeWav(2 * OneSecond);
    SoundPlayer player;
    player.Play(long_);
    EXPECT_EQ(player.Playing(), 1);
    // More effects at once than there are channels to begin with: none is cut off.
    for (int i = 0; i < 40; ++i)
        player.Play(long_);
    EXPECT_EQ(player.Playing(), 41);
    player.StopAll();
    EXPECT_EQ(player.Playing(), 0);
    EXPECT_EQ(player.Held(), 0);
}

TEST(SoundPlayer, FreesEffectsThatHaveEnded)
{
    const test::ByteVector blip = test::MakeWav(100);
    SoundPlayer player;
    for (int i = 0; i < 50; ++i) {
        player.Play(blip);
        WaitUntilSilent(player);
    }
    // Only the last one, which the next start would free, is still held.
    player.Play(blip);
    EXPECT_LE(player.Held(), 2);
}

TEST(SoundPlayer, PlaysMusicFromMemoryUntilStopped)
{
    const test::ByteVector tune = test::MakeMidi();
    SoundPlayer player;
    player.PlayMusic(tune);
    EXPECT_TRUE(player.PlayingMusic());
    player.StopAll();
    EXPECT_FALSE(player.PlayingMusic());
}

TEST(SoundPlayer, WithoutAudioStaysSilentAndSaysSoOnce)
{
    EXPECT_EXIT(
        {
            ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            SoundPlayer player;
            player.Play(test::MakeWav(100));
            player.PlayMusic(test::MakeMidi());
            player.Play(test::MakeWav(100));
            player.StopAll();
            std::exit(player.Playing());
        },
        ::testing::ExitedWithCode(0), test::SaysOnce("no sound"));
}

TEST(SoundPlayer, WithoutTheSoundFontPlaysNoMusicAndSaysSoInOneLine)
{
    EXPECT_EXIT(
        {
            SoundPlayer player("/nonexistent/quorble.sf2");
            player.PlayMusic(test::MakeMidi());
            player.PlayMusic(test::MakeMidi());
            player.Play(test::MakeWav(100));
            const bool music = player.PlayingMusic();
            player.Close();
            std::exit(music ? 1 : 0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::AllOf(test::SaysOnce("no music"), ::testing::Truly([](const std::string& output) {
                             return std::count(output.begin(), output.end(), '\n') == 1;
                         })));
}

// A soundfont cut short passes the header check, and its loaders would
// say so on stderr themselves (through GLib); only the game's own line is
// printed, once, however often the music is asked for.
TEST(SoundPlayer, WithADamagedSoundFontPlaysNoMusicAndSaysSoInOneLineOfItsOwn)
{
    const test::CutSoundFont cut;
    EXPECT_EXIT(
        {
            SoundPlayer player(cut.path());
            player.PlayMusic(test::MakeMidi());
            player.PlayMusic(test::MakeMidi());
            player.Play(test::MakeWav(100));
            player.Close();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::MatchesRegex("Quorble: cannot play the music \\(cannot read the soundfont [^\n]*\\)\n"));
}

class SoundPlayerSignals : public ::testing::TestWithParam<int> {};

TEST_P(SoundPlayerSignals, LeavesCtrlCAndTerminateToTheProcess)
{
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            SoundPlayer player;
            player.Play(test::MakeWav(OneSecond));
            std::raise(signal);
            std::exit(0);
        },
        ::testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, SoundPlayerSignals, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

} // namespace
} // namespace quorble
