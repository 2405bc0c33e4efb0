#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorble {

// The 16-bit stereo PCM of a tune that plays over and over without a seam,
// written by one thread while another already plays it.
//
// The writer calls Begin once with the tune's length, then writes the
// tune from its first frame on through Space and Commit, going on past
// the tune's end with the sound still ringing there (the tail), and
// finally calls Finish. The reader (an audio callback) calls Read: it
// gets what has been written so far and silence while it waits for more;
// once the writer has finished, the tune repeats for ever.
//
// A later pass sounds as continuous looped playback does: the tail of the
// pass before rings into its first frames. The first pass has nothing
// before it. So the buffer holds, in frames (L the tune, T the tail):
//   [0, T)      the opening as the first pass plays it
//   [T, L)      the rest of the tune, the same in every pass
//   [L, L + T)  the opening with the tail added, as every later pass plays it
// and the reader goes 0 → L, then L → L + T, T → L, L → L + T, ...
// The writer only ever writes where the reader cannot yet read, and the
// buffer never moves once it exists, so neither side takes a lock.
class TuneLoop {
public:
    static constexpr int Channels = 2;

    // Writer: makes room for a tune of `frames` frames and a tail of up to
    // `tailFrames` more (at most the tune's own length). `frames` > 0.
    void Begin(std::size_t frames, std::size_t tailFrames);
    // Writer: the room not yet written, tune and tail together.
    std::span<std::int16_t> Space();
    // Writer: the first `frames` frames of Space hold sound now.
    void Commit(std::size_t frames);
    // Writer: everything written past the tune's end is its tail; mixes it
    // into the opening of the later passes and lets the tune repeat.
    void Finish();

    // Reader: fills `frames` interleaved stereo frames.
    void Read(std::int16_t* out, std::size_t frames);

    // Frames of the tune (without its tail) written so far, and whether
    // the tune is complete and repeats.
    std::size_t Ready() const { return ready_.load(std::memory_order_acquire); }
    bool Complete() const { return complete_.load(std::memory_order_acquire); }
    // The tune's length in frames; 0 before Begin.
    std::size_t Frames() const { return Ready() > 0 || Complete() ? frames_ : 0; }

private:
    enum class Stretch { FirstPass, LaterOpening, Rest };
    void Advance();

    // Set by the writer before it publishes anything through the atomics.
    std::vector<std::int16_t> samples_;
    std::size_t frames_ = 0;
    std::size_t tail_ = 0;
    // Writer only.
    std::size_t written_ = 0;

    std::atomic<std::size_t> ready_{0};
    std::atomic<bool> complete_{false};

    // Reader only: where it is and where its current stretch ends.
    Stretch stretch_ = Stretch::FirstPass;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

} // namespace quorble
