#pragma once
#include <array>
#include <string_view>

#include "assets/assets.h"

namespace quorble::assets {

// Six variations of one sound, entries 1 to 6. The game draws an entry
// afresh at every play; asking for an entry outside 1..6 is a programming
// error and stops the program with a run-time error report.
class ClipGroup {
public:
    static constexpr int EntryCount = 6;

    // The embedded files <fileStem>_1.wav .. <fileStem>_6.wav.
    explicit ClipGroup(std::string_view fileStem);

    Bytes Entry(int entry) const;

private:
    std::array<Bytes, EntryCount> entries_;
};

// Every sound clip of the game and its background music, each the bytes
// of a whole embedded WAV or MIDI file, read-only for the whole run.
// Two names share another clip's bytes rather than holding a copy:
// gameOverSound is blockedSound, farewellSound is entry 1 of lineSounds.
struct SoundClips {
    Bytes hoverSound;
    Bytes clickSound;
    Bytes linkSound;
    ClipGroup selectSounds;
    ClipGroup longMoveSounds;
    ClipGroup lineSounds;
    Bytes clearSound;
    Bytes spawnSound;
    Bytes blockedSound;
    Bytes gameOverSound;
    Bytes recordSound;
    Bytes farewellSound;
    Bytes backgroundMusic;
};

// The game's clips, looked up among the embedded files on first use.
const SoundClips& Sounds();

} // namespace quorble::assets
