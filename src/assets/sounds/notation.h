#pragma once
#include <string_view>
#include <vector>

namespace quorble::assets::sounds {

// A note of a written tune, in ticks from the tune's start.
struct WrittenNote {
    int start;
    int length;
    int key; // MIDI key number, 60 = C4
};

// The pitch class (0 = C .. 11 = B) of a note letter, in either case.
int PitchClassOfLetter(char letter);

// Reads a tune written as space-separated notes "<name><octave>:<units>"
// or rests "r:<units>": a letter a..g, an optional '#' or 'b', the octave
// (4 holds middle C) and a length in units of `ticksPerUnit`. For example
// "d5:2 f#5:1 r:1" is a D, a shorter F sharp and a rest. Throws
// std::invalid_argument on anything else.
std::vector<WrittenNote> ReadTune(std::string_view text, int ticksPerUnit);

} // namespace quorble::assets::sounds
