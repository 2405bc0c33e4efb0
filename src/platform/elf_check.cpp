#include "elf_check.h"

#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

// The ELF header of the program itself, which the linker places at the start
// of its first mapped part: a library must match its machine and byte order.
extern "C" const Elf64_Ehdr __ehdr_start __attribute__((visibility("hidden")));

namespace quorble {

namespace {

// Reads `length` bytes at `offset` into `into`; false when not all of them
// could be read.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t length)
{
    auto* bytes = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        offset += static_cast<std::uint64_t>(got);
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

// Where `length` bytes from `offset` end; a sum past every offset stays at
// the largest one, which is past the end of any file.
std::uint64_t EndOf(std::uint64_t offset, std::uint64_t length)
{
    std::uint64_t end = 0;
    return __builtin_add_overflow(offset, length, &end) ? std::numeric_limits<std::uint64_t>::max() : end;
}

std::string CutShort(std::uint64_t size, std::uint64_t needed)
{
    return "it is cut short, " + std::to_string(size) + " bytes of at least " + std::to_string(needed);
}

// Why the header does not describe a shared library for this program, or
// nothing when it does.
std::optional<std::string> WhyNotForThisProgram(const Elf64_Ehdr& header)
{
    const Elf64_Ehdr& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != ELFCLASS64)
        return "it is not a 64-bit library";
    if (header.e_ident[EI_DATA] != own.e_ident[EI_DATA])
        return "its byte order is not this machine's";
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return "its ELF version is unknown";
    if (header.e_type != ET_DYN)
        return "it is not a shared library";
    if (header.e_machine != own.e_machine)
        return "it is for another machine (ELF machine " + std::to_string(header.e_machine) + ", not " +
               std::to_string(own.e_machine) + ")";
    if (header.e_phentsize != sizeof(Elf64_Phdr))
        return "its program headers are of an unknown size";
    return std::nullopt;
}

} // namespace

std::optional<std::string> WhyNotASharedLibrary(int fd, std::uint64_t size)
{
    Elf64_Ehdr header{};
    const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof header));
    if (!ReadAt(fd, 0, &header, present))
        return "it cannot be read";
    if (std::memcmp(header.e_ident, ELFMAG, std::min<std::size_t>(present, SELFMAG)) != 0)
        return "it is not an ELF file";
    if (present < sizeof header)
        return CutShort(size, sizeof header);
    if (std::optional<std::string> why = WhyNotForThisProgram(header))
        return why;

    // Without all of its program headers a file cannot even tell how much
    // of it the loader needs.
    std::uint64_t needed = EndOf(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr));
    if (needed > size)
        return CutShort(size, needed);
    std::vector<Elf64_Phdr> parts(header.e_phnum);
    if (!ReadAt(fd, header.e_phoff, parts.data(), parts.size() * sizeof(Elf64_Phdr)))
        return "it cannot be read";
    for (const Elf64_Phdr& part : parts)
        if (part.p_type == PT_LOAD)
            needed = std::max(needed, EndOf(part.p_offset, part.p_filesz));
    if (needed > size)
        return CutShort(size, needed);
    return std::nullopt;
}

} // namespace quorble
