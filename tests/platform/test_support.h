#pragma once
#include "platform/color.h"
#include "platform/window_design.h"

#include <cstdint>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace quorble::test {

using ByteVector = std::vector<std::uint8_t>;

// An uncompressed BMP of w × h whose pixel (x, y), counted from the top,
// is colour(x, y). Rows are stored bottom-up unless topDown; the fourth
// byte of a 32-bit pixel is `padding`.
struct BmpShape {
    int width = 1;
    int height = 1;
    int bits = 32;
    bool topDown = false;
    std::uint8_t padding = 0;
};
ByteVector MakeBmp(const BmpShape& shape, const std::function<Color(int x, int y)>& colour);

// A BMP of one colour.
ByteVector MakeSolidBmp(int width, int height, Color colour);

WindowDesign MakeWindow(std::string name, int outerWidth, int outerHeight, bool titleBar = true);

// A RIFF WAVE file of `samples` 16-bit mono samples at 22,050 Hz (a quiet tone).
ByteVector MakeWav(int samples);

// A case description as a test name: every character but letters and
// digits becomes "_".
std::string TestName(const char* description);

// Matches program output that holds `what` exactly once.
::testing::Matcher<const std::string&> SaysOnce(const std::string& what);

// A Standard MIDI File of one track with a single note.
ByteVector MakeMidi();

// The General MIDI soundfont that the game's music is played with.
inline constexpr const char* SystemSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// That soundfont cut short after its first 100,000 bytes, as a damaged
// download or disk leaves one, in a temporary file of its own that goes
// with this object.
class CutSoundFont {
public:
    CutSoundFont();
    ~CutSoundFont();
    CutSoundFont(const CutSoundFont&) = delete;
    CutSoundFont& operator=(const CutSoundFont&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace quorble::test
