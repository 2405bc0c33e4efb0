/*
 * Parses RIFF WAVE bytes into a list of chunks and reads format fields and samples out of them for
 * the tests. All integers are little-endian and are read by U16At and U32At, which throw
 * std::runtime_error past the span. ReadWav checks the RIFF header and total size, then copies
 * each chunk's body without its pad byte. WavRead's accessors look up the "fmt " or "data" chunk
 * by id on every call and throw if it is absent.
 */
#include "wav_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorble::testing {

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        throw std::runtime_error("read past the end");
    // The low byte comes first, so the bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // The second call does the bounds check for the upper two bytes.
    return U16At(bytes, at) | static_cast<std::uint32_t>(U16At(bytes, at + 2)) << 16;
}

namespace {

std::string IdAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at + 4 > bytes.size())
        throw std::runtime_error("read past the end");
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

const RiffChunkRead& Required(const WavRead& wav, const std::string& id)
{
    // With duplicate ids, the first chunk wins.
    const RiffChunkRead* chunk = wav.Find(id);
    if (chunk == nullptr)
        throw std::runtime_error("no '" + id + "' chunk");
    return *chunk;
}

// Offsets follow the PCM format body: tag 0, channels 2, rate 4, byte rate 8, block align 12, bits
// 14.
int FormatField16(const WavRead& wav, std::size_t at) { return U16At(Required(wav, "fmt ").body, at); }
int FormatField32(const WavRead& wav, std::size_t at)
{
    return static_cast<int>(U32At(Required(wav, "fmt ").body, at));
}

} // namespace

const RiffChunkRead* WavRead::Find(const std::string& id) const
{
    for (const RiffChunkRead& chunk : chunks)
        if (chunk.id == id)
            return &chunk;
    return nullptr;
}

int WavRead::formatTag() const { return FormatField16(*this, 0); }
int WavRead::channels() const { return FormatField16(*this, 2); }
int WavRead::sampleRate() const { return FormatField32(*this, 4); }
int WavRead::byteRate() const { return FormatField32(*this, 8); }
int WavRead::blockAlign() const { return FormatField16(*this, 12); }
int WavRead::bitsPerSample() const { return FormatField16(*this, 14); }

double WavRead::seconds() const
{
    // For example, 88200 data bytes at a block align of 4 and 44100 Hz give 0.5 s.
    return static_cast<double>(Required(*this, "data").body.size()) / blockAlign() / sampleRate();
}

std::vector<double> WavRead::samples(int channel) const
{
    const ByteBuffer& data = Required(*this, "data").body;
    // 8-bit samples are unsigned and centred on 128, while 16-bit samples are signed.
    const int bytesPerSample = bitsPerSample() / 8;
    std::vector<double> out;
    // Starts at the channel's offset within a frame and steps one frame at a time. Channel 1 of
    // 16-bit stereo reads bytes 2, 6, 10 and so on, and a trailing partial frame is skipped.
    for (std::size_t at = channel * bytesPerSample; at + bytesPerSample <= data.size(); at += blockAlign()) {
        if (bytesPerSample == 1)
            out.push_back((data[at] - 128) / 128.0);
        else
            out.push_back(static_cast<std::int16_t>(U16At(data, at)) / 32768.0);
    }
    return out;
}

WavRead ReadWav(std::span<const std::uint8_t> bytes)
{
    if (IdAt(bytes, 0) != "RIFF" || IdAt(bytes, 8) != "WAVE")
        throw std::runtime_error("not a RIFF WAVE file");
    // The RIFF size counts every byte after the 8-byte RIFF header.
    if (U32At(bytes, 4) != bytes.size() - 8)
        throw std::runtime_error("RIFF size does not match the file size");
    WavRead wav;
    std::size_t at = 12;
    while (at < bytes.size()) {
        const std::string id = IdAt(bytes, at);
        const std::uint32_t size = U32At(bytes, at + 4);
        // Odd-sized chunk bodies are followed by one pad byte, which must fit in the file but is
        // not stored. A size of 5 takes 6 bytes.
        const std::size_t padded = size + size % 2;
        if (at + 8 + padded > bytes.size())
            throw std::runtime_error("chunk '" + id + "' runs past the end of the file");
        wav.chunks.push_back({id, ByteBuffer(bytes.begin() + at + 8, bytes.begin() + at + 8 + size)});
        at += 8 + padded;
    }
    return wav;
}

ByteBuffer ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    // Reads the whole file as raw bytes; istreambuf_iterator skips nothing.
    return ByteBuffer(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace quorble::testing
