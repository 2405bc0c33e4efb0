#include "assets/assets.h"

#include <algorithm>

namespace quorble::assets {

namespace detail {
// Written by the embedder at build time, sorted by name.
extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;
} // namespace detail

std::span<const EmbeddedFile> All() { return {detail::kEmbeddedFiles, detail::kEmbeddedFileCount}; }

Bytes Find(std::string_view name)
{
    auto files = All();
    auto it = std::lower_bound(files.begin(), files.end(), name,
                               [](const EmbeddedFile& file, std::string_view n) { return file.name < n; });
    if (it == files.end() || it->name != name)
        return {};
    return it->bytes;
}

} // namespace quorble::assets
