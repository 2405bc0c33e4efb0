#include "assets/sounds/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorble::assets::sounds {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// 0 at x = 0 rising to 1 at x = 1 without a corner at either end.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Attack, hold and release of a sound `length` seconds long, at time t.
double Fades(double t, double length, double attack, double release)
{
    double level = attack > 0 ? RaisedCosine(t / attack) : 1.0;
    if (release > 0)
        level *= RaisedCosine((length - t) / release);
    return level;
}

std::size_t FramesFor(double seconds, int sampleRate)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

// Partials near the Nyquist frequency would fold back as harsh tones; they
// are faded out over the top tenth of the usable band instead.
double BandLimit(double hz, int sampleRate)
{
    const double top = 0.45 * sampleRate;
    const double width = 0.05 * sampleRate;
    return std::clamp((top - hz) / width, 0.0, 1.0);
}

double NoteFrequency(const Note& note, double t)
{
    double hz = FrequencyAt(note.pitch, t);
    hz *= 1 + note.wobbleDepth * std::exp(-note.wobbleDecay * t) * std::sin(TwoPi * note.wobbleRate * t);
    hz *= 1 + note.vibratoDepth * std::sin(TwoPi * note.vibratoRate * t);
    return hz;
}

std::vector<double> RenderNote(const Note& note, int sampleRate)
{
    std::vector<double> sound(FramesFor(note.length, sampleRate));
    std::vector<double> phases(note.timbre.size(), 0.0);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = NoteFrequency(note, t);
        double sum = 0;
        for (std::size_t k = 0; k < note.timbre.size(); ++k) {
            const Partial& partial = note.timbre[k];
            const double partialHz = hz * partial.ratio;
            sum += partial.amplitude * std::exp(-partial.extraDecay * t) * BandLimit(partialHz, sampleRate) *
                   std::sin(phases[k]);
            phases[k] = std::fmod(phases[k] + TwoPi * partialHz / sampleRate, TwoPi);
        }
        const double level = Fades(t, note.length, note.attack, note.release) * std::exp(-note.decay * t);
        sound[i] = note.gain * level * sum;
    }
    return sound;
}

// A band-pass filter (the constant-peak form of the well-known biquad)
// whose centre can move from sample to sample.
class BandPass {
public:
    BandPass(double q, int sampleRate) : q_(q), sampleRate_(sampleRate) {}

    double Process(double x, double centreHz)
    {
        const double w = TwoPi * std::min(centreHz, 0.45 * sampleRate_) / sampleRate_;
        const double alpha = std::sin(w) / (2 * q_);
        const double a0 = 1 + alpha;
        const double y = (alpha * x - alpha * x2_ + 2 * std::cos(w) * y1_ - (1 - alpha) * y2_) / a0;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double q_;
    int sampleRate_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

std::vector<double> RenderHiss(const Hiss& hiss, int sampleRate)
{
    std::vector<double> sound(FramesFor(hiss.length, sampleRate));
    std::mt19937 noise(hiss.seed);
    BandPass filter(hiss.q, sampleRate);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Raw engine output, not a distribution: the same on every library.
        const double white = 2.0 * noise() / static_cast<double>(std::mt19937::max()) - 1.0;
        const double band = filter.Process(white, FrequencyAt(hiss.centre, t));
        sound[i] = hiss.gain * Fades(t, hiss.length, hiss.attack, hiss.release) * band;
    }
    return sound;
}

} // namespace

double FrequencyAt(const std::vector<PitchPoint>& contour, double time)
{
    if (time <= contour.front().time)
        return contour.front().hz;
    for (std::size_t i = 1; i < contour.size(); ++i) {
        const PitchPoint& from = contour[i - 1];
        const PitchPoint& to = contour[i];
        if (time < to.time) {
            const double u = (time - from.time) / (to.time - from.time);
            const double eased = u * u * (3 - 2 * u);
            return from.hz * std::pow(to.hz / from.hz, eased);
        }
    }
    return contour.back().hz;
}

Clip::Clip(int sampleRate, int channels, double seconds)
    : sampleRate_(sampleRate), channels_(channels, std::vector<double>(FramesFor(seconds, sampleRate)))
{
}

void Clip::Add(const Note& note) { Mix(RenderNote(note, sampleRate_), note.start, note.pan); }

void Clip::Add(const Hiss& hiss) { Mix(RenderHiss(hiss, sampleRate_), hiss.start, hiss.pan); }

void Clip::Mix(const std::vector<double>& sound, double start, double pan)
{
    // Equal-power panning keeps a sound equally loud wherever it is placed.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const std::vector<double> gains =
        channels_.size() == 1 ? std::vector<double>{1.0} : std::vector<double>{std::cos(angle), std::sin(angle)};
    const std::size_t offset = FramesFor(start, sampleRate_);
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        auto& channel = channels_[c];
        for (std::size_t i = 0; i < sound.size() && offset + i < channel.size(); ++i)
            channel[offset + i] += gains[c] * sound[i];
    }
}

void Clip::Finish(double peak)
{
    RemoveDcOffset();
    ScaleToPeak(peak);
    FadeEnds();
}

void Clip::RemoveDcOffset()
{
    // A gentle high-pass at 20 Hz, below anything the clips play.
    const double keep = std::exp(-TwoPi * 20 / sampleRate_);
    for (auto& channel : channels_) {
        double previousIn = 0, previousOut = 0;
        for (double& s : channel) {
            const double out = s - previousIn + keep * previousOut;
            previousIn = s;
            previousOut = out;
            s = out;
        }
    }
}

void Clip::ScaleToPeak(double peak)
{
    double loudest = 0;
    for (const auto& channel : channels_)
        for (double s : channel)
            loudest = std::max(loudest, std::abs(s));
    if (loudest == 0)
        return;
    for (auto& channel : channels_)
        for (double& s : channel)
            s *= peak / loudest;
}

void Clip::FadeEnds()
{
    // Whatever the notes do, the clip itself never starts or stops on a
    // non-zero sample, which a player would hear as a click.
    const double fadeIn = 0.002, fadeOut = 0.010;
    for (auto& channel : channels_)
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] *= Fades(static_cast<double>(i) / sampleRate_, seconds(), fadeIn, fadeOut);
}

} // namespace quorble::assets::sounds
