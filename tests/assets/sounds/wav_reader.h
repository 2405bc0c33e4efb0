#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorble::testing {

using ByteBuffer = std::vector<std::uint8_t>;

// One RIFF chunk as found in a file: its id and body (without pad byte).
struct RiffChunkRead {
    std::string id;
    ByteBuffer body;
};

// A RIFF WAVE file taken apart, for checking what a writer produced. The
// reader itself insists only on what any RIFF file must be: "RIFF", a size
// that matches the file, "WAVE", chunks that fit (with their pad bytes) and
// nothing after the last chunk. What the chunks hold is for tests to judge.
struct WavRead {
    std::vector<RiffChunkRead> chunks; // in file order

    const RiffChunkRead* Find(const std::string& id) const;

    // Fields of the "fmt " chunk.
    int formatTag() const;
    int channels() const;
    int sampleRate() const;
    int byteRate() const;
    int blockAlign() const;
    int bitsPerSample() const;

    // Playing time of the "data" chunk.
    double seconds() const;
    // The samples of one channel, scaled to [-1, 1) (8-bit is unsigned, 16-bit signed).
    std::vector<double> samples(int channel) const;
};

// Throws std::runtime_error when the bytes are not a well-formed RIFF WAVE file.
WavRead ReadWav(std::span<const std::uint8_t> bytes);

ByteBuffer ReadFileBytes(const std::string& path);

// Little-endian fields, also used to look inside chunks.
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t at);

} // namespace quorble::testing
