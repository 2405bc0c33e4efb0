#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace quorble::testing {

// One event of a track, at its absolute tick. Channel events carry their
// full status byte (running status resolved); meta events have status 0xFF
// and their type; system-exclusive events status 0xF0 or 0xF7.
struct MidiEventRead {
    std::uint32_t tick;
    std::uint8_t status;
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data;

    bool isMeta(std::uint8_t type) const { return status == 0xFF && metaType == type; }
    bool isChannelEvent() const { return status < 0xF0; }
    int channel() const { return status & 0x0F; }
    int kind() const { return status & 0xF0; }
};

// A Standard MIDI File taken apart: header fields and every track's events.
struct MidiRead {
    int format;
    int trackCountInHeader;
    int division;
    std::vector<std::vector<MidiEventRead>> tracks;
};

// Throws std::runtime_error when the bytes are not a well-formed SMF: a
// 6-byte MThd, MTrk chunks that fit, events that fit their chunk, a track
// that ends with End of Track and nothing after it.
MidiRead ReadMidi(std::span<const std::uint8_t> bytes);

} // namespace quorble::testing
