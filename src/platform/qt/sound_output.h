#pragma once
#include <cstdint>
#include <span>

namespace quorble {

// What the desktop platform plays its sounds through. The one kind there is
// lives in the sound module (see late_sound.h): the platform itself never
// links the audio libraries, so starting the game does not wait for them.
class SoundOutput {
public:
    using Bytes = std::span<const std::uint8_t>;

    virtual ~SoundOutput() = default;

    // Starts a WAV file and returns at once.
    virtual void Play(Bytes wav) = 0;
    // Plays a Standard MIDI File over and over until stopped; replaces the
    // music playing. Returns at once; the bytes are copied.
    virtual void PlayMusic(Bytes midi) = 0;
    // Stops the music, and its rendering if that is still going on.
    virtual void StopMusic() = 0;
    // Stops everything and closes the audio device.
    virtual void Close() = 0;
};

// The sound module's one entry point, looked up by this name: makes the
// output and opens the audio device (when there is none, the output stays
// silent and has said so on stderr). The caller owns the output. Nothing
// when the output could not be made; it never throws.
extern "C" SoundOutput* QuorbleOpenSound() noexcept;

} // namespace quorble
