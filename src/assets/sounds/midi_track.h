#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorble::assets::sounds {

using MidiBytes = std::vector<std::uint8_t>;

// One track of a Standard MIDI File. Events are added at absolute tick
// times in any order; Encode sorts them (at one tick: meta events, then
// note-offs, then controller and program changes, then note-ons, so a
// repeated key is released before it sounds again) and writes the MTrk
// chunk with delta times, running status and the End of Track event.
class MidiTrack {
public:
    void AddName(const std::string& name);
    void AddTempo(std::uint32_t microsecondsPerQuarter);
    void AddTimeSignature(int beatsPerBar, int beatUnit);
    void AddProgram(int channel, int program);
    void AddController(int channel, int controller, int value);
    void AddNote(int channel, int key, int velocity, std::uint32_t start, std::uint32_t length);
    // Where the track ends; it never ends before its last event.
    void EndAt(std::uint32_t tick);

    MidiBytes Encode() const;

private:
    enum class Rank { Meta, NoteOff, Control, NoteOn };
    struct Event {
        std::uint32_t tick;
        Rank rank;
        MidiBytes bytes;
    };
    void AddMeta(std::uint32_t tick, std::uint8_t type, const MidiBytes& data);

    std::vector<Event> events_;
    std::uint32_t end_ = 0;
};

// A format-1 file: the header chunk, then the tracks, the first being the
// one that holds tempo and time signature.
MidiBytes EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks);

} // namespace quorble::assets::sounds
