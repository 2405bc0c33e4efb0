/*
 * Builds small media files in memory for tests: BMP, RIFF WAVE and Standard MIDI. It also turns
 * case descriptions into test names, matches text that appears exactly once, and makes a temporary
 * truncated copy of the system soundfont. The little-endian writers Put16 and Put32 feed the BMP
 * and WAVE builders, while PutBig32 writes MIDI's big-endian chunk lengths. CutSoundFont creates
 * its file when constructed and removes it when destroyed.
 */
#include "test_support.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace quorble::test {

namespace {

// Appends the low 16 bits of v, low byte first; higher bits are dropped.
void Put16(ByteVector& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(ByteVector& out, std::uint32_t v)
{
    // Little-endian, low half first: 0x11223344 becomes 44 33 22 11.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutBig32(ByteVector& out, std::uint32_t v)
{
    // Big-endian, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back((v >> shift) & 0xFF);
}

void PutText(ByteVector& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

} // namespace

ByteVector MakeBmp(const BmpShape& shape, const std::function<Color(int x, int y)>& colour)
{
    const int bytesPerPixel = shape.bits / 8;
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 9 bytes, rounded up to
    // 12.
    const int stride = (shape.width * bytesPerPixel + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * shape.height);
    ByteVector out;
    PutText(out, "BM");
    // The 14-byte file header and the 40-byte info header make 54, which is also the pixel offset
    // written two lines below.
    Put32(out, 54 + pixelBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(shape.width));
    // A negative height tells readers that rows run top-down.
    Put32(out, static_cast<std::uint32_t>(shape.topDown ? -shape.height : shape.height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(shape.bits));
    for (int i = 0; i < 6; ++i) // compression, image size, resolution, palette counts
        Put32(out, 0);
    for (int row = 0; row < shape.height; ++row) {
        // Bottom-up files store the image's last row first, so y counts down from height - 1.
        int y = shape.topDown ? row : shape.height - 1 - row;
        size_t rowStart = out.size();
        for (int x = 0; x < shape.width; ++x) {
            Color c = colour(x, y);
            out.push_back(static_cast<std::uint8_t>(BlueOf(c)));
            out.push_back(static_cast<std::uint8_t>(GreenOf(c)));
            out.push_back(static_cast<std::uint8_t>(RedOf(c)));
            if (bytesPerPixel == 4)
                out.push_back(shape.padding);
        }
        // Zero-fills the row up to stride.
        out.resize(rowStart + stride, 0);
    }
    return out;
}

ByteVector MakeSolidBmp(int width, int height, Color colour)
{
    return MakeBmp({width, height}, [colour](int, int) { return colour; });
}

WindowDesign MakeWindow(std::string name, int outerWidth, int outerHeight, bool titleBar)
{
    WindowDesign window;
    window.name = std::move(name);
    window.outerWidth = outerWidth;
    window.outerHeight = outerHeight;
    window.titleBar = titleBar;
    return window;
}

ByteVector MakeWav(int samples)
{
    const std::uint32_t rate = 22050;
    ByteVector out;
    PutText(out, "RIFF");
    // The RIFF size counts all bytes after its own 8: 36 header bytes plus 2 per sample.
    Put32(out, 36 + 2 * samples);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, rate);
    // Byte rate is 2 bytes per mono 16-bit sample per second, and the block align that follows is
    // 2.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, 2 * samples);
    for (int i = 0; i < samples; ++i)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.1))));
    return out;
}

std::string TestName(const char* description)
{
    std::string name = description;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

::testing::Matcher<const std::string&> SaysOnce(const std::string& what)
{
    return ::testing::Truly([what](const std::string& output) {
        size_t first = output.find(what);
        // Searching again from first + 1 also finds a second occurrence that overlaps the first.
        return first != std::string::npos && output.find(what, first + 1) == std::string::npos;
    });
}

ByteVector MakeMidi()
{
    // Middle C for one quarter note at 480 ticks per quarter.
    const ByteVector events = {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    ByteVector out;
    PutText(out, "MThd");
    PutBig32(out, 6);
    // Format 0, one track, division 0x01E0 = 480 ticks per quarter note.
    out.insert(out.end(), {0, 0, 0, 1, 0x01, 0xE0});
    PutText(out, "MTrk");
    PutBig32(out, static_cast<std::uint32_t>(events.size()));
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

CutSoundFont::CutSoundFont() : path_((std::filesystem::temp_directory_path() / "quorble-cut-soundfont-XXXXXX").string())
{
    // mkstemp rewrites the XXXXXX in path_ itself, so path_ then names the created file.
    const int fd = ::mkstemp(path_.data());
    EXPECT_GE(fd, 0) << "cannot make a temporary file for the soundfont";
    ::close(fd);
    std::ifstream whole(SystemSoundFont, std::ios::binary);
    std::string start(100'000, '\0');
    whole.read(start.data(), static_cast<std::streamsize>(start.size()));
    // Keeps only the bytes actually read, so a shorter or unopenable soundfont leaves a shorter or
    // empty copy.
    start.resize(static_cast<std::size_t>(whole.gcount()));
    std::ofstream(path_, std::ios::binary) << start;
}

CutSoundFont::~CutSoundFont() { std::filesystem::remove(path_); }

} // namespace quorble::test
