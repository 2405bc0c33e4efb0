/*
 * Builds RIFF WAVE bytes from the bottom up. Samples are clamped and quantised into a data body,
 * and the format body describes them. AppendChunk wraps each body with its id, size and pad byte.
 * EncodeWav wraps the whole sequence in one RIFF chunk. ListChunk reuses AppendChunk, so callers
 * can pass LIST chunks among the extra chunks. All integers go out little-endian through AppendU16
 * and AppendU32.
 */
#include "assets/sounds/wav_encoder.h"

#include <algorithm>
#include <cmath>

namespace quorble::assets::sounds {

namespace {

void AppendChunk(ByteVector& out, const std::string& id, const ByteVector& body)
{
    AppendText(out, id);
    // The size counts the body alone, not the pad byte, as RIFF expects.
    AppendU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // The pad keeps the next chunk on an even offset.
    if (body.size() % 2 != 0)
        out.push_back(0);
}

ByteVector FormatChunkBody(const PcmFormat& format)
{
    // For example, stereo 16-bit at 44100 Hz gives a block of 4 bytes and a byte rate of 176400.
    const int blockAlign = format.channels * format.bitsPerSample / 8;
    ByteVector body;
    AppendU16(body, 1); // uncompressed PCM
    AppendU16(body, static_cast<std::uint16_t>(format.channels));
    AppendU32(body, static_cast<std::uint32_t>(format.sampleRate));
    AppendU32(body, static_cast<std::uint32_t>(format.sampleRate * blockAlign));
    AppendU16(body, static_cast<std::uint16_t>(blockAlign));
    AppendU16(body, static_cast<std::uint16_t>(format.bitsPerSample));
    return body;
}

void AppendSample(ByteVector& out, double sample, int bitsPerSample)
{
    const double s = std::clamp(sample, -1.0, 1.0);
    // 8-bit samples are unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255. Any
    // other width takes the 16-bit path.
    if (bitsPerSample == 8) {
        out.push_back(static_cast<std::uint8_t>(128 + std::lround(s * 127)));
    } else {
        // Casting through int16 keeps the two's-complement pattern, so -1.0 becomes -32767, stored
        // as 0x8001.
        AppendU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
}

ByteVector DataChunkBody(const Clip& clip, int bitsPerSample)
{
    ByteVector body;
    // Frames are written in order, with each frame's channels interleaved.
    body.reserve(clip.frameCount() * clip.channelCount() * bitsPerSample / 8);
    for (std::size_t frame = 0; frame < clip.frameCount(); ++frame)
        for (int channel = 0; channel < clip.channelCount(); ++channel)
            AppendSample(body, clip.sample(channel, frame), bitsPerSample);
    return body;
}

} // namespace

void AppendU16(ByteVector& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(ByteVector& out, std::uint32_t value)
{
    AppendU16(out, static_cast<std::uint16_t>(value));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

void AppendText(ByteVector& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

RiffChunk ListChunk(const std::string& type, const std::vector<RiffChunk>& items)
{
    RiffChunk list{"LIST", {}};
    // A LIST body opens with its four-letter type before the sub-chunks.
    AppendText(list.body, type);
    for (const RiffChunk& item : items)
        AppendChunk(list.body, item.id, item.body);
    return list;
}

ByteVector EncodeWav(const Clip& clip, int bitsPerSample, const std::vector<RiffChunk>& extraChunks)
{
    const PcmFormat format{clip.sampleRate(), clip.channelCount(), bitsPerSample};
    ByteVector chunks;
    AppendText(chunks, "WAVE");
    AppendChunk(chunks, "fmt ", FormatChunkBody(format));
    AppendChunk(chunks, "data", DataChunkBody(clip, bitsPerSample));
    for (const RiffChunk& chunk : extraChunks)
        AppendChunk(chunks, chunk.id, chunk.body);

    ByteVector file;
    // The whole file is itself one chunk, so its size covers "WAVE" and every padded sub-chunk.
    AppendChunk(file, "RIFF", chunks);
    return file;
}

} // namespace quorble::assets::sounds
