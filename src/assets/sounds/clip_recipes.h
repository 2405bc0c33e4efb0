#pragma once
#include <functional>
#include <string>
#include <vector>

#include "assets/sounds/clip.h"
#include "assets/sounds/wav_encoder.h"

namespace quorble::assets::sounds {

// How one clip file is made: where it goes, how it is stored, how long it
// plays, how loud its loudest moment is (a fraction of full scale) and what
// it plays. A few clips carry extra RIFF chunks after their samples.
struct ClipRecipe {
    std::string fileName;
    PcmFormat format;
    double seconds;
    double peak;
    std::function<void(Clip&)> compose;
    std::vector<RiffChunk> extraChunks;
};

// Every clip of the game, each group entry by entry.
std::vector<ClipRecipe> ClipRecipes();

// The whole WAV file of a recipe.
ByteVector BuildClip(const ClipRecipe& recipe);

} // namespace quorble::assets::sounds
