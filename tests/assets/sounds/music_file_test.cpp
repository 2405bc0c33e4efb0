// The generated background music: a format-1 Standard MIDI File with a
// tempo track and eight instrument tracks in their General MIDI voices,
// 16 bars at 120 beats a minute plus a short tail, whose notes all end
// by the loop point.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "clip_table.h"
#include "midi_reader.h"
#include "wav_reader.h"

namespace quorble::testing {
namespace {

// The loop point is 16 bars of four quarter notes at 480 ticks a quarter, which is 30720 ticks.
constexpr int kLoopTicks = 16 * 4 * 480;
// Every track's End of Track sits here. At 500,000 us a quarter, 30725 ticks are 30725 / 480 =
// 64.01 quarters, about 32.005 s, which PlaysForThirtyTwoSeconds accepts within 0.05 s.
constexpr int kFileTicks = kLoopTicks + 5;

class MusicFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test reads a partly parsed file.
    void SetUp() override { ASSERT_NO_THROW(music = ReadMidi(ReadFileBytes(AssetPath("music_background.mid")))); }

    // The one channel of an instrument track and its program, -1 if none.
    static std::pair<std::set<int>, int> ChannelsAndProgram(const std::vector<MidiEventRead>& track)
    {
        // A track with no channel events returns an empty set, and the test then fails on its
        // size. If a program is set twice, the last one counts.
        std::set<int> channels;
        int program = -1;
        for (const MidiEventRead& event : track) {
            if (!event.isChannelEvent())
                continue;
            channels.insert(event.channel());
            if (event.kind() == 0xC0)
                program = event.data[0];
        }
        return {channels, program};
    }

    MidiRead music{};
};

TEST_F(MusicFile, HasTheHeaderAndTempoOfAFourFourTuneAt120BeatsAMinute)
{
    EXPECT_EQ(music.format, 1);
    EXPECT_EQ(music.trackCountInHeader, 9);
    EXPECT_EQ(music.tracks.size(), 9u);
    EXPECT_EQ(music.division, 480);

    bool tempo = false, timeSignature = false;
    // at(0) throws rather than reading out of range if the file has no tracks.
    for (const MidiEventRead& event : music.tracks.at(0)) {
        EXPECT_FALSE(event.isChannelEvent()) << "the tempo track plays no notes";
        if (event.isMeta(0x51)) {
            EXPECT_EQ(event.tick, 0u);
            EXPECT_EQ(event.data, (std::vector<std::uint8_t>{0x07, 0xA1, 0x20})) << "500,000 us a quarter note";
            tempo = true;
        }
        if (event.isMeta(0x58)) {
            EXPECT_EQ(event.tick, 0u);
            // This guards the two indexed reads below.
            ASSERT_GE(event.data.size(), 2u);
            EXPECT_EQ(event.data[0], 4);
            EXPECT_EQ(event.data[1], 2) << "quarter-note beats (2^2)";
            timeSignature = true;
        }
    }
    EXPECT_TRUE(tempo);
    EXPECT_TRUE(timeSignature);
}

TEST_F(MusicFile, PlaysEachInstrumentTrackOnItsOwnChannelInItsVoice)
{
    // Percussion needs no program change, so kDrums marks a track that is checked only by its
    // channel.
    constexpr int kDrums = -1;
    // electric bass (finger), string ensemble, banjo, percussion, synth brass,
    // pizzicato strings, brass section, chiff lead
    constexpr std::array<int, 8> kPrograms{33, 48, 105, kDrums, 62, 45, 61, 83};
    ASSERT_EQ(music.tracks.size(), 9u);
    std::set<int> used;
    for (std::size_t i = 0; i < kPrograms.size(); ++i) {
        SCOPED_TRACE("instrument track " + std::to_string(i + 1));
        // The offset of one skips track 0, the tempo track.
        const auto [channels, program] = ChannelsAndProgram(music.tracks[i + 1]);
        // Inside the loop this ASSERT returns from the whole test, so the later tracks go
        // unchecked.
        ASSERT_EQ(channels.size(), 1u);
        const int channel = *channels.begin();
        // insert().second is false when an earlier track already used this channel.
        EXPECT_TRUE(used.insert(channel).second) << "channel " << channel << " shared";
        if (kPrograms[i] == kDrums) {
            EXPECT_EQ(channel, 9) << "the percussion channel, 10 counted from 1";
        } else {
            EXPECT_NE(channel, 9);
            EXPECT_EQ(program, kPrograms[i]);
        }
    }
}

TEST_F(MusicFile, EveryTrackEndsAfterTheTailAndEveryNoteByTheLoopPoint)
{
    for (std::size_t t = 0; t < music.tracks.size(); ++t) {
        SCOPED_TRACE("track " + std::to_string(t));
        const auto& track = music.tracks[t];
        // back() is defined here because ReadMidi guarantees that each track is non-empty and ends
        // with End of Track.
        EXPECT_EQ(track.back().tick, static_cast<std::uint32_t>(kFileTicks)) << "End of Track";

        std::map<std::pair<int, int>, std::uint32_t> sounding; // (channel, key) -> start
        int notes = 0;
        for (const MidiEventRead& event : track) {
            if (!event.isChannelEvent() || (event.kind() != 0x90 && event.kind() != 0x80))
                continue;
            const std::pair<int, int> key{event.channel(), event.data[0]};
            // A note-on with velocity 0 counts as a release, as the MIDI standard allows.
            const bool noteOn = event.kind() == 0x90 && event.data[1] > 0;
            if (noteOn) {
                EXPECT_FALSE(sounding.contains(key)) << "key " << key.second << " struck again while held";
                sounding[key] = event.tick;
                ++notes;
            } else {
                EXPECT_TRUE(sounding.erase(key) == 1) << "key " << key.second << " released but not held";
                // Only releases are compared with the loop point, because a note's start is never
                // later than its release.
                EXPECT_LE(event.tick, static_cast<std::uint32_t>(kLoopTicks)) << "note rings past the loop";
            }
        }
        EXPECT_TRUE(sounding.empty()) << "notes left sounding";
        // Track 0 is the tempo track, which holds no notes.
        if (t > 0) {
            EXPECT_GT(notes, 0) << "every instrument plays";
        }
    }
}

TEST_F(MusicFile, PlaysForThirtyTwoSeconds)
{
    // If several tempo events appear, the last one wins. That matches a single tempo at tick 0,
    // which the header test requires.
    std::uint32_t microsecondsPerQuarter = 500000; // the standard's default
    for (const MidiEventRead& event : music.tracks.at(0))
        if (event.isMeta(0x51))
            microsecondsPerQuarter = event.data[0] << 16 | event.data[1] << 8 | event.data[2];
    std::uint32_t lastTick = 0;
    for (const auto& track : music.tracks)
        lastTick = std::max(lastTick, track.back().tick);
    // Seconds are ticks × microseconds a quarter / division × 1e-6. The expected file gives 30725
    // × 500000 / 480 × 1e-6 = 32.005.
    EXPECT_NEAR(1e-6 * lastTick * microsecondsPerQuarter / music.division, 32.0, 0.05);
}

} // namespace
} // namespace quorble::testing
