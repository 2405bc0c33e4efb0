/*
 * Gathers the game's embedded sound files into one table that is built once and then only read.
 * Each ClipGroup looks up its six numbered variations when it is constructed.
 */
#include "assets/sound_clips.h"

#include "assets/sounds/sound_file_names.h"
#include "platform/runtime_error.h"

namespace quorble::assets {

namespace names = sound_files;

ClipGroup::ClipGroup(std::string_view fileStem)
{
    // Entry n is stored at index n - 1, so callers count entries from 1.
    for (int entry = 1; entry <= EntryCount; ++entry)
        entries_[entry - 1] = Find(names::GroupEntry(fileStem, entry));
}

Bytes ClipGroup::Entry(int entry) const
{
    CheckListIndex(entry, EntryCount, "sound group");
    return entries_[entry - 1];
}

namespace {

SoundClips LookUpClips()
{
    // The line group and the blocked clip are looked up first so that farewellSound and
    // gameOverSound can reuse their bytes.
    const ClipGroup lineSounds(names::LineStem);
    const Bytes blockedSound = Find(names::Blocked);
    return SoundClips{
        .hoverSound = Find(names::Hover),
        .clickSound = Find(names::Click),
        .linkSound = Find(names::Link),
        .selectSounds = ClipGroup(names::SelectStem),
        .longMoveSounds = ClipGroup(names::LongMoveStem),
        .lineSounds = lineSounds,
        .clearSound = Find(names::Clear),
        .spawnSound = Find(names::Spawn),
        .blockedSound = blockedSound,
        .gameOverSound = blockedSound,
        .recordSound = Find(names::Record),
        .farewellSound = lineSounds.Entry(1),
        .backgroundMusic = Find(names::Music),
    };
}

} // namespace

const SoundClips& Sounds()
{
    // The table is built on the first call only; every later call returns the same object.
    static const SoundClips clips = LookUpClips();
    return clips;
}

} // namespace quorble::assets
