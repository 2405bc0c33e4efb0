#pragma once
#include <cstdint>
#include <vector>

#include "assets/sounds/clip.h"

// The little instruments the game's clips are played on: soft, rounded
// toy sounds (bubbles, springs, a glockenspiel, a slide whistle, a brass
// band) built from the notes and hisses of clip.h.
namespace quorble::assets::sounds {

// Frequency of a MIDI key number (69 = A4 = 440 Hz).
double Hz(double key);

// A water-drop pop: a short tone whose pitch leaps up as it dies away.
void AddBubble(Clip& clip, double start, double hz, double gain, double ring = 0.09);

// A glockenspiel bar struck once; `ring` is how long it sounds.
void AddChime(Clip& clip, double start, int key, double gain, double ring = 0.45, double pan = 0);

// A soft wooden knock (a marimba bar), for button clicks.
void AddKnock(Clip& clip, double start, double hz, double gain);

// A toy spring "boing" that lasts to the end of the clip: a quick scoop up
// to its pitch, then a wobble that settles.
void AddBoing(Clip& clip, double start, double hz, double gain, double wobbleRate);

// A ball bouncing to rest: `bounces` boings, each softer and sooner after
// the last, the first two `gap` seconds apart.
void AddBounces(Clip& clip, double hz, int bounces, double gap, double wobbleRate);

// A slide whistle blown for the whole clip along a contour of MIDI keys
// (key, time), with a little breath noise.
void AddSlideWhistle(Clip& clip, const std::vector<PitchPoint>& keys, std::uint32_t breathSeed);

// A mellow two-note "uh-oh", falling from one key to another.
void AddUhOh(Clip& clip, int firstKey, int secondKey);

// A brass-band note with the player's slight scoop into the pitch.
void AddBrass(Clip& clip, double start, double length, int key, double gain);

// A timpani stroke.
void AddTimpani(Clip& clip, double start, int key, double gain);

} // namespace quorble::assets::sounds
