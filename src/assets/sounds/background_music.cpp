#include "assets/sounds/background_music.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "assets/sounds/notation.h"

namespace quorble::assets::sounds {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kBeat = kTicksPerQuarter;
constexpr int kEighth = kBeat / 2;
constexpr int kHalfBar = 2 * kBeat;
constexpr int kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr int kLoopTicks = kBars * kBar;
// A few ticks of quiet after the last bar before the file ends.
constexpr int kTailTicks = 5;
constexpr std::uint32_t kMicrosecondsPerQuarter = 500000; // 120 beats a minute

// General MIDI programs (numbered from 0) and controllers.
enum Program { FingerBass = 33, PizzicatoStrings = 45, StringEnsemble = 48, BrassSection = 61, SynthBrass = 62,
               ChiffLead = 83, Banjo = 105 };
constexpr int kDrumChannel = 9; // the percussion channel, "channel 10"
constexpr int kVolume = 7, kPan = 10, kReverb = 91;

// The harmony, one chord per half bar: verse (bars 1-8) and chorus
// (bars 9-16). The last chord leads back to the first, so the loop closes.
constexpr std::array<std::string_view, 2 * kBars> kChords{
    "G", "G", "Em", "Em", "C", "C", "D", "D", "G", "G", "Em", "Em", "Am", "D",  "G",  "G",
    "C", "C", "D",  "D",  "Bm", "Bm", "Em", "Em", "C", "C", "D", "D", "Am", "Am", "D7", "D7"};

// The lead tune, bar by bar, in eighth notes.
constexpr std::array<std::string_view, kBars> kLeadBars{
    "d5:2 g5:1 a5:1 b5:2 d6:2",      "e6:3 d6:1 b5:2 g5:2",      "c6:2 e6:2 d6:1 c6:1 b5:1 a5:1",
    "a5:2 b5:1 a5:1 f#5:4",          "d5:2 g5:1 a5:1 b5:2 d6:2",  "e6:2 d6:1 e6:1 g6:2 e6:2",
    "c6:2 e6:2 d6:2 f#6:2",          "g6:4 r:2 e5:1 f#5:1",       "g5:2 c6:2 e6:3 d6:1",
    "d6:2 f#6:2 e6:1 d6:1 a5:2",     "b5:2 d6:2 f#6:3 e6:1",      "e6:2 d6:1 b5:1 g5:4",
    "g5:2 c6:2 e6:3 d6:1",           "d6:2 f#6:2 a6:3 g6:1",      "e6:2 c6:2 a5:2 c6:2",
    "d6:2 c6:2 a5:2 f#5:2"};

constexpr int kChorusBar = 8;

int PitchClass(std::string_view chord)
{
    int pitchClass = PitchClassOfLetter(chord.front());
    if (chord.size() > 1 && chord[1] == '#')
        ++pitchClass;
    return pitchClass;
}

// The chord's pitch classes, root first: a major or minor ("m") triad and,
// with "7", the minor seventh.
std::vector<int> ChordTones(std::string_view chord, bool withSeventh = true)
{
    const int root = PitchClass(chord);
    const bool minor = chord.find('m') != std::string_view::npos;
    std::vector<int> tones{root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12};
    if (withSeventh && chord.find('7') != std::string_view::npos)
        tones.push_back((root + 10) % 12);
    return tones;
}

// The lowest key at or above `floor` with the given pitch class.
int KeyAtOrAbove(int pitchClass, int floor) { return floor + ((pitchClass - floor) % 12 + 12) % 12; }

// The chord's tones, each at its lowest key at or above `floor`, low to high.
std::vector<int> Voicing(std::string_view chord, int floor, bool withSeventh = true)
{
    std::vector<int> keys;
    for (int tone : ChordTones(chord, withSeventh))
        keys.push_back(KeyAtOrAbove(tone, floor));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string_view ChordAt(int tick) { return kChords[(tick / kHalfBar) % kChords.size()]; }

MidiTrack InstrumentTrack(const std::string& name, int channel, int program, int volume, int pan, int reverb)
{
    MidiTrack track;
    track.AddName(name);
    if (channel != kDrumChannel)
        track.AddProgram(channel, program);
    track.AddController(channel, kVolume, volume);
    track.AddController(channel, kPan, pan);
    track.AddController(channel, kReverb, reverb);
    return track;
}

MidiTrack TempoTrack()
{
    MidiTrack track;
    track.AddName("Quorble");
    track.AddTimeSignature(4, 4);
    track.AddTempo(kMicrosecondsPerQuarter);
    return track;
}

// The next key below in the tune's scale, G major.
int ScaleToneBelow(int key)
{
    constexpr std::array<int, 7> gMajor{7, 9, 11, 0, 2, 4, 6};
    do
        --key;
    while (std::find(gMajor.begin(), gMajor.end(), key % 12) == gMajor.end());
    return key;
}

// Root on the beat and fifth on the next, every half bar; where the next
// bar changes chord, the last eighth steps up to its root.
MidiTrack Bass()
{
    constexpr int channel = 0, floor = 40; // E2
    MidiTrack track = InstrumentTrack("Bass", channel, FingerBass, 80, 64, 20);
    for (int half = 0; half < 2 * kBars; ++half) {
        const int start = half * kHalfBar;
        const int root = KeyAtOrAbove(PitchClass(ChordAt(start)), floor);
        track.AddNote(channel, root, 96, start, 420);
        track.AddNote(channel, root + 7, 80, start + kBeat, 200);
        const int nextBarRoot = KeyAtOrAbove(PitchClass(ChordAt(start + kHalfBar)), floor);
        if (half % 2 == 1 && nextBarRoot != root)
            track.AddNote(channel, ScaleToneBelow(nextBarRoot), 76, start + kBeat + kEighth, 200);
    }
    return track;
}

// Long chords under everything, held while the harmony stays.
MidiTrack Strings()
{
    constexpr int channel = 1;
    MidiTrack track = InstrumentTrack("Strings", channel, StringEnsemble, 56, 48, 60);
    int start = 0;
    while (start < kLoopTicks) {
        int end = start + kHalfBar;
        while (end < kLoopTicks && ChordAt(end) == ChordAt(start))
            end += kHalfBar;
        for (int key : Voicing(ChordAt(start), 55))
            track.AddNote(channel, key, 50, start, end - start - 30);
        start = end;
    }
    return track;
}

// A forward roll in eighth notes through the chord, as a banjo picker plays.
MidiTrack BanjoRolls()
{
    constexpr int channel = 2;
    constexpr std::array<int, 8> roll{0, 1, 2, 0, 1, 2, 0, 2};
    MidiTrack track = InstrumentTrack("Banjo", channel, Banjo, 64, 36, 30);
    for (int eighth = 0; eighth < kLoopTicks / kEighth; ++eighth) {
        const int start = eighth * kEighth;
        const auto keys = Voicing(ChordAt(start), 62, false);
        track.AddNote(channel, keys[roll[eighth % roll.size()]], eighth % 2 == 0 ? 72 : 58, start, 220);
    }
    return track;
}

// General MIDI drum keys.
enum Drum { Kick = 36, SideStick = 37, Snare = 38, LowTom = 45, ClosedHat = 42, OpenHat = 46, MidTom = 47,
            HighTom = 50, Crash = 49 };

// Kick throughout; side stick and quarter-note hi-hat in the verse; snare,
// eighth-note hi-hat and a busier kick in the chorus; a tom fill in the
// last bar that leads back to the top.
MidiTrack Drums()
{
    MidiTrack track = InstrumentTrack("Drums", kDrumChannel, 0, 76, 64, 30);
    auto hit = [&track](int drum, int velocity, int tick) { track.AddNote(kDrumChannel, drum, velocity, tick, 100); };
    for (int bar = 0; bar < kBars; ++bar) {
        const int start = bar * kBar;
        const bool chorus = bar >= kChorusBar;
        const bool lastBar = bar == kBars - 1;
        if (bar == 0 || bar == kChorusBar)
            hit(Crash, chorus ? 85 : 60, start);
        hit(Kick, 90, start);
        hit(Kick, 90, start + 2 * kBeat);
        if (chorus)
            hit(Kick, 70, start + 2 * kBeat + kEighth);
        hit(chorus ? Snare : SideStick, chorus ? 85 : 55, start + kBeat);
        if (!lastBar)
            hit(chorus ? Snare : SideStick, chorus ? 85 : 55, start + 3 * kBeat);
        const int hatEighths = lastBar ? 4 : 8;
        for (int eighth = 0; eighth < hatEighths; eighth += chorus ? 1 : 2) {
            const bool open = chorus && bar % 2 == 1 && eighth == 7;
            hit(open ? OpenHat : ClosedHat, eighth % 2 == 0 ? 56 : 38, start + eighth * kEighth);
        }
        if (lastBar) {
            constexpr std::array<int, 4> fill{HighTom, HighTom, MidTom, LowTom};
            for (int i = 0; i < 4; ++i)
                hit(fill[i], 70 + 8 * i, start + 2 * kBeat + i * kEighth);
        }
    }
    return track;
}

// Short chord stabs on the "and" of two and on four, through the chorus.
MidiTrack SynthBrassStabs()
{
    constexpr int channel = 3;
    MidiTrack track = InstrumentTrack("Synth brass", channel, SynthBrass, 56, 84, 40);
    for (int bar = kChorusBar; bar < kBars; ++bar)
        for (int offset : {kBeat + kEighth, 3 * kBeat}) {
            const int start = bar * kBar + offset;
            for (int key : Voicing(ChordAt(start), 60))
                track.AddNote(channel, key, 70, start, 170);
        }
    return track;
}

// Plucked off-beat chords in the verse; a walking arpeggio in the chorus.
MidiTrack Pizzicato()
{
    constexpr int channel = 4;
    constexpr std::array<int, 4> walk{0, 1, 2, 1};
    MidiTrack track = InstrumentTrack("Pizzicato", channel, PizzicatoStrings, 68, 90, 40);
    for (int bar = 0; bar < kBars; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            const int start = bar * kBar + beat * kBeat;
            if (bar < kChorusBar) {
                if (beat % 2 == 1)
                    for (int key : Voicing(ChordAt(start), 60, false))
                        track.AddNote(channel, key, 64, start, 120);
            } else {
                track.AddNote(channel, Voicing(ChordAt(start), 55, false)[walk[beat]], 72, start, 160);
            }
        }
    return track;
}

// The nearest tone of the chord at least a minor third below the key, so
// that a harmony line stays consonant with the band.
int ChordToneBelow(int key, std::string_view chord)
{
    const std::vector<int> tones = ChordTones(chord);
    int below = key - 3;
    while (std::find(tones.begin(), tones.end(), below % 12) == tones.end())
        --below;
    return below;
}

enum class Voice { Tune, Harmony };

// Plays the lead tune of bars [firstBar, kBars) as written, or as its
// harmony line beneath.
void AddTune(MidiTrack& track, int channel, int firstBar, Voice voice, int velocity)
{
    for (int bar = firstBar; bar < kBars; ++bar)
        for (const WrittenNote& note : ReadTune(kLeadBars[bar], kEighth)) {
            const int start = bar * kBar + note.start;
            const int key = voice == Voice::Tune ? note.key : ChordToneBelow(note.key, ChordAt(start));
            const int accent = start % kHalfBar == 0 ? 8 : 0;
            track.AddNote(channel, key, velocity + accent, start, note.length - 24);
        }
}

// The brass section sings along in the chorus, beneath the lead.
MidiTrack BrassHarmony()
{
    constexpr int channel = 5;
    MidiTrack track = InstrumentTrack("Brass", channel, BrassSection, 58, 76, 50);
    AddTune(track, channel, kChorusBar, Voice::Harmony, 64);
    return track;
}

MidiTrack Lead()
{
    constexpr int channel = 6;
    MidiTrack track = InstrumentTrack("Lead", channel, ChiffLead, 80, 60, 50);
    AddTune(track, channel, 0, Voice::Tune, 88);
    return track;
}

} // namespace

MidiBytes ComposeBackgroundMusic()
{
    std::vector<MidiTrack> tracks{TempoTrack(),      Bass(),      Strings(),      BanjoRolls(), Drums(),
                                  SynthBrassStabs(), Pizzicato(), BrassHarmony(), Lead()};
    for (MidiTrack& track : tracks)
        track.EndAt(kLoopTicks + kTailTicks);
    return EncodeMidiFile(kTicksPerQuarter, tracks);
}

} // namespace quorble::assets::sounds
