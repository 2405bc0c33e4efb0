#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorble::assets {

using Bytes = std::span<const std::uint8_t>;

// One embedded file, named as the generator named it in build/assets.
struct EmbeddedFile {
    std::string_view name;
    Bytes bytes;
};

// The embedded file of that name, or an empty span when there is none.
// The bytes are read-only and live for the whole run.
Bytes Find(std::string_view name);

// Every embedded file, sorted by name.
std::span<const EmbeddedFile> All();

} // namespace quorble::assets
