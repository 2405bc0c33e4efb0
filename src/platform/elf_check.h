#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quorble {

// Why the file open at `fd`, `size` bytes long, cannot be loaded into this
// program as a shared library, or nothing when its headers allow it: it must
// be a 64-bit ELF shared object for this machine and byte order, and its
// header, its program headers and every part that the loader maps must lie
// within the file. The system's loader maps those parts without looking at
// the file's size, and a read past the end of a file cut short (a copy that
// was interrupted) kills the program with SIGBUS. Reads with pread, so the
// file checked is the one open, whatever its name leads to meanwhile. The
// reason is a short clause for a message, such as "it is cut short, 700
// bytes of at least 37576".
std::optional<std::string> WhyNotASharedLibrary(int fd, std::uint64_t size);

} // namespace quorble
