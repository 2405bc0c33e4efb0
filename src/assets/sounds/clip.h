#pragma once
#include <cstdint>
#include <vector>

namespace quorble::assets::sounds {

// A point of a pitch (or filter) contour: the frequency reached at a time,
// in seconds from the start of the sound it belongs to.
struct PitchPoint {
    double time;
    double hz;
};

// Between two points the frequency slides smoothly (evenly in musical
// pitch, easing in and out); before the first and after the last it holds.
double FrequencyAt(const std::vector<PitchPoint>& contour, double time);

// One sine component of a timbre: its frequency as a multiple of the note's
// pitch, its level, and how much faster than the note it dies away (1/s).
struct Partial {
    double ratio;
    double amplitude;
    double extraDecay = 0;
};

using Timbre = std::vector<Partial>;

// One synthesised note: a sum of partials that follows a pitch contour,
// optionally wobbling like a plucked spring (a wobble that dies away) and
// with a steady vibrato. Its level rises over `attack`, falls exponentially
// at `decay` per second and fades out over the last `release` seconds.
struct Note {
    double start = 0;  // seconds into the clip
    double length = 0.2;
    std::vector<PitchPoint> pitch;
    Timbre timbre = {{1, 1}};
    double gain = 1;
    double attack = 0.005;
    double decay = 0;
    double release = 0.02;
    double wobbleDepth = 0; // fraction of the pitch
    double wobbleRate = 0;  // Hz
    double wobbleDecay = 0; // 1/s
    double vibratoDepth = 0;
    double vibratoRate = 0;
    double pan = 0; // -1 left .. +1 right; used by stereo clips
};

// Band-passed noise, for breath and whooshes. The pass band follows a
// contour of centre frequencies; q sets how narrow it is. The noise comes
// from a fixed seed, so the same Hiss always sounds the same.
struct Hiss {
    double start = 0;
    double length = 0.2;
    std::vector<PitchPoint> centre;
    double q = 2;
    double gain = 1;
    double attack = 0.01;
    double release = 0.05;
    std::uint32_t seed = 1;
    double pan = 0;
};

// A clip being composed: one or two channels of floating-point samples of
// a fixed length. Sounds are mixed in with Add; Finish then makes it ready
// to be written: no DC offset, its loudest sample at `peak` (below full
// scale) and short fades so that it starts and ends in silence.
class Clip {
public:
    Clip(int sampleRate, int channels, double seconds);

    void Add(const Note& note);
    void Add(const Hiss& hiss);
    void Finish(double peak);

    int sampleRate() const { return sampleRate_; }
    double seconds() const { return static_cast<double>(frameCount()) / sampleRate_; }
    int channelCount() const { return static_cast<int>(channels_.size()); }
    std::size_t frameCount() const { return channels_.front().size(); }
    // Sample of one frame of one channel, nominally within [-1, 1].
    double sample(int channel, std::size_t frame) const { return channels_[channel][frame]; }

private:
    // Mixes a mono sound into every channel, placed by pan.
    void Mix(const std::vector<double>& sound, double start, double pan);
    void RemoveDcOffset();
    void ScaleToPeak(double peak);
    void FadeEnds();

    int sampleRate_;
    std::vector<std::vector<double>> channels_;
};

} // namespace quorble::assets::sounds
