// The clips and the music really sound: each is played from memory through
// SDL2_mixer, whose disk driver (chosen by CTest) writes the mixed output to
// a file, and that output must not be silent.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "assets/sound_clips.h"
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
