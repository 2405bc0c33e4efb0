#pragma once
#include "platform/qt/sound_output.h"

#include <QObject>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorble {

// The desktop platform's sound, made ready late and aside. Loading the
// sound module (SDL_mixer, FluidSynth and the few dozen libraries they
// pull in) and opening the audio device take longer than showing a
// window, so they happen on a thread of its own, started when asked (the
// platform asks once its first window has been painted). Music asked for
// before then is kept and starts as soon as the module is ready; an effect
// waits for the module (effects answer the player, after the window
// shows). Everything but the loading runs on the thread that made the
// object. Without the module or an audio device the game is silent and
// says so once on stderr.
//
// The module is code run as the player, so it is taken from the program's
// own folder and nowhere else: never from the working directory, nor from
// a folder named at build time that someone else may have made since. And
// only from a file that the player or root owns and that not every user
// may rewrite, so that no other user can put code in the player's hands
// by dropping a module beside a program in a shared folder. Its headers are
// checked against its size before it is loaded, so a copy cut short is
// refused rather than taking the game down inside the system's loader.
class LateSound {
public:
    using Bytes = SoundOutput::Bytes;

    // The game's own sound module in `folder`, the program's own folder.
    // Without a folder nothing is loaded and nothing said: the program has
    // told the player why it cannot know its folder.
    explicit LateSound(std::optional<std::string> folder);
    // Another module of that name (no folder) in `folder`, giving the same entry.
    LateSound(std::optional<std::string> folder, std::string module);
    ~LateSound();
    LateSound(const LateSound&) = delete;
    LateSound& operator=(const LateSound&) = delete;

    // Starts loading the module; does nothing once started.
    void StartLoading();
    // Starts the loading if need be, and waits for it.
    void Play(Bytes wav);
    void PlayMusic(Bytes midi);
    void StopMusic();
    // Waits for the module if it is being loaded, then closes the device.
    void Close();

private:
    enum class State { NotStarted, Loading, Loaded };

    // The output, once loaded: with `wait`, waits for the loading to end.
    SoundOutput* output(bool wait);

    std::optional<std::string> folder_;
    std::string module_;
    // Receives the loader's word that it is done; the loader's queued
    // call dies with it.
    QObject loaded_;
    State state_ = State::NotStarted;
    std::future<std::unique_ptr<SoundOutput>> loading_;
    std::unique_ptr<SoundOutput> output_;
    std::optional<std::vector<std::uint8_t>> waitingMusic_;
};

} // namespace quorble
