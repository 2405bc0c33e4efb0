#pragma once
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

#include "platform/tune_loop.h"

namespace quorble {

// Renders a Standard MIDI File once, with the voices of a SoundFont, into
// `loop` at `rate` frames a second: the tune's exact length as its player
// reports it (its ticks at the tempo it sets at its start), then what still
// rings after it. Frames become playable in `loop` as they are made, many
// times faster than they play. The synthesizer and its soundfont are freed,
// and their memory given back to the system, before it returns.
//
// Meant for a thread of its own: it stops early, leaving `loop` incomplete,
// once `stop` is requested. Returns an empty text when the loop is complete
// or it was stopped, else what went wrong in a few words. The synthesizer
// never writes to stderr itself.
std::string RenderMusicLoop(std::span<const std::uint8_t> midi, const std::string& soundFont, int rate,
                            TuneLoop& loop, std::stop_token stop);

} // namespace quorble
