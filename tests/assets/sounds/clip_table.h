#pragma once
#include <ostream>
#include <span>
#include <string>

#include "assets/assets.h"

namespace quorble::testing {

// What the game expects of each clip: its name in the game, the file the
// generator writes, its sample format and its playing time, and how the
// game reaches the embedded copy.
struct ClipExpectation {
    const char* name; // e.g. "selectSounds 3"
    const char* file;
    int sampleRate;
    int channels;
    int bitsPerSample;
    double seconds;
    assets::Bytes (*embedded)();
};

// The 25 clips, each group entry by entry.
std::span<const ClipExpectation> ExpectedClips();

// Where the build writes the generated assets.
std::string AssetPath(const std::string& file);

// Shows a clip by its name in test output.
void PrintTo(const ClipExpectation& clip, std::ostream* out);

// For test names: "selectSounds 3" -> "selectSounds_3".
std::string TestNameOf(const ClipExpectation& clip);

} // namespace quorble::testing
