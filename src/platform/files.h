#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorble {

using ByteVector = std::vector<std::uint8_t>;

// The directory that holds the running program, without a trailing "/".
std::string GetProgramDir();

// True when something exists at path (a file, or anything else that is there).
bool FileExists(const std::string& path);

// The whole content of the file at path, or nothing with the reason in *error.
std::optional<ByteVector> ReadFileBytes(const std::string& path, std::string* error = nullptr);

// Replaces the whole content of the file at path. The bytes go to a temporary
// file in the same directory first, which is then renamed over the old file,
// so a failed or interrupted write never leaves a torn file behind. On
// failure the old file is untouched and *error holds the reason.
bool WriteFileBytes(const std::string& path, const ByteVector& bytes, std::string* error = nullptr);

} // namespace quorble
