// The sound module: the game's sound player with SDL_mixer, FluidSynth and
// everything they load, in a library of its own that the platform loads
// only once its first window shows (see late_sound.h).
#include "platform/qt/sound_player.h"

#include <memory>

namespace quorble {

// No exception leaves this entry: it is called through a C interface, and
// a game without sound is better than no game. The loader says why the game
// is silent when this gives nothing.
extern "C" SoundOutput* QuorbleOpenSound() noexcept
{
    try {
        auto player = std::make_unique<SoundPlayer>();
        player->Open();
        // The device is opened on a thread that SDL did not make, and SDL
        // frees the per-thread storage (its error text) only of threads it
        // made.
        SDL_TLSCleanup();
        return player.release();
    } catch (...) {
        return nullptr;
    }
}

} // namespace quorble
