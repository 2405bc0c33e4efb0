/*
 * Parses a Standard MIDI File held in memory into its header fields and one list of events per
 * track, so the tests can inspect it. A private Cursor walks one span, reading big-endian
 * integers, variable-length quantities and four-byte chunk ids, and throws std::runtime_error on
 * any read beyond that span. ReadMidi checks the MThd header and then cuts out each MTrk body by
 * its length. It hands each body to ReadTrack, which uses a fresh Cursor, so a track's events
 * cannot read into the next chunk. ReadTrack turns delta times into absolute ticks and resolves
 * running status.
 */
#include "midi_reader.h"

#include <stdexcept>
#include <string>

namespace quorble::testing {

namespace {

// Reads big-endian fields and variable-length quantities from one span.
class Cursor {
public:
    // The cursor holds a view of the caller's bytes, so those bytes must outlive it.
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }

    std::uint8_t Byte()
    {
        if (at_ >= bytes_.size())
            throw std::runtime_error("read past the end");
        return bytes_[at_++];
    }
    std::uint8_t Peek() const
    {
        if (at_ >= bytes_.size())
            throw std::runtime_error("read past the end");
        return bytes_[at_];
    }
    // Reads count bytes, most significant first: the bytes 00 00 00 06 give 6. Callers pass 2 or
    // 4.
    std::uint32_t BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // Each byte adds seven bits, the highest group first, and a set top bit means another byte
    // follows. For example, 0x83 0x60 gives 3, then 3 << 7 | 0x60 = 480. The format allows at most
    // four bytes, so a fourth byte with its top bit set throws.
    std::uint32_t VariableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                return value;
        }
        throw std::runtime_error("variable-length quantity longer than 4 bytes");
    }
    // Returns a view into the same bytes after checking that all of count fits, then moves past
    // it.
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (at_ + count > bytes_.size())
            throw std::runtime_error("read past the end");
        auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    std::string Id()
    {
        auto id = Take(4);
        return std::string(id.begin(), id.end());
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Program change (0xC_) and channel pressure (0xD_) carry one data byte, and the other channel
// messages carry two.
int DataBytesOf(std::uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::vector<MidiEventRead> ReadTrack(std::span<const std::uint8_t> body)
{
    Cursor in(body);
    std::vector<MidiEventRead> events;
    std::uint32_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!in.atEnd()) {
        // This check runs before each further event, so any bytes left after End of Track throw.
        if (!events.empty() && events.back().isMeta(0x2F))
            throw std::runtime_error("events after End of Track");
        tick += in.VariableLength();
        MidiEventRead event{.tick = tick, .status = 0, .metaType = 0, .data = {}};
        // A byte with its top bit set is a new status and is consumed. Otherwise it is already the
        // first data byte of a message that reuses the last channel status, and it is left for
        // Take.
        if (in.Peek() & 0x80)
            event.status = in.Byte();
        else if (runningStatus != 0)
            event.status = runningStatus;
        else
            throw std::runtime_error("data byte without a status");
        // Meta and system-exclusive events clear running status, so a bare data byte right after
        // one of them throws.
        if (event.status == 0xFF) {
            event.metaType = in.Byte();
            auto data = in.Take(in.VariableLength());
            event.data.assign(data.begin(), data.end());
            runningStatus = 0;
        } else if (event.status == 0xF0 || event.status == 0xF7) {
            auto data = in.Take(in.VariableLength());
            event.data.assign(data.begin(), data.end());
            runningStatus = 0;
        } else {
            auto data = in.Take(DataBytesOf(event.status));
            event.data.assign(data.begin(), data.end());
            runningStatus = event.status;
        }
        events.push_back(event);
    }
    // This also rejects an empty track body.
    if (events.empty() || !events.back().isMeta(0x2F))
        throw std::runtime_error("track without End of Track");
    return events;
}

} // namespace

MidiRead ReadMidi(std::span<const std::uint8_t> bytes)
{
    Cursor in(bytes);
    // The || stops at a wrong id, so the length is read only after "MThd" has matched.
    if (in.Id() != "MThd" || in.BigEndian(4) != 6)
        throw std::runtime_error("no 6-byte MThd header");
    MidiRead midi{};
    midi.format = static_cast<int>(in.BigEndian(2));
    midi.trackCountInHeader = static_cast<int>(in.BigEndian(2));
    midi.division = static_cast<int>(in.BigEndian(2));
    while (!in.atEnd()) {
        if (in.Id() != "MTrk")
            throw std::runtime_error("chunk other than MTrk");
        // The header's track count is stored as read and is not compared with the number of chunks
        // found here.
        midi.tracks.push_back(ReadTrack(in.Take(in.BigEndian(4))));
    }
    return midi;
}

} // namespace quorble::testing
