#include "sound_player.h"

#include "platform/music_renderer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace quorble {

namespace {
constexpr int Channels = 16;
constexpr int ChunkSize = 1024;

// libasound reports every device it fails to open on stderr by itself; the
// game says once, in its own words, that it has no sound.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

SoundPlayer::SoundPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

SoundPlayer::~SoundPlayer() { Close(); }

void SoundPlayer::Report(const char* what)
{
    std::fprintf(stderr, "Quorble: %s: %s\n", what, SDL_GetError());
}

bool SoundPlayer::Open()
{
    if (audio_ != Audio::Closed)
        return audio_ == Audio::Open;
    // SDL would otherwise turn SIGINT and SIGTERM into a quit event that
    // nobody here reads, and the game could no longer be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Report("no sound (cannot start audio)");
        audio_ = Audio::Unavailable;
        return false;
    }
    // 16-bit stereo whatever the device takes (SDL converts), so that the
    // rendered music can be copied straight into the mix.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, TuneLoop::Channels, ChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Report("no sound (no audio device)");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_ = Audio::Unavailable;
        return false;
    }
    Mix_AllocateChannels(Channels);
    chunks_.assign(Channels, nullptr);
    audio_ = Audio::Open;
    return true;
}

void SoundPlayer::FreeFinished()
{
    for (size_t channel = 0; channel < chunks_.size(); ++channel)
        if (chunks_[channel] && !Mix_Playing(static_cast<int>(channel))) {
            Mix_FreeChunk(chunks_[channel]);
            chunks_[channel] = nullptr;
        }
}

// The channel SDL chose is free, so whatever it played before has ended.
void SoundPlayer::Keep(int channel, Mix_Chunk* chunk)
{
    if (chunks_[channel])
        Mix_FreeChunk(chunks_[channel]);
    chunks_[channel] = chunk;
}

void SoundPlayer::Play(Bytes wav)
{
    if (wav.empty() || !Open())
        return;
    FreeFinished();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Report("cannot play a sound");
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel is busy: make room for as many again.
        chunks_.resize(chunks_.size() * 2, nullptr);
        Mix_AllocateChannels(static_cast<int>(chunks_.size()));
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return;
    }
    Keep(channel, chunk);
}

void SoundPlayer::PlayMusic(Bytes midi)
{
    if (midi.empty() || !Open())
        return;
    StopMusic();
    if (!std::filesystem::exists(soundFont_)) {
        if (!musicTroubleReported_.exchange(true))
            std::fprintf(stderr, "Quorble: no music (no soundfont %s)\n", soundFont_.c_str());
        return;
    }
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    music_ = std::make_unique<TuneLoop>();
    renderer_ = std::jthread([this, tune = std::vector<std::uint8_t>(midi.begin(), midi.end()), font = soundFont_,
                              rate, loop = music_.get()](std::stop_token stop) {
        const std::string error = RenderMusicLoop(tune, font, rate, *loop, stop);
        if (!error.empty() && !musicTroubleReported_.exchange(true))
            std::fprintf(stderr, "Quorble: cannot play the music (%s)\n", error.c_str());
    });
    Mix_HookMusic(FillMusic, music_.get());
}

// Runs on SDL's audio thread, with the mixer locked.
void SoundPlayer::FillMusic(void* loop, Uint8* stream, int bytes)
{
    static_cast<TuneLoop*>(loop)->Read(reinterpret_cast<std::int16_t*>(stream),
                                       static_cast<std::size_t>(bytes) / (TuneLoop::Channels * sizeof(std::int16_t)));
}

void SoundPlayer::StopMusic()
{
    if (!music_)
        return;
    // Once the hook is gone the audio thread no longer reads the loop;
    // the renderer sees the stop request within one block of frames.
    Mix_HookMusic(nullptr, nullptr);
    renderer_.request_stop();
    if (renderer_.joinable())
        renderer_.join();
    music_.reset();
}

void SoundPlayer::StopAll()
{
    if (audio_ != Audio::Open)
        return;
    StopMusic();
    Mix_HaltChannel(-1);
    FreeFinished();
}

void SoundPlayer::Close()
{
    if (audio_ != Audio::Open)
        return;
    StopAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = Audio::Closed;
}

int SoundPlayer::Playing() const { return audio_ == Audio::Open ? Mix_Playing(-1) : 0; }

int SoundPlayer::Held() const
{
    return static_cast<int>(std::count_if(chunks_.begin(), chunks_.end(), [](Mix_Chunk* c) { return c; }));
}

} // namespace quorble
