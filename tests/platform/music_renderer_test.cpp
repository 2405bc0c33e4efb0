/*
 * Checks RenderMusicLoop, which renders the background music through a General MIDI sound font
 * into a TuneLoop read as interleaved 16-bit stereo frames. At three rates it checks the loop's
 * exact length, that its seams cannot be heard, and that the tail still ringing at the end carries
 * into the next pass. It also checks that a stop request leaves the loop incomplete, and that a
 * bad tune or sound font returns an error, prints nothing and renders no frames.
 */
#include "platform/music_renderer.h"
#include "assets/sound_clips.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace quorble {
namespace {

// The General MIDI voices the game plays its music with.
constexpr const char* SoundFont = test::SystemSoundFont;

// The background music: 30,725 ticks at 480 a quarter note and 500,000 us
// a quarter note.
std::size_t TuneFrames(int rate) { return static_cast<std::size_t>(std::lround(30725.0 * 500000 / 480 / 1e6 * rate)); }

std::vector<std::int16_t> Heard(TuneLoop& loop, std::size_t frames)
{
    // Reading past the loop's length wraps round, as the three-pass reads below rely on.
    std::vector<std::int16_t> out(frames * TuneLoop::Channels);
    loop.Read(out.data(), frames);
    return out;
}

// The largest step between neighbouring frames in [from, to), either channel.
int LargestStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    // Frame f is compared with f - 1 for each f from from + 1 up to to. So a range of [seam - 1,
    // seam + 1) yields the one step across the seam.
    int step = 0;
    for (std::size_t f = from + 1; f < to; ++f)
        for (int c = 0; c < TuneLoop::Channels; ++c)
            step = std::max(step, std::abs(samples[f * 2 + c] - samples[(f - 1) * 2 + c]));
    return step;
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    // Runs over frames [from, to) with both channels interleaved, so the sample indices go from
    // from * 2 to to * 2.
    for (std::size_t i = from * 2; i < to * 2; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double((to - from) * 2));
}

class MusicRendererRate : public ::testing::TestWithParam<int> {};

TEST_P(MusicRendererRate, RendersTheTuneToItsExactLengthAndLoopsWithoutASeam)
{
    ASSERT_TRUE(std::filesystem::exists(SoundFont));
    const int rate = GetParam();
    TuneLoop loop;
    EXPECT_EQ(RenderMusicLoop(assets::Sounds().backgroundMusic, SoundFont, rate, loop, {}), "");
    ASSERT_TRUE(loop.Complete());
    const std::size_t frames = loop.Frames();
    // 30725 ticks of 500,000 us per 480 ticks last about 32.0052 s. At 44100 that comes to
    // 1,411,429.69 frames, rounded to 1,411,430.
    EXPECT_EQ(frames, TuneFrames(rate));

    // Three passes: the seams sit at `frames` and 2 × `frames`.
    const std::vector<std::int16_t> heard = Heard(loop, 3 * frames);
    EXPECT_GT(Rms(heard, 0, frames), 1000) << "a tenth of the full scale or so, not silence";
    // near is 50 ms of frames (2205 at 44100), and the seam may jump no more than the music
    // already steps within that span on either side.
    const std::size_t near = rate / 20;
    for (std::size_t seam : {frames, 2 * frames}) {
        SCOPED_TRACE("seam at frame " + std::to_string(seam));
        const int jump = LargestStep(heard, seam - 1, seam + 1);
        const int around = std::max(LargestStep(heard, seam - near, seam), LargestStep(heard, seam, seam + near));
        EXPECT_LE(jump, around);
    }
    // What still rings at the tune's end goes on, as loud, into the next
    // pass: that pass differs from the first by just that tail.
    const std::size_t brief = rate / 100;
    // brief is 10 ms (441 frames at 44100). The second pass begins with the first pass's ringing
    // tail laid over the same opening notes, so subtracting the first pass's opening leaves that
    // tail.
    std::vector<std::int16_t> tail(brief * 2);
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = static_cast<std::int16_t>(heard[frames * 2 + i] - heard[i]);
    const double ringing = Rms(heard, frames - brief, frames);
    EXPECT_GT(ringing, 100);
    // The tail's loudness must lie between half and one and a half times the loudness of the last
    // 10 ms of the first pass.
    EXPECT_NEAR(Rms(tail, 0, brief) / ringing, 1.0, 0.5);
    // The later passes repeat exactly.
    EXPECT_TRUE(std::equal(heard.begin() + frames * 2, heard.begin() + frames * 4, heard.begin() + frames * 4));
}

INSTANTIATE_TEST_SUITE_P(MusicRenderer, MusicRendererRate, ::testing::Values(22050, 44100, 48000));

TEST(MusicRenderer, StopsWhenAskedAndLeavesTheLoopIncomplete)
{
    TuneLoop loop;
    std::jthread renderer([&](std::stop_token stop) {
        EXPECT_EQ(RenderMusicLoop(assets::Sounds().backgroundMusic, SoundFont, 44100, loop, stop), "");
    });
    // Waiting for the first rendered frame ensures the stop lands mid-render, not before rendering
    // starts.
    while (loop.Ready() == 0)
        std::this_thread::yield();
    renderer.request_stop();
    renderer.join();
    EXPECT_FALSE(loop.Complete());
    EXPECT_LT(loop.Ready(), TuneFrames(44100));
}

struct FailureCase {
    const char* description;
    std::vector<std::uint8_t> midi;
    std::string soundFont;
};

class MusicRendererFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MusicRendererFailure, SaysWhatWentWrongAndPrintsNothing)
{
    const FailureCase& failure = GetParam();
    TuneLoop loop;
    ::testing::internal::CaptureStderr();
    const std::string error = RenderMusicLoop(failure.midi, failure.soundFont, 44100, loop, {});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(error, "");
    EXPECT_FALSE(loop.Complete());
    // Each failure is expected before any frame reaches the loop, so nothing is ready to play.
    EXPECT_EQ(loop.Ready(), 0u);
}

std::string NotASoundFont()
{
    // The file name is fixed, so each run overwrites the previous file. Its text starts like a
    // RIFF file but holds nothing more.
    const std::string path = std::filesystem::temp_directory_path() / "quorble-not-a-soundfont.sf2";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("RIFF but nothing after it", file);
    std::fclose(file);
    return path;
}

// The first `bytes` bytes of the background music, all of it by default.
std::vector<std::uint8_t> Tune(std::size_t bytes = SIZE_MAX)
{
    const auto music = assets::Sounds().backgroundMusic;
    // std::min caps the cut at the tune's size, so the SIZE_MAX default yields the whole tune.
    return {music.begin(), music.begin() + std::min(bytes, music.size())};
}

const test::CutSoundFont cutSoundFont;

INSTANTIATE_TEST_SUITE_P(
    MusicRenderer, MusicRendererFailure,
    ::testing::Values(FailureCase{"no soundfont", Tune(), "/nonexistent/quorble.sf2"},
                      FailureCase{"a soundfont that is none", Tune(), NotASoundFont()},
                      FailureCase{"a soundfont cut short", Tune(), cutSoundFont.path()},
                      FailureCase{"no tune", {}, SoundFont},
                      FailureCase{"a tune cut short", Tune(30), SoundFont},
                      FailureCase{"a tune without notes or length", test::ByteVector{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 0, 1, 0xE0}, SoundFont}),
    [](const auto& info) { return test::TestName(info.param.description); });

} // namespace
} // namespace quorble
