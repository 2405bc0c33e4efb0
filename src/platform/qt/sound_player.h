#pragma once
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound_output.h"
#include "platform/tune_loop.h"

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
//
// Music is rendered once, on a thread of its own, with the General MIDI
// voices of a soundfont, and the rendered loop plays over and over: the
// caller does not wait for the synthesizer, which is freed once the loop
// is made, and playing costs no more than copying samples. Playback
// starts with the first rendered frames while the rest is still being
// made. Without the soundfont the game plays no music and says so once.
class SoundPlayer final : public SoundOutput {
public:
    static constexpr const char* GeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit SoundPlayer(std::string soundFont = GeneralMidiSoundFont);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the audio device now rather than at the first sound; tells
    // whether there is one.
    bool Open();

    void Play(Bytes wav) override;
    void PlayMusic(Bytes midi) override;
    void StopMusic() override;
    // Stops the music and every effect.
    void StopAll();
    void Close() override;

    // Effects still sounding, and effects whose samples are still held.
    int Playing() const;
    int Held() const;
    // Whether music is playing (or about to, while its first frames are
    // rendered).
    bool PlayingMusic() const { return music_ != nullptr; }

private:
    void FreeFinished();
    void Keep(int channel, Mix_Chunk* chunk);
    static void Report(const char* what);
    static void FillMusic(void* loop, Uint8* stream, int bytes);

    enum class Audio { Closed, Open, Unavailable };
    Audio audio_ = Audio::Closed;
    std::vector<Mix_Chunk*> chunks_; // by channel
    std::string soundFont_;
    // Why the music cannot play is said once per player, however often it
    // is asked for; set by the renderer's thread too.
    std::atomic<bool> musicTroubleReported_ = false;
    // The loop being played; the thread that renders it ends before the
    // loop is freed.
    std::unique_ptr<TuneLoop> music_;
    std::jthread renderer_;
};

} // namespace quorble
