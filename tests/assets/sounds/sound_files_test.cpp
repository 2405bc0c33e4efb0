// The generated clip files: RIFF WAVE layout, sample formats and lengths,
// clean starts and ends, distinct group entries, and a generator that
// writes the same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <unistd.h>

#include "clip_table.h"
#include "wav_reader.h"

namespace quorble::testing {
namespace {

namespace fs = std::filesystem;

// Throws if the file cannot be opened or is not a well-formed RIFF WAVE.
WavRead ReadClipFile(const ClipExpectation& clip) { return ReadWav(ReadFileBytes(AssetPath(clip.file))); }

class ClipFile : public ::testing::TestWithParam<ClipExpectation> {};

TEST_P(ClipFile, IsPlainPcmWithTheExpectedFormatAndLength)
{
    const ClipExpectation& clip = GetParam();
    WavRead wav;
    // A malformed file fails here and stops the test before any accessor throws.
    ASSERT_NO_THROW(wav = ReadClipFile(clip));

    // The order matters: "fmt " first, then "data" directly after it.
    ASSERT_GE(wav.chunks.size(), 2u);
    EXPECT_EQ(wav.chunks[0].id, "fmt ");
    // A 16-byte format body is the plain PCM layout with no extension fields.
    EXPECT_EQ(wav.chunks[0].body.size(), 16u);
    EXPECT_EQ(wav.chunks[1].id, "data");
    EXPECT_EQ(wav.formatTag(), 1) << "uncompressed PCM";
    EXPECT_EQ(wav.sampleRate(), clip.sampleRate);
    EXPECT_EQ(wav.channels(), clip.channels);
    EXPECT_EQ(wav.bitsPerSample(), clip.bitsPerSample);
    // For example, mono 8-bit audio has one byte a frame, so its byte rate equals its sample rate.
    EXPECT_EQ(wav.blockAlign(), clip.channels * clip.bitsPerSample / 8);
    EXPECT_EQ(wav.byteRate(), clip.sampleRate * wav.blockAlign());
    // The tolerance is a tenth of the expected length, for example ±0.05 s on a 0.5 s clip.
    EXPECT_NEAR(wav.seconds(), clip.seconds, clip.seconds * 0.10);
    // sound_link.wav carries three more chunks, which LinkSoundFile checks.
    if (std::string(clip.file) != "sound_link.wav") {
        EXPECT_EQ(wav.chunks.size(), 2u) << "nothing but the format and the samples";
    }
}

TEST_P(ClipFile, IsAudibleWithoutClippingDcOrClicksAtItsEnds)
{
    const ClipExpectation& clip = GetParam();
    const WavRead wav = ReadClipFile(clip);
    // One step of the sample format, the smallest level it can hold.
    const double step = clip.bitsPerSample == 8 ? 1 / 128.0 : 1 / 32768.0;
    for (int channel = 0; channel < wav.channels(); ++channel) {
        SCOPED_TRACE("channel " + std::to_string(channel));
        const std::vector<double> s = wav.samples(channel);
        ASSERT_FALSE(s.empty());
        double peak = 0;
        for (double x : s)
            peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.1) << "clearly audible";
        EXPECT_LT(peak, 0.9) << "headroom below full scale";
        // The mean is over the whole channel, in the same -1..1 scale as the peak.
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
        EXPECT_LT(std::abs(mean), 0.01) << "no DC offset";
        EXPECT_LE(std::abs(s.front()), 2 * step) << "fades in from silence";
        EXPECT_LE(std::abs(s.back()), 2 * step) << "fades out to silence";
    }
}

// The test names come from TestNameOf, because parameter names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllClips, ClipFile, ::testing::ValuesIn(ExpectedClips().begin(), ExpectedClips().end()),
                         [](const auto& info) { return TestNameOf(info.param); });

TEST(LinkSoundFile, CarriesAnInfoListACueAndALabelListAfterItsSamples)
{
    const WavRead wav = ReadWav(ReadFileBytes(AssetPath("sound_link.wav")));
    // The five chunks are "fmt ", data, LIST INFO, "cue " and LIST adtl, in that order.
    ASSERT_EQ(wav.chunks.size(), 5u);
    EXPECT_EQ(wav.chunks[1].id, "data");
    const RiffChunkRead& info = wav.chunks[2];
    const RiffChunkRead& cue = wav.chunks[3];
    const RiffChunkRead& labels = wav.chunks[4];
    EXPECT_EQ(info.id, "LIST");
    EXPECT_EQ(std::string(info.body.begin(), info.body.begin() + 4), "INFO");
    ASSERT_EQ(cue.id, "cue ");
    ASSERT_GE(cue.body.size(), 4u);
    // For example, two cue points make a body of 4 + 48 = 52 bytes.
    EXPECT_EQ(cue.body.size(), 4 + 24 * U32At(cue.body, 0)) << "a count and 24 bytes per cue point";
    EXPECT_EQ(labels.id, "LIST");
    EXPECT_EQ(std::string(labels.body.begin(), labels.body.begin() + 4), "adtl");
}

TEST(ClipGroupFiles, SixEntriesAreSixDifferentSounds)
{
    for (const std::string stem : {"sound_select", "sound_long_move", "sound_line"}) {
        // The set compares whole buffers, so two entries with equal bytes collapse, and the size
        // falls below 6.
        std::set<ByteBuffer> entries;
        for (int entry = 1; entry <= 6; ++entry)
            entries.insert(ReadFileBytes(AssetPath(stem + "_" + std::to_string(entry) + ".wav")));
        EXPECT_EQ(entries.size(), 6u) << stem;
    }
}

// Collects bare file names of .wav and .mid files directly in dir, without recursing.
std::set<std::string> SoundFilesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".wav" || ext == ".mid")
            names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(SoundGenerator, WritesExactlyTheClipsAndMusicWithTheSameBytesEveryRun)
{
    // The process id keeps parallel runs from writing into the same directory.
    const fs::path dir = fs::temp_directory_path() / ("quorble-gen-sounds-" + std::to_string(::getpid()));
    // The quotes keep paths with spaces intact, and the generator's own output is discarded.
    const std::string command = std::string("\"") + QUORBLE_GEN_SOUNDS + "\" \"" + dir.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::set<std::string> expected{"music_background.mid"};
    for (const ClipExpectation& clip : ExpectedClips())
        expected.insert(clip.file);
    // Comparing the two sets catches both extra files and missing ones.
    EXPECT_EQ(SoundFilesIn(dir), expected) << "the aliases of other clips are not files of their own";
    for (const std::string& name : expected)
        EXPECT_EQ(ReadFileBytes((dir / name).string()), ReadFileBytes(AssetPath(name))) << name;
    fs::remove_all(dir);
}

} // namespace
} // namespace quorble::testing
