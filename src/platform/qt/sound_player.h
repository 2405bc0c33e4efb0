#pragma once
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <span>
#include <vector>

namespace quorble {

// Sound effects and music from memory through SDL_mixer. The audio device
// is opened at the first sound; when there is none the game stays silent
// and says so once on stderr. Opening audio leaves the process's signal
// handling alone, so Ctrl+C and SIGTERM still end the game.
//
// Every effect gets its own channel and plays alongside the others. Its
// decoded samples are freed once its channel has finished, at the latest
// when the next effect starts (SDL_mixer must not be called from its own
// audio thread, so nothing is freed there).
class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    using Bytes = std::span<const std::uint8_t>;

    // Starts a WAV file and returns at once.
    void Play(Bytes wav);
    // Plays a Standard MIDI File over and over until stopped; replaces the
    // music playing. The bytes must stay valid while it plays.
    void PlayMusic(Bytes midi);
    void StopMusic();
    // Stops the music and every effect.
    void StopAll();
    // Stops everything and closes the audio device.
    void Close();

    // Effects still sounding, and effects whose samples are still held.
    int Playing() const;
    int Held() const;

private:
    bool Open();
    void FreeFinished();
    void Keep(int channel, Mix_Chunk* chunk);
    static void Report(const char* what);

    enum class Audio { Closed, Open, Unavailable };
    Audio audio_ = Audio::Closed;
    std::vector<Mix_Chunk*> chunks_; // by channel
    Mix_Music* music_ = nullptr;
};

} // namespace quorble
