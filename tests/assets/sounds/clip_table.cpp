/*
 * Table of what each embedded sound clip should be: a test name, the asset file, the sample rate,
 * the channel count, the bits per sample, a last number, and a lambda that fetches the clip from
 * Sounds(). The lambdas defer the call to Sounds() until a test runs. ExpectedClips hands out the
 * table, AssetPath finds a clip's file in the build's asset folder, and PrintTo with TestNameOf
 * name each parameterised case.
 */
#include "clip_table.h"

#include <array>

#include "assets/sound_clips.h"

namespace quorble::testing {

namespace {

using assets::Sounds;

constexpr int kMono = 1, kStereo = 2;

// Most clips are 22050 Hz, mono, 16-bit; the exceptions are lineSounds 2 at 44100 Hz stereo,
// clearSound and blockedSound at 8 bits, and recordSound at 11025 Hz and 8 bits. The numbered
// groups are read through Entry(1) to Entry(6).
const std::array kClips{
    ClipExpectation{"hoverSound", "sound_hover.wav", 22050, kMono, 16, 0.31, [] { return Sounds().hoverSound; }},
    ClipExpectation{"clickSound", "sound_click.wav", 22050, kMono, 16, 0.13, [] { return Sounds().clickSound; }},
    ClipExpectation{"linkSound", "sound_link.wav", 22050, kMono, 16, 0.06, [] { return Sounds().linkSound; }},
    ClipExpectation{"selectSounds 1", "sound_select_1.wav", 22050, kMono, 16, 0.71,
                    [] { return Sounds().selectSounds.Entry(1); }},
    ClipExpectation{"selectSounds 2", "sound_select_2.wav", 22050, kMono, 16, 0.55,
                    [] { return Sounds().selectSounds.Entry(2); }},
    ClipExpectation{"selectSounds 3", "sound_select_3.wav", 22050, kMono, 16, 0.54,
                    [] { return Sounds().selectSounds.Entry(3); }},
    ClipExpectation{"selectSounds 4", "sound_select_4.wav", 22050, kMono, 16, 0.55,
                    [] { return Sounds().selectSounds.Entry(4); }},
    ClipExpectation{"selectSounds 5", "sound_select_5.wav", 22050, kMono, 16, 0.38,
                    [] { return Sounds().selectSounds.Entry(5); }},
    ClipExpectation{"selectSounds 6", "sound_select_6.wav", 22050, kMono, 16, 0.65,
                    [] { return Sounds().selectSounds.Entry(6); }},
    ClipExpectation{"longMoveSounds 1", "sound_long_move_1.wav", 22050, kMono, 16, 0.66,
                    [] { return Sounds().longMoveSounds.Entry(1); }},
    ClipExpectation{"longMoveSounds 2", "sound_long_move_2.wav", 22050, kMono, 16, 0.39,
                    [] { return Sounds().longMoveSounds.Entry(2); }},
    ClipExpectation{"longMoveSounds 3", "sound_long_move_3.wav", 22050, kMono, 16, 0.51,
                    [] { return Sounds().longMoveSounds.Entry(3); }},
    ClipExpectation{"longMoveSounds 4", "sound_long_move_4.wav", 22050, kMono, 16, 0.68,
                    [] { return Sounds().longMoveSounds.Entry(4); }},
    ClipExpectation{"longMoveSounds 5", "sound_long_move_5.wav", 22050, kMono, 16, 0.61,
                    [] { return Sounds().longMoveSounds.Entry(5); }},
    ClipExpectation{"longMoveSounds 6", "sound_long_move_6.wav", 22050, kMono, 16, 0.88,
                    [] { return Sounds().longMoveSounds.Entry(6); }},
    ClipExpectation{"lineSounds 1", "sound_line_1.wav", 22050, kMono, 16, 0.56,
                    [] { return Sounds().lineSounds.Entry(1); }},
    ClipExpectation{"lineSounds 2", "sound_line_2.wav", 44100, kStereo, 16, 0.58,
                    [] { return Sounds().lineSounds.Entry(2); }},
    ClipExpectation{"lineSounds 3", "sound_line_3.wav", 22050, kMono, 16, 0.63,
                    [] { return Sounds().lineSounds.Entry(3); }},
    ClipExpectation{"lineSounds 4", "sound_line_4.wav", 22050, kMono, 16, 0.68,
                    [] { return Sounds().lineSounds.Entry(4); }},
    ClipExpectation{"lineSounds 5", "sound_line_5.wav", 22050, kMono, 16, 0.59,
                    [] { return Sounds().lineSounds.Entry(5); }},
    ClipExpectation{"lineSounds 6", "sound_line_6.wav", 22050, kMono, 16, 0.59,
                    [] { return Sounds().lineSounds.Entry(6); }},
    ClipExpectation{"clearSound", "sound_clear.wav", 22050, kMono, 8, 0.23, [] { return Sounds().clearSound; }},
    ClipExpectation{"spawnSound", "sound_spawn.wav", 22050, kMono, 16, 0.48, [] { return Sounds().spawnSound; }},
    ClipExpectation{"blockedSound", "sound_blocked.wav", 22050, kMono, 8, 0.25,
                    [] { return Sounds().blockedSound; }},
    ClipExpectation{"recordSound", "sound_record.wav", 11025, kMono, 8, 5.81, [] { return Sounds().recordSound; }},
};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const ClipExpectation> ExpectedClips() { return kClips; }

// QUORBLE_ASSET_DIR is supplied by the build; the file name is joined with a "/".
std::string AssetPath(const std::string& file) { return std::string(QUORBLE_ASSET_DIR) + "/" + file; }

void PrintTo(const ClipExpectation& clip, std::ostream* out) { *out << clip.name; }

// Googletest case names allow only letters, digits and underscores, so spaces become underscores:
// "selectSounds 1" turns into "selectSounds_1".
std::string TestNameOf(const ClipExpectation& clip)
{
    std::string name = clip.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

} // namespace quorble::testing
