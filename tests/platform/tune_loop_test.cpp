/*
 * Checks TuneLoop, which takes a tune and then its tail, both written into Space() and committed,
 * and plays them back through Read. Once Finish is called, it repeats the tune with the tail added
 * into the opening of every later pass. Helper frames carry their own index, so a wrong frame
 * shows where it came from. Each test follows the order Begin, Write (fill and commit), Finish,
 * Read, and compares the result with joined pieces of tune, tail and silence.
 */
#include "platform/tune_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorble {
namespace {

using Samples = std::vector<std::int16_t>;

// Frame f of the tune is (f + 1, -(f + 1)); frame f of its tail is
// (1000 + f, 2000 + f), so every frame says where it came from.
Samples TuneFrames(std::size_t from, std::size_t count)
{
    Samples out;
    for (std::size_t f = from; f < from + count; ++f)
        out.insert(out.end(), {static_cast<std::int16_t>(f + 1), static_cast<std::int16_t>(-int(f) - 1)});
    return out;
}

Samples TailFrames(std::size_t from, std::size_t count)
{
    Samples out;
    for (std::size_t f = from; f < from + count; ++f)
        out.insert(out.end(), {static_cast<std::int16_t>(1000 + f), static_cast<std::int16_t>(2000 + f)});
    return out;
}

// Always copies to the start of Space(), so the tests expect each Commit to move that start past
// the frames it took.
void Write(TuneLoop& loop, const Samples& samples)
{
    std::copy(samples.begin(), samples.end(), loop.Space().begin());
    loop.Commit(samples.size() / TuneLoop::Channels);
}

Samples Read(TuneLoop& loop, std::size_t frames)
{
    // Prefilled with 99 so samples that Read leaves unwritten cannot pass for silence.
    Samples out(frames * TuneLoop::Channels, 99);
    loop.Read(out.data(), frames);
    return out;
}

Samples Silence(std::size_t frames) { return Samples(frames * TuneLoop::Channels, 0); }

Samples Joined(std::initializer_list<Samples> parts)
{
    Samples out;
    for (const Samples& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(TuneLoop, PlaysWhatIsWrittenAndWaitsInSilenceForTheRest)
{
    TuneLoop loop;
    EXPECT_EQ(Read(loop, 3), Silence(3)) << "nothing rendered yet";
    loop.Begin(10, 4);
    // 14 frames of space are 10 tune frames plus 4 tail frames.
    EXPECT_EQ(loop.Space().size(), 14u * TuneLoop::Channels);
    Write(loop, TuneFrames(0, 6));
    EXPECT_EQ(Read(loop, 8), Joined({TuneFrames(0, 6), Silence(2)}));
    Write(loop, TuneFrames(6, 4));
    // A wait delays the tune; it skips nothing.
    EXPECT_EQ(Read(loop, 4), TuneFrames(6, 4));
    Write(loop, TailFrames(0, 2));
    // The tail is written but Finish is not yet called, so reading past the tune still gives
    // silence.
    EXPECT_EQ(Read(loop, 3), Silence(3)) << "no repeat before the tail is done";
    EXPECT_FALSE(loop.Complete());
    loop.Finish();
    EXPECT_TRUE(loop.Complete());
    EXPECT_EQ(loop.Frames(), 10u);
    // The first pass has already been heard, so the next 10 frames are a later pass. Its frame 0
    // is (1 + 1000, -1 + 2000) = (1001, 1999).
    Samples opening = TuneFrames(0, 2);
    const Samples tail = TailFrames(0, 2);
    for (std::size_t i = 0; i < opening.size(); ++i)
        opening[i] = static_cast<std::int16_t>(opening[i] + tail[i]);
    EXPECT_EQ(Read(loop, 10), Joined({opening, TuneFrames(2, 8)}));
}

struct LoopCase {
    std::size_t frames;
    std::size_t tail;
    std::size_t chunk; // frames the reader asks for at a time
};

class TuneLoopRepeat : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TuneLoopRepeat, RingsTheTailIntoTheOpeningOfEveryLaterPass)
{
    const auto [frames, tail, chunk] = GetParam();
    TuneLoop loop;
    loop.Begin(frames, tail);
    Write(loop, TuneFrames(0, frames));
    Write(loop, TailFrames(0, tail));
    loop.Finish();

    Samples later = TuneFrames(0, frames);
    const Samples ringing = TailFrames(0, tail);
    for (std::size_t i = 0; i < ringing.size(); ++i)
        later[i] = static_cast<std::int16_t>(later[i] + ringing[i]);
    // Expects one plain pass, then three passes with the tail added into their opening.
    const Samples expected = Joined({TuneFrames(0, frames), later, later, later});

    Samples heard;
    // A chunk may cross a pass boundary or span several passes (25 > 10), so reading overshoots
    // and the excess is cut off below.
    while (heard.size() < expected.size()) {
        const Samples part = Read(loop, chunk);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    heard.resize(expected.size());
    EXPECT_EQ(heard, expected);
}

// Covers chunks of 1, 7 (not dividing 10) and 25, no tail, a tail as long as the tune, and a
// one-frame tune.
INSTANTIATE_TEST_SUITE_P(TuneLoop, TuneLoopRepeat,
                         ::testing::Values(LoopCase{10, 3, 1}, LoopCase{10, 3, 7}, LoopCase{10, 3, 25},
                                           LoopCase{10, 0, 4}, LoopCase{10, 10, 3}, LoopCase{1, 1, 2},
                                           LoopCase{1, 0, 5}));

TEST(TuneLoop, KeepsNoMoreTailThanTheTuneIsLong)
{
    TuneLoop loop;
    // A tail of 100 on a 5-frame tune keeps only 5 tail frames: 5 + 5 = 10.
    loop.Begin(5, 100);
    EXPECT_EQ(loop.Space().size(), 10u * TuneLoop::Channels);
}

TEST(TuneLoop, ClipsATailThatWouldOverflowTheOpening)
{
    TuneLoop loop;
    loop.Begin(1, 1);
    // The tail frame adds 10000 to 30000 and -10000 to -30000, giving 40000 and -40000, both
    // beyond int16.
    Write(loop, {30000, -30000});
    Write(loop, {10000, -10000});
    loop.Finish();
    // Skips the plain first pass so the next Read is the clipped later pass.
    Read(loop, 1);
    EXPECT_EQ(Read(loop, 1), (Samples{32767, -32768}));
}

} // namespace
} // namespace quorble
