#pragma once
#include "assets/sounds/midi_track.h"

namespace quorble::assets::sounds {

// The main window's background music: a cheerful country-pop tune in G
// major for a little band (bass, strings, banjo, drums, synth brass,
// pizzicato strings, a brass section and a chiff lead), 16 bars of 4/4 at
// 120 beats a minute that loop without a seam. The whole Standard MIDI File.
MidiBytes ComposeBackgroundMusic();

} // namespace quorble::assets::sounds
