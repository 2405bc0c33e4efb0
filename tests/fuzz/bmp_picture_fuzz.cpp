// Any bytes handed to the picture decoder, and any picture it makes drawn
// onto a small board. The last DrawBytes bytes of an input say how to draw
// (board size, position, scaled size, key colour); everything before them
// is the BMP file.
//
// Properties: the decoder gives no picture or a whole one (sides above
// zero, one colour per pixel, no bits beyond 0x00BBGGRR); drawing never
// writes off the board or changes its size; a picture drawn at its own size
// lands pixel for pixel where it was put, key-coloured pixels skipped, and
// a scaled one stays inside the rectangle it was given.
#include "fuzz_check.h"
#include "platform/bmp.h"
#include "platform/surface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorble {
namespace {

// No colour the decoder makes has bits above 0x00FFFFFF, so a pixel still
// holding this colour was never drawn on.
constexpr Color Untouched = 0xFF000000;
constexpr int MagentaKey = -0x00FF00FF;
constexpr size_t DrawBytes = 11;

struct Drawing {
    int boardWidth;
    int boardHeight;
    int left;
    int top;
    int width; // scaled size; zero or below draws nothing
    int height;
    int keyChoice;
};

int16_t Int16At(const uint8_t* at) { return static_cast<int16_t>(at[0] | at[1] << 8); }

// A position or size: the two bytes as they are, or, when its bit of `far`
// is set, scaled up by 65,536 so that the whole int range is reached, from
// INT_MIN (-32,768 × 65,536) to just below INT_MAX.
int Coordinate(const uint8_t* at, int far, int bit)
{
    const int value = Int16At(at);
    return (far >> bit & 1) ? static_cast<int>(static_cast<unsigned>(value) << 16) : value;
}

Drawing ReadDrawing(const uint8_t* at)
{
    // Boards up to 64 × 64 keep each run short; positions and sizes of
    // ±32767 lie far off such a board on every side, and the far ones reach
    // the ends of the int range, where careless clipping overflows.
    const int far = at[10] >> 2;
    return {at[0] % 64 + 1,          at[1] % 64 + 1,          Coordinate(at + 2, far, 0),
            Coordinate(at + 4, far, 1), Coordinate(at + 6, far, 2), Coordinate(at + 8, far, 3),
            at[10] % 4};
}

// The key handed to DrawPicture: none, the game's magenta, the colour of the
// picture's first pixel (so keyed pixels surely occur), or a positive value,
// which keys nothing.
int KeyFor(const Drawing& drawing, const Picture& picture)
{
    switch (drawing.keyChoice) {
    case 1: return MagentaKey;
    case 2: return -static_cast<int>(picture.pixels.front());
    case 3: return 0x00FF00FF;
    default: return 0;
    }
}

bool Inside(int x, int y, int left, int top, int width, int height)
{
    const long long dx = static_cast<long long>(x) - left, dy = static_cast<long long>(y) - top;
    return dx >= 0 && dy >= 0 && dx < width && dy < height;
}

void CheckPicture(const Picture& picture)
{
    FUZZ_CHECK(picture.width > 0 && picture.height > 0);
    FUZZ_CHECK(picture.pixels.size() == static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    FUZZ_CHECK(std::all_of(picture.pixels.begin(), picture.pixels.end(), [](Color c) { return c <= 0x00FFFFFF; }));
}

void CheckBoardSize(const Surface& board, const Drawing& drawing)
{
    FUZZ_CHECK(board.Width() == drawing.boardWidth && board.Height() == drawing.boardHeight);
    FUZZ_CHECK(board.Pixels().size() == static_cast<size_t>(drawing.boardWidth) * drawing.boardHeight);
}

void CheckOwnSize(const PictureHandle& picture, const Drawing& drawing)
{
    Surface board("fuzz", drawing.boardWidth, drawing.boardHeight, Untouched);
    const int key = KeyFor(drawing, *picture);
    board.DrawPicture(picture, drawing.left, drawing.top, key);
    CheckBoardSize(board, drawing);
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            Color expected = Untouched;
            if (Inside(x, y, drawing.left, drawing.top, picture->width, picture->height)) {
                const Color drawn = picture->at(x - drawing.left, y - drawing.top);
                if (key >= 0 || drawn != static_cast<Color>(-key))
                    expected = drawn;
            }
            FUZZ_CHECK(board.Pixel(x, y) == expected);
        }
    }
}

void CheckScaled(const PictureHandle& picture, const Drawing& drawing)
{
    Surface board("fuzz", drawing.boardWidth, drawing.boardHeight, Untouched);
    board.DrawPicture(picture, drawing.left, drawing.top, drawing.width, drawing.height, KeyFor(drawing, *picture));
    CheckBoardSize(board, drawing);
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (!Inside(x, y, drawing.left, drawing.top, drawing.width, drawing.height))
                FUZZ_CHECK(board.Pixel(x, y) == Untouched);
}

} // namespace
} // namespace quorble

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorble;
    if (size < DrawBytes)
        return 0;
    size -= DrawBytes;
    const Drawing drawing = ReadDrawing(data + size);
    const PictureHandle picture = LoadPicture(std::span<const uint8_t>(data, size));
    if (!picture)
        return 0;
    CheckPicture(*picture);
    CheckOwnSize(picture, drawing);
    CheckScaled(picture, drawing);
    return 0;
}
