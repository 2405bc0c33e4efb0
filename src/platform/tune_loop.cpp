#include "tune_loop.h"

#include <algorithm>
#include <limits>

namespace quorble {

void TuneLoop::Begin(std::size_t frames, std::size_t tailFrames)
{
    frames_ = frames;
    samples_.assign((frames + std::min(tailFrames, frames)) * Channels, 0);
}

std::span<std::int16_t> TuneLoop::Space()
{
    return std::span<std::int16_t>(samples_).subspan(written_ * Channels);
}

void TuneLoop::Commit(std::size_t frames)
{
    written_ += frames;
    ready_.store(std::min(written_, frames_), std::memory_order_release);
}

void TuneLoop::Finish()
{
    tail_ = written_ > frames_ ? written_ - frames_ : 0;
    // The reader plays [0, T) until now and reads [L, L + T) only after
    // the release below, so adding here races with nothing.
    const std::size_t opening = tail_ * Channels;
    std::int16_t* later = samples_.data() + frames_ * Channels;
    for (std::size_t i = 0; i < opening; ++i) {
        const int sum = later[i] + samples_[i];
        later[i] = static_cast<std::int16_t>(
            std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
    }
    complete_.store(true, std::memory_order_release);
}

// At the end of a stretch, once the tune repeats: on to the next one.
void TuneLoop::Advance()
{
    switch (stretch_) {
    case Stretch::FirstPass:
    case Stretch::Rest:
        stretch_ = Stretch::LaterOpening;
        at_ = frames_;
        end_ = frames_ + tail_;
        break;
    case Stretch::LaterOpening:
        stretch_ = Stretch::Rest;
        at_ = tail_;
        end_ = frames_;
        break;
    }
}

void TuneLoop::Read(std::int16_t* out, std::size_t frames)
{
    const std::size_t ready = ready_.load(std::memory_order_acquire);
    const bool complete = complete_.load(std::memory_order_acquire);
    if (ready > 0 || complete) {
        if (stretch_ == Stretch::FirstPass)
            end_ = frames_;
        while (frames > 0) {
            if (at_ == end_) {
                if (!complete)
                    break;
                Advance();
                continue;
            }
            const std::size_t limit = complete || stretch_ != Stretch::FirstPass ? end_ : std::min(end_, ready);
            const std::size_t count = std::min(frames, limit - at_);
            if (count == 0)
                break; // the writer has not got this far yet
            const std::int16_t* from = samples_.data() + at_ * Channels;
            out = std::copy(from, from + count * Channels, out);
            at_ += count;
            frames -= count;
        }
    }
    std::fill(out, out + frames * Channels, std::int16_t{0});
}

} // namespace quorble
