/*
 * Builds Standard MIDI File bytes. MidiTrack collects events at absolute ticks, each tagged with a
 * rank. Encode sorts a copy of them, appends End of Track, and writes delta times with running
 * status into an MTrk chunk. EncodeMidiFile writes the MThd header and then each track's chunk in
 * order.
 */
#include "assets/sounds/midi_track.h"

#include <algorithm>

namespace quorble::assets::sounds {

namespace {

// Writes the lowest `bytes` bytes of value, most significant first; e.g. 500000 with 3 bytes gives
// 07 A1 20.
void AppendBigEndian(MidiBytes& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// MIDI's variable-length quantity: seven bits a byte, high bit set on all
// but the last.
void AppendVariableLength(MidiBytes& out, std::uint32_t value)
{
    // Groups are gathered least significant first, then written reversed; e.g. 200 gives groups
    // 48, 81 and is written 81 48, while 0 gives a single 00.
    MidiBytes groups{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0)
        groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), groups.rbegin(), groups.rend());
}

void AppendChunk(MidiBytes& out, const char* id, const MidiBytes& body)
{
    // Copies exactly four characters of id and no terminator.
    out.insert(out.end(), id, id + 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

} // namespace

void MidiTrack::AddMeta(std::uint32_t tick, std::uint8_t type, const MidiBytes& data)
{
    MidiBytes bytes{0xFF, type};
    AppendVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    events_.push_back({tick, Rank::Meta, bytes});
}

void MidiTrack::AddName(const std::string& name) { AddMeta(0, 0x03, MidiBytes(name.begin(), name.end())); }

void MidiTrack::AddTempo(std::uint32_t microsecondsPerQuarter)
{
    MidiBytes data;
    AppendBigEndian(data, microsecondsPerQuarter, 3);
    AddMeta(0, 0x51, data);
}

void MidiTrack::AddTimeSignature(int beatsPerBar, int beatUnit)
{
    // Finds the exponent of the beat unit as a power of two, since the time signature stores the
    // denominator that way; 4 gives 2, 8 gives 3.
    int power = 0;
    while ((1 << power) < beatUnit)
        ++power;
    // 24 clocks per metronome click, 8 thirty-seconds per quarter note.
    AddMeta(0, 0x58, {Byte(beatsPerBar), Byte(power), 24, 8});
}

void MidiTrack::AddProgram(int channel, int program)
{
    events_.push_back({0, Rank::Control, {Byte(0xC0 | channel), Byte(program)}});
}

void MidiTrack::AddController(int channel, int controller, int value)
{
    events_.push_back({0, Rank::Control, {Byte(0xB0 | channel), Byte(controller), Byte(value)}});
}

void MidiTrack::AddNote(int channel, int key, int velocity, std::uint32_t start, std::uint32_t length)
{
    events_.push_back({start, Rank::NoteOn, {Byte(0x90 | channel), Byte(key), Byte(velocity)}});
    // A note-on of velocity 0 ends the note and keeps running status going.
    events_.push_back({start + length, Rank::NoteOff, {Byte(0x90 | channel), Byte(key), 0}});
}

void MidiTrack::EndAt(std::uint32_t tick) { end_ = tick; }

MidiBytes MidiTrack::Encode() const
{
    std::vector<Event> events = events_;
    // Stable, so events sharing a tick and rank keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });
    // Taking the later of end_ and the last event's tick keeps the End of Track delta from going
    // negative.
    const std::uint32_t end = std::max(end_, events.empty() ? 0 : events.back().tick);
    events.push_back({end, Rank::Meta, {0xFF, 0x2F, 0x00}});

    MidiBytes body;
    std::uint32_t now = 0;
    std::uint8_t runningStatus = 0;
    for (const Event& event : events) {
        AppendVariableLength(body, event.tick - now);
        now = event.tick;
        const std::uint8_t status = event.bytes.front();
        // Note-offs reuse the 0x90 status, so consecutive note events on one channel share one
        // status byte.
        const bool repeatsStatus = status == runningStatus;
        body.insert(body.end(), event.bytes.begin() + (repeatsStatus ? 1 : 0), event.bytes.end());
        // Meta events cancel running status.
        runningStatus = status < 0xF0 ? status : 0;
    }
    MidiBytes chunk;
    AppendChunk(chunk, "MTrk", body);
    return chunk;
}

MidiBytes EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks)
{
    MidiBytes header;
    AppendBigEndian(header, 1, 2); // format 1: tracks played together
    AppendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    // Each header field takes two bytes, so the track count and ticksPerQuarter are cut to 16
    // bits.
    AppendBigEndian(header, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    MidiBytes file;
    AppendChunk(file, "MThd", header);
    for (const MidiTrack& track : tracks) {
        const MidiBytes chunk = track.Encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace quorble::assets::sounds
