#include "sound_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace quorble {

namespace {
// The General MIDI voices the music is played with, when installed.
const char* const SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Channels = 16;
constexpr int ChunkSize = 1024;

// libasound reports every device it fails to open on stderr by itself; the
// game says once, in its own words, that it has no sound.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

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
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, ChunkSize) != 0) {
        Report("no sound (no audio device)");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_ = Audio::Unavailable;
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    if (std::filesystem::exists(SoundFont))
        Mix_SetSoundFonts(SoundFont);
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
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(midi.data(), static_cast<int>(midi.size())), 1);
    if (!music_) {
        Report("cannot play the music");
        return;
    }
    Mix_PlayMusic(music_, -1);
}

void SoundPlayer::StopMusic()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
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
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = Audio::Closed;
}

int SoundPlayer::Playing() const { return audio_ == Audio::Open ? Mix_Playing(-1) : 0; }

int SoundPlayer::Held() const
{
    return static_cast<int>(std::count_if(chunks_.begin(), chunks_.end(), [](Mix_Chunk* c) { return c; }));
}

} // namespace quorble
