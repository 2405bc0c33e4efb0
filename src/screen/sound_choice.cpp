/*
 * Plays a clip drawn with the game's random source from entries 1..EntryCount of the group.
 */
#include "screen/sound_choice.h"

namespace quorble {

void PlayOneOf(Game& game, const assets::ClipGroup& group)
{
    const int entry = game.platform.Random().randomInt(1, assets::ClipGroup::EntryCount);
    game.platform.PlaySoundData(group.Entry(entry));
}

} // namespace quorble
