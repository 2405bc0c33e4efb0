#include "assets/sounds/clip_recipes.h"

#include <array>
#include <random>

#include "assets/sounds/sound_file_names.h"
#include "assets/sounds/toy_instruments.h"

namespace quorble::assets::sounds {

namespace {

namespace names = quorble::assets::sound_files;

constexpr PcmFormat kMono16{22050, 1, 16};
constexpr PcmFormat kStereo16{44100, 2, 16};
constexpr PcmFormat kMono8{22050, 1, 8};
constexpr PcmFormat kMono8Low{11025, 1, 8};

// Button sounds are heard often and stay quiet; the fanfare is the loudest.
// Held tones (the whistle, the "uh-oh") sound louder than struck ones with
// the same peak, so they peak lower.
constexpr double kButtonPeak = 0.35;
constexpr double kHeldPeak = 0.4;
constexpr double kGamePeak = 0.55;
constexpr double kLinePeak = 0.6;
constexpr double kFanfarePeak = 0.75;

// Pointer onto a button: a soft bubble sliding up a fifth, a faint chime.
void ComposeHover(Clip& clip)
{
    clip.Add(Note{.length = 0.3,
                  .pitch = {{0, 520}, {0.06, 780}},
                  .timbre = {{1, 1}, {2, 0.1, 8}},
                  .attack = 0.004,
                  .decay = 10,
                  .release = 0.08});
    AddChime(clip, 0.03, 88, 0.25, 0.27);
}

// Button click: a short wooden knock.
void ComposeClick(Clip& clip) { AddKnock(clip, 0, 880, 1); }

// Web link: a tiny high blip that chirps upward.
void ComposeLink(Clip& clip)
{
    clip.Add(Note{.length = clip.seconds(),
                  .pitch = {{0, 1760}, {0.04, 2350}},
                  .attack = 0.003,
                  .decay = 20,
                  .release = 0.02});
}

// The link clip's label chunks: a name, a cue point at its first sample and
// a label for that cue.
std::vector<RiffChunk> LinkChunks()
{
    RiffChunk name{"INAM", {}}, software{"ISFT", {}}, cue{"cue ", {}}, label{"labl", {}};
    AppendText(name.body, std::string("Web link") + '\0');
    AppendText(software.body, std::string("quorble-gen-sounds") + '\0');
    // One cue point: its id, its position in play order, the chunk it
    // points into, that chunk's start, the block start and the sample.
    AppendU32(cue.body, 1);
    AppendU32(cue.body, 1);
    AppendU32(cue.body, 0);
    AppendText(cue.body, "data");
    AppendU32(cue.body, 0);
    AppendU32(cue.body, 0);
    AppendU32(cue.body, 0);
    AppendU32(label.body, 1); // the cue it names
    AppendText(label.body, std::string("link") + '\0');
    return {ListChunk("INFO", {name, software}), cue, ListChunk("adtl", {label})};
}

// Selecting a ball: it bounces on a spring. The six differ in pitch, in
// how often the ball bounces and in how fast the spring wobbles.
struct Bounce {
    int key;
    int bounces;
    double gap;
    double wobbleRate;
};
constexpr std::array<Bounce, 6> kSelectBounces{{
    {79, 3, 0.26, 16}, {72, 2, 0.24, 13}, {76, 1, 0, 15}, {81, 3, 0.20, 18}, {84, 1, 0, 20}, {74, 3, 0.25, 14},
}};

// A long move: a slide whistle swooping along the path. Contours of
// (seconds, MIDI key): up, quick up, up and down, up in two steps, a dip,
// and a wave.
const std::array<std::vector<PitchPoint>, 6> kLongMoveSlides{{
    {{0.03, 72}, {0.55, 84}},
    {{0.02, 79}, {0.30, 86}},
    {{0.03, 76}, {0.25, 83}, {0.45, 79}},
    {{0.03, 72}, {0.20, 79}, {0.35, 79}, {0.55, 84}},
    {{0.03, 81}, {0.20, 76}, {0.50, 86}},
    {{0.03, 72}, {0.25, 81}, {0.45, 76}, {0.75, 86}},
}};

// A line is made: a glockenspiel plays a bright little arpeggio. Each entry
// lists (start, key, level, pan); entry 2 is the stereo one, its notes
// skipping from side to side.
struct Strike {
    double start;
    int key;
    double gain;
    double pan;
};
const std::array<std::vector<Strike>, 6> kLineArpeggios{{
    {{0, 72, 1, 0}, {0.07, 76, 1, 0}, {0.14, 79, 1, 0}, {0.21, 84, 1, 0}, {0.21, 96, 0.25, 0}},
    {{0, 74, 1, -0.6}, {0.07, 78, 1, 0.6}, {0.14, 81, 1, -0.3}, {0.21, 86, 1, 0.3}, {0.28, 93, 0.3, -0.8},
     {0.31, 98, 0.25, 0.8}},
    {{0, 67, 1, 0}, {0.065, 71, 1, 0}, {0.13, 74, 1, 0}, {0.195, 79, 1, 0}, {0.26, 83, 1, 0}},
    {{0, 77, 1, 0}, {0.08, 81, 1, 0}, {0.16, 84, 1, 0}, {0.26, 77, 0.5, 0}, {0.26, 81, 0.5, 0},
     {0.26, 84, 0.5, 0}, {0.26, 89, 0.6, 0}},
    {{0, 69, 1, 0}, {0.06, 73, 1, 0}, {0.12, 76, 1, 0}, {0.18, 81, 1, 0}, {0.24, 83, 0.7, 0},
     {0.30, 81, 0.8, 0}},
    {{0, 84, 1, 0}, {0.06, 79, 0.9, 0}, {0.12, 88, 1, 0}, {0.18, 84, 0.9, 0}, {0.24, 91, 1, 0}},
}};

void ComposeArpeggio(Clip& clip, const std::vector<Strike>& strikes)
{
    for (const Strike& strike : strikes)
        AddChime(clip, strike.start, strike.key, strike.gain, clip.seconds() - strike.start, strike.pan);
}

// Balls vanish: a fizz of bubbles popping at scattered moments over a
// rising sparkle of air.
void ComposeClear(Clip& clip)
{
    constexpr std::array<int, 5> kPentatonic{79, 81, 84, 86, 88};
    std::mt19937 scatter(20240611);
    for (int i = 0; i < 6; ++i) {
        const double start = (scatter() % 120) / 1000.0;
        AddBubble(clip, start, Hz(kPentatonic[scatter() % kPentatonic.size()]), 0.6);
    }
    clip.Add(Hiss{.length = 0.2, .centre = {{0, 3000}, {0.2, 6000}}, .q = 1.5, .gain = 0.35, .attack = 0.005,
                  .release = 0.12, .seed = 7});
}

// New balls are about to land: three drops, falling in pitch.
void ComposeSpawn(Clip& clip)
{
    AddBubble(clip, 0.00, Hz(79), 1.0, 0.16);
    AddBubble(clip, 0.12, Hz(76), 0.9, 0.16);
    AddBubble(clip, 0.24, Hz(72), 0.9, 0.24);
}

// No way through: a gentle "uh-oh" falling a minor third.
void ComposeBlocked(Clip& clip) { AddUhOh(clip, 69, 66); }

// A new record: a brass fanfare in C with a timpani under it, ending on a
// held chord that a glockenspiel sparkles over.
void ComposeRecord(Clip& clip)
{
    struct Blow {
        double start, length;
        int key;
        double gain;
    };
    const double end = clip.seconds();
    const std::vector<Blow> tune = {
        // melody
        {0.000, 0.15, 67, 1}, {0.167, 0.15, 67, 1}, {0.333, 0.15, 67, 1}, {0.5, 0.7, 72, 1},
        {1.25, 0.22, 67, 1}, {1.5, 0.22, 72, 1}, {1.75, 0.7, 76, 1},
        {2.5, 0.15, 74, 1}, {2.667, 0.15, 74, 1}, {2.833, 0.15, 74, 1}, {3.0, 0.45, 76, 1},
        {3.5, 0.22, 77, 1}, {3.75, 0.22, 74, 1}, {4.0, end - 4.0, 79, 1},
        // harmony
        {0.5, 0.7, 64, 0.6}, {1.75, 0.7, 72, 0.6}, {2.5, 0.15, 71, 0.6}, {2.667, 0.15, 71, 0.6},
        {2.833, 0.15, 71, 0.6}, {3.0, 0.45, 72, 0.6}, {3.5, 0.22, 69, 0.6}, {3.75, 0.22, 71, 0.6},
        {4.0, end - 4.0, 76, 0.6}, {4.0, end - 4.0, 72, 0.6},
    };
    for (const Blow& blow : tune)
        AddBrass(clip, blow.start, blow.length, blow.key, blow.gain * 0.5);
    const std::vector<std::pair<double, int>> drums = {{0.5, 48},  {1.25, 43}, {1.75, 48}, {2.5, 43},
                                                       {3.0, 48}, {3.5, 41},  {3.75, 43}, {4.0, 48}};
    for (const auto& [start, key] : drums)
        AddTimpani(clip, start, key, 0.8);
    for (int i = 0; i < 4; ++i)
        AddChime(clip, 4.0 + 0.08 * i, std::array{84, 88, 91, 96}[i], 0.3, 1.2);
}

} // namespace

std::vector<ClipRecipe> ClipRecipes()
{
    std::vector<ClipRecipe> recipes = {
        {std::string(names::Hover), kMono16, 0.31, kButtonPeak, ComposeHover, {}},
        {std::string(names::Click), kMono16, 0.13, kButtonPeak, ComposeClick, {}},
        {std::string(names::Link), kMono16, 0.06, kButtonPeak, ComposeLink, LinkChunks()},
    };
    constexpr std::array kSelectLengths{0.71, 0.55, 0.54, 0.55, 0.38, 0.65};
    constexpr std::array kLongMoveLengths{0.66, 0.39, 0.51, 0.68, 0.61, 0.88};
    constexpr std::array kLineLengths{0.56, 0.58, 0.63, 0.68, 0.59, 0.59};
    for (int i = 0; i < names::GroupSize; ++i) {
        const int entry = i + 1;
        const Bounce bounce = kSelectBounces[i];
        recipes.push_back({names::GroupEntry(names::SelectStem, entry), kMono16, kSelectLengths[i], kGamePeak,
                           [bounce](Clip& clip) {
                               AddBounces(clip, Hz(bounce.key), bounce.bounces, bounce.gap, bounce.wobbleRate);
                           },
                           {}});
        recipes.push_back({names::GroupEntry(names::LongMoveStem, entry), kMono16, kLongMoveLengths[i],
                           kHeldPeak,
                           [i](Clip& clip) { AddSlideWhistle(clip, kLongMoveSlides[i], 100 + i); },
                           {}});
        recipes.push_back({names::GroupEntry(names::LineStem, entry), entry == 2 ? kStereo16 : kMono16,
                           kLineLengths[i], kLinePeak,
                           [i](Clip& clip) { ComposeArpeggio(clip, kLineArpeggios[i]); }, {}});
    }
    recipes.push_back({std::string(names::Clear), kMono8, 0.23, kLinePeak, ComposeClear, {}});
    recipes.push_back({std::string(names::Spawn), kMono16, 0.48, kGamePeak, ComposeSpawn, {}});
    recipes.push_back({std::string(names::Blocked), kMono8, 0.25, kHeldPeak, ComposeBlocked, {}});
    recipes.push_back({std::string(names::Record), kMono8Low, 5.81, kFanfarePeak, ComposeRecord, {}});
    return recipes;
}

ByteVector BuildClip(const ClipRecipe& recipe)
{
    Clip clip(recipe.format.sampleRate, recipe.format.channels, recipe.seconds);
    recipe.compose(clip);
    clip.Finish(recipe.peak);
    return EncodeWav(clip, recipe.format.bitsPerSample, recipe.extraChunks);
}

} // namespace quorble::assets::sounds
