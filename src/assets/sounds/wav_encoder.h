#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/sounds/clip.h"

namespace quorble::assets::sounds {

using ByteVector = std::vector<std::uint8_t>;

// How a clip's samples are stored: integer PCM, 8-bit (unsigned) or 16-bit
// (signed, little-endian), one or two interleaved channels.
struct PcmFormat {
    int sampleRate;
    int channels;
    int bitsPerSample;
};

// A RIFF chunk other than "fmt " and "data": a four-letter id and its body.
struct RiffChunk {
    std::string id;
    ByteVector body;
};

// A plain RIFF WAVE file: the 16-byte PCM format chunk, the data chunk, then
// any extra chunks in the order given. Odd-sized chunks get the pad byte
// RIFF asks for.
ByteVector EncodeWav(const Clip& clip, int bitsPerSample, const std::vector<RiffChunk>& extraChunks = {});

// A LIST chunk of the given type (e.g. "INFO", "adtl") holding sub-chunks.
RiffChunk ListChunk(const std::string& type, const std::vector<RiffChunk>& items);

// Little-endian writing, shared by the chunk builders.
void AppendU16(ByteVector& out, std::uint16_t value);
void AppendU32(ByteVector& out, std::uint32_t value);
void AppendText(ByteVector& out, const std::string& text);

} // namespace quorble::assets::sounds
