/*
 * Implements the toy instruments as thin builders. Each Add function fills one Note with a fixed
 * timbre table, a pitch contour and envelope settings, then hands it to Clip::Add; the slide
 * whistle adds a Hiss as well. Pitches arrive either in Hz or as MIDI keys that Hz converts.
 * Knock, boing, slide whistle, uh-oh and timpani size their notes from clip.seconds() at call
 * time, so they reach toward the end of the clip as it stands then.
 */
#include "assets/sounds/toy_instruments.h"

#include <algorithm>
#include <cmath>

namespace quorble::assets::sounds {

namespace {

// Timbres: levels and die-away of the partials. The upper partials of the
// struck and plucked sounds die first, which keeps them from turning harsh.
const Timbre kBubbleTone = {{1, 1}, {2, 0.12, 10}};
const Timbre kGlockenspiel = {{1, 1}, {2.76, 0.35, 6}, {5.40, 0.15, 12}, {8.93, 0.05, 20}};
const Timbre kMarimba = {{1, 1}, {3.98, 0.3, 25}, {9.0, 0.06, 45}};
const Timbre kToy = {{1, 1}, {2, 0.35, 4}, {3, 0.18, 8}, {4, 0.06, 12}};
const Timbre kWhistle = {{1, 1}, {2, 0.1}, {3, 0.03}};
const Timbre kBrass = {{1, 1},   {2, 0.75},      {3, 0.55},    {4, 0.4, 0.5},
                       {5, 0.28, 1}, {6, 0.18, 1.5}, {7, 0.1, 2}, {8, 0.06, 2}};
const Timbre kTimpani = {{1, 1}, {1.5, 0.45, 3}, {1.99, 0.3, 4}, {2.44, 0.15, 6}};

} // namespace

// Equal temperament: key 69 gives 440 Hz, 81 gives 880 and 60 about 261.6. A double key allows
// bends between semitones, as AddUhOh's secondKey - 0.5.
double Hz(double key) { return 440.0 * std::pow(2.0, (key - 69) / 12); }

void AddBubble(Clip& clip, double start, double hz, double gain, double ring)
{
    // The pitch climbs to 1.9 times hz over the first 35 ms. Decay grows as ring shrinks: the
    // default 0.09 s gives 2.5 / 0.09 ≈ 27.8, with a release of 0.03 s.
    clip.Add(Note{.start = start,
                  .length = ring,
                  .pitch = {{0, hz}, {0.035, hz * 1.9}},
                  .timbre = kBubbleTone,
                  .gain = gain,
                  .attack = 0.003,
                  .decay = 2.5 / ring,
                  .release = ring / 3});
}

void AddChime(Clip& clip, double start, int key, double gain, double ring, double pan)
{
    // The default ring of 0.45 gives a decay of about 4.9. The release is capped at 0.08, so only
    // rings under 0.24 s use ring / 3.
    clip.Add(Note{.start = start,
                  .length = ring,
                  .pitch = {{0, Hz(key)}},
                  .timbre = kGlockenspiel,
                  .gain = gain,
                  .attack = 0.002,
                  .decay = 2.2 / ring,
                  .release = std::min(0.08, ring / 3),
                  .pan = pan});
}

void AddKnock(Clip& clip, double start, double hz, double gain)
{
    // The knock starts 25% sharp and drops to hz within 12 ms, then lasts to the clip's end.
    clip.Add(Note{.start = start,
                  .length = clip.seconds() - start,
                  .pitch = {{0, hz * 1.25}, {0.012, hz}},
                  .timbre = kMarimba,
                  .gain = gain,
                  .attack = 0.002,
                  .decay = 30,
                  .release = 0.03});
}

void AddBoing(Clip& clip, double start, double hz, double gain, double wobbleRate)
{
    // The scoop starts at 0.72 times the pitch and reaches it after 35 ms.
    clip.Add(Note{.start = start,
                  .length = clip.seconds() - start,
                  .pitch = {{0, hz * 0.72}, {0.035, hz}},
                  .timbre = kToy,
                  .gain = gain,
                  .attack = 0.004,
                  .decay = 7,
                  .release = 0.05,
                  .wobbleDepth = 0.12,
                  .wobbleRate = wobbleRate,
                  .wobbleDecay = 6});
}

void AddBounces(Clip& clip, double hz, int bounces, double gap, double wobbleRate)
{
    // Worked example with gap 0.2: boings start at 0, 0.2, 0.34 and 0.438 s with gains 1, 0.55 and
    // 0.3025. Each gap and gain shrinks before the next boing.
    double start = 0, gain = 1;
    for (int i = 0; i < bounces; ++i) {
        AddBoing(clip, start, hz, gain, wobbleRate);
        start += gap;
        gap *= 0.7;
        gain *= 0.55;
    }
}

void AddSlideWhistle(Clip& clip, const std::vector<PitchPoint>& keys, std::uint32_t breathSeed)
{
    std::vector<PitchPoint> contour, breath;
    // Here each point's hz field carries a MIDI key. The tone's contour converts it to Hz, and the
    // breath is centred one octave higher.
    for (const PitchPoint& point : keys) {
        contour.push_back({point.time, Hz(point.hz)});
        breath.push_back({point.time, 2 * Hz(point.hz)});
    }
    const double length = clip.seconds();
    clip.Add(Note{.length = length,
                  .pitch = contour,
                  .timbre = kWhistle,
                  .attack = 0.03,
                  .decay = 0.8,
                  .release = 0.08,
                  .vibratoDepth = 0.012,
                  .vibratoRate = 6});
    // The hiss shares the note's length, attack and release, so the breath starts and fades with
    // the tone.
    clip.Add(Hiss{.length = length, .centre = breath, .q = 3, .gain = 0.6, .attack = 0.03, .release = 0.08,
                  .seed = breathSeed});
}

void AddUhOh(Clip& clip, int firstKey, int secondKey)
{
    // The first note takes 45% of the clip. In a 1 s clip it runs from 0 to 0.45 and the second
    // from 0.455 to 1.0.
    const double split = clip.seconds() * 0.45;
    clip.Add(Note{.length = split,
                  .pitch = {{0, Hz(firstKey)}},
                  .timbre = kToy,
                  .attack = 0.012,
                  .decay = 4,
                  .release = 0.03});
    clip.Add(Note{.start = split + 0.005,
                  .length = clip.seconds() - split - 0.005,
                  .pitch = {{0.02, Hz(secondKey)}, {0.12, Hz(secondKey - 0.5)}},
                  .timbre = kToy,
                  .gain = 0.9,
                  .attack = 0.012,
                  .decay = 4,
                  .release = 0.05});
}

void AddBrass(Clip& clip, double start, double length, int key, double gain)
{
    clip.Add(Note{.start = start,
                  .length = length,
                  .pitch = {{0, Hz(key) * 0.95}, {0.05, Hz(key)}},
                  .timbre = kBrass,
                  .gain = gain,
                  .attack = 0.03,
                  .decay = 0.8,
                  .release = std::min(0.3, length / 3),
                  .vibratoDepth = length > 1 ? 0.006 : 0,
                  .vibratoRate = 5.5});
}

void AddTimpani(Clip& clip, double start, int key, double gain)
{
    clip.Add(Note{.start = start,
                  .length = std::min(1.2, clip.seconds() - start),
                  .pitch = {{0, Hz(key)}},
                  .timbre = kTimpani,
                  .gain = gain,
                  .attack = 0.004,
                  .decay = 3,
                  .release = 0.2});
}

} // namespace quorble::assets::sounds
