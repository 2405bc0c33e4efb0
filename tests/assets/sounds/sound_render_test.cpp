// The clips and the music really sound: each is played from memory through
// SDL2_mixer, whose disk driver (chosen by CTest) writes the mixed output to
// a file, and that output must not be silent. The music loop that the game
// renders for itself sounds as SDL_mixer's own MIDI player does.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "assets/sound_clips.h"
#include "platform/music_renderer.h"
#include "clip_table.h"
#include "wav_reader.h"

namespace quorble::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4; // 16-bit stereo
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Opens SDL's audio on the disk driver with an output file of its own, so
// that tests running side by side do not share one. A delay of 1 ms per
// buffer lets the driver run many times faster than real time.
class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        output_ = fs::temp_directory_path() / ("quorble-disk-audio-" + std::to_string(::getpid()) + "-" + name + ".raw");
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk") << "run through CTest, which sets SDL_AUDIODRIVER=disk";
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        opened_ = true;
    }

    void TearDown() override
    {
        Close();
        SDL_Quit();
        fs::remove(output_);
    }

    // Closing the device flushes everything mixed so far into the file.
    void Close()
    {
        if (opened_)
            Mix_CloseAudio();
        opened_ = false;
    }

    std::uintmax_t BytesWritten() const
    {
        std::error_code error;
        const auto size = fs::file_size(output_, error);
        return error ? 0 : size;
    }

    // Lets the mixer run until `done` holds. The disk driver runs faster
    // than real time; the generous limit only stops a broken run hanging.
    static void RunUntil(const std::function<bool()>& done)
    {
        for (int waited = 0; !done() && waited < 60000; waited += 5)
            SDL_Delay(5);
    }

    // The output's samples from a byte offset on.
    std::vector<std::int16_t> SamplesFrom(std::uintmax_t offset) const
    {
        const ByteBuffer bytes = ReadFileBytes(output_.string());
        std::vector<std::int16_t> samples;
        for (std::size_t at = offset - offset % kFrameBytes; at + 1 < bytes.size(); at += 2)
            samples.push_back(static_cast<std::int16_t>(U16At(bytes, at)));
        return samples;
    }

    // The loudest sample of the output from a byte offset on, 0..32767.
    int PeakFrom(std::uintmax_t offset) const
    {
        const ByteBuffer bytes = ReadFileBytes(output_.string());
        int peak = 0;
        for (std::size_t at = offset - offset % 2; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(U16At(bytes, at)))));
        return peak;
    }

private:
    fs::path output_;
    bool opened_ = false;
};

double Loudness(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int{s}));
    return peak;
}

// A tenth of full scale: far above the silence (zeros) the driver writes
// while nothing plays.
constexpr int kAudible = 3277;

TEST_F(DiskAudio, BackgroundMusicPlaysFromMemory)
{
    ASSERT_TRUE(fs::exists(kSoundFont));
    ASSERT_EQ(Mix_SetSoundFonts(kSoundFont), 1) << Mix_GetError();
    const assets::Bytes tune = assets::Sounds().backgroundMusic;
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(tune.data(), static_cast<int>(tune.size())), 1);
    ASSERT_NE(music, nullptr) << Mix_GetError();

    const std::uintmax_t start = BytesWritten();
    ASSERT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
    const std::uintmax_t threeSeconds = 3 * kRate * kFrameBytes;
    RunUntil([&] { return BytesWritten() >= start + threeSeconds; });
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Close();

    EXPECT_GT(PeakFrom(start), kAudible);
}

// The loop the game plays is rendered by FluidSynth with SDL_mixer's own
// settings; it must sound as loud as SDL_mixer playing the tune itself.
TEST_F(DiskAudio, RenderedMusicLoopIsAsLoudAsTheMixersOwnMidiPlayer)
{
    const assets::Bytes tune = assets::Sounds().backgroundMusic;
    TuneLoop loop;
    ASSERT_EQ(RenderMusicLoop(tune, kSoundFont, kRate, loop, {}), "");
    const std::size_t frames = loop.Frames();
    std::vector<std::int16_t> rendered(frames * 2);
    loop.Read(rendered.data(), frames);

    ASSERT_EQ(Mix_SetSoundFonts(kSoundFont), 1) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(tune.data(), static_cast<int>(tune.size())), 1);
    ASSERT_NE(music, nullptr) << Mix_GetError();
    const std::uintmax_t start = BytesWritten();
    ASSERT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
    RunUntil([&] { return !Mix_PlayingMusic(); });
    Mix_FreeMusic(music);
    Close();
    // From the mixer's first sound on, for the tune's length.
    std::vector<std::int16_t> played = SamplesFrom(start);
    const auto sound = std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s != 0; });
    played.erase(played.begin(), played.begin() + (sound - played.begin()) / 2 * 2);
    ASSERT_GE(played.size(), rendered.size());
    played.resize(rendered.size());

    EXPECT_NEAR(Loudness(rendered) / Loudness(played), 1.0, 0.05);
    EXPECT_NEAR(double(Peak(rendered)) / Peak(played), 1.0, 0.05);
}

class DiskAudioClip : public DiskAudio, public ::testing::WithParamInterface<ClipExpectation> {};

TEST_P(DiskAudioClip, PlaysFromMemory)
{
    const assets::Bytes clip = GetParam().embedded();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size())), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();

    const std::uintmax_t start = BytesWritten();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    ASSERT_GE(channel, 0) << Mix_GetError();
    RunUntil([&] { return Mix_Playing(channel) == 0; });
    Mix_FreeChunk(chunk);
    Close();

    EXPECT_GT(PeakFrom(start), kAudible);
}

INSTANTIATE_TEST_SUITE_P(AllClips, DiskAudioClip, ::testing::ValuesIn(ExpectedClips().begin(), ExpectedClips().end()),
                         [](const auto& info) { return TestNameOf(info.param); });

} // namespace
} // namespace quorble::testing
