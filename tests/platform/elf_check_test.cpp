// The check of a library's headers before it is loaded, on the game's real
// sound module as built, cut short or with its headers changed.
#include "platform/elf_check.h"
#include "platform/files.h"
#include "test_support.h"

#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace quorble {
namespace {

using ::testing::StartsWith;

const ByteVector& RealModule()
{
    static const ByteVector module = [] {
        std::string error;
        const std::optional<ByteVector> bytes = ReadFileBytes(*GetProgramDir() + "/libquorble-sound.so", &error);
        if (!bytes)
            throw std::runtime_error("cannot read the sound module: " + error);
        return *bytes;
    }();
    return module;
}

// The check's verdict on a file that holds `bytes`.
std::optional<std::string> Check(const ByteVector& bytes)
{
    const int fd = ::memfd_create("quorble-module", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot make a file in memory");
    std::optional<std::string> why = WhyNotASharedLibrary(fd, bytes.size());
    ::close(fd);
    return why;
}

// The module's header and program headers, copied out.
Elf64_Ehdr HeaderOf(const ByteVector& module)
{
    Elf64_Ehdr header;
    std::memcpy(&header, module.data(), sizeof header);
    return header;
}

std::vector<Elf64_Phdr> PartsOf(const ByteVector& module)
{
    const Elf64_Ehdr header = HeaderOf(module);
    std::vector<Elf64_Phdr> parts(header.e_phnum);
    std::memcpy(parts.data(), module.data() + header.e_phoff, parts.size() * sizeof(Elf64_Phdr));
    return parts;
}

// Where the last of the parts that the loader maps ends in the file.
std::size_t LoadedEnd(const ByteVector& module)
{
    std::size_t end = 0;
    for (const Elf64_Phdr& part : PartsOf(module))
        if (part.p_type == PT_LOAD)
            end = std::max<std::size_t>(end, part.p_offset + part.p_filesz);
    return end;
}

ByteVector Cut(std::size_t length) { return ByteVector(RealModule().begin(), RealModule().begin() + length); }

TEST(ElfCheck, AcceptsTheWholeModuleAndOneCutOnlyAfterItsLoadedParts)
{
    EXPECT_EQ(Check(RealModule()), std::nullopt);
    EXPECT_EQ(Check(Cut(LoadedEnd(RealModule()))), std::nullopt);
}

// A copy that was interrupted: empty, within the ELF header, within the
// program headers (which follow it), and within the parts the loader maps,
// down to their very last byte.
TEST(ElfCheck, RefusesAModuleCutShortAnywhereBeforeTheEndOfItsLoadedParts)
{
    ASSERT_EQ(HeaderOf(RealModule()).e_phoff, sizeof(Elf64_Ehdr));
    const std::size_t loadedEnd = LoadedEnd(RealModule());
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{40}, std::size_t{100}, std::size_t{700}, std::size_t{4 * 1024},
          std::size_t{12 * 1024}, std::size_t{20 * 1024}, std::size_t{30 * 1024}, std::size_t{36 * 1024},
          loadedEnd - 1}) {
        SCOPED_TRACE(length);
        ASSERT_LT(length, loadedEnd);
        const std::optional<std::string> why = Check(Cut(length));
        ASSERT_TRUE(why);
        EXPECT_THAT(*why, StartsWith("it is cut short, " + std::to_string(length) + " bytes of at least "));
    }
    EXPECT_EQ(Check(Cut(1000)), "it is cut short, 1000 bytes of at least " + std::to_string(loadedEnd));
}

// The whole module with one thing in its headers changed, and the reason
// it is then refused for.
struct HeaderCase {
    const char* description;
    void (*change)(Elf64_Ehdr& header, std::vector<Elf64_Phdr>& parts);
    const char* reason;
};

Elf64_Phdr& FirstLoadedPart(std::vector<Elf64_Phdr>& parts)
{
    return *std::find_if(parts.begin(), parts.end(), [](const Elf64_Phdr& part) { return part.p_type == PT_LOAD; });
}

constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

const HeaderCase HeaderCases[] = {
    {"not ELF", [](Elf64_Ehdr& h, auto&) { h.e_ident[EI_MAG1] = 'X'; }, "it is not an ELF file"},
    {"32-bit", [](Elf64_Ehdr& h, auto&) { h.e_ident[EI_CLASS] = ELFCLASS32; }, "it is not a 64-bit library"},
    {"other byte order",
     [](Elf64_Ehdr& h, auto&) { h.e_ident[EI_DATA] = h.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB; },
     "its byte order is not this machine's"},
    {"unknown version", [](Elf64_Ehdr& h, auto&) { h.e_version = EV_CURRENT + 1; }, "its ELF version is unknown"},
    {"a program", [](Elf64_Ehdr& h, auto&) { h.e_type = ET_EXEC; }, "it is not a shared library"},
    {"an object file", [](Elf64_Ehdr& h, auto&) { h.e_type = ET_REL; }, "it is not a shared library"},
    {"other machine",
     [](Elf64_Ehdr& h, auto&) { h.e_machine = h.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64; },
     "it is for another machine (ELF machine "},
    {"odd program header size", [](Elf64_Ehdr& h, auto&) { h.e_phentsize = sizeof(Elf64_Phdr) + 8; },
     "its program headers are of an unknown size"},
    // Ends that would pass for small numbers if their sums wrapped around.
    {"program headers at the far end", [](Elf64_Ehdr& h, auto&) { h.e_phoff = Largest - 8; },
     "it is cut short"},
    {"a loaded part at the far end",
     [](Elf64_Ehdr&, std::vector<Elf64_Phdr>& parts) {
         FirstLoadedPart(parts).p_offset = Largest - 8;
         FirstLoadedPart(parts).p_filesz = 16;
     },
     "it is cut short"},
};

class ElfHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ElfHeader, ThatDoesNotDescribeALibraryForThisProgramIsRefused)
{
    ByteVector module = RealModule();
    Elf64_Ehdr header = HeaderOf(module);
    std::vector<Elf64_Phdr> parts = PartsOf(module);
    GetParam().change(header, parts);
    std::memcpy(module.data(), &header, sizeof header);
    std::memcpy(module.data() + HeaderOf(RealModule()).e_phoff, parts.data(), parts.size() * sizeof(Elf64_Phdr));
    const std::optional<std::string> why = Check(module);
    ASSERT_TRUE(why);
    EXPECT_THAT(*why, StartsWith(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(ElfCheck, ElfHeader, ::testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return test::TestName(info.param.description); });

} // namespace
} // namespace quorble
