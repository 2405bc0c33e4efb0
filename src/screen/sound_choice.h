#pragma once
#include "app/game.h"
#include "assets/sound_clips.h"

namespace quorble {

// Starts one clip of a group of six, drawn afresh at every play, so the
// same clip can sound twice in a row.
void PlayOneOf(Game& game, const assets::ClipGroup& group);

} // namespace quorble
