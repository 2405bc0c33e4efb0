#include "assets/windows/hand_pointer.h"

#include <array>

namespace quorble::assets {

namespace {

constexpr int Side = 24;
constexpr QRgb KeyColour = qRgb(255, 0, 255);

// The hand as pixel rectangles (inclusive corners) with their corners cut
// round: the index finger, three curled fingers, the palm and the wrist.
struct Part {
    int left, top, right, bottom;
};
constexpr std::array<Part, 6> HandParts{{
    {0, 0, 4, 14},   // index finger
    {4, 5, 8, 13},   // middle finger
    {8, 6, 12, 13},  // ring finger
    {12, 7, 16, 13}, // little finger
    {0, 11, 16, 19}, // palm
    {2, 18, 14, 23}, // wrist
}};

// Creases drawn inside the hand: between the curled fingers, the thumb
// folded over them, and the cuff at the wrist.
constexpr std::array<Part, 8> Creases{{
    {4, 5, 4, 9},
    {8, 6, 8, 9},
    {12, 7, 12, 9},
    {1, 12, 1, 12},
    {2, 13, 8, 13},
    {9, 12, 9, 12},
    {10, 10, 10, 11},
    {3, 19, 13, 19},
}};

using Mask = std::array<std::array<bool, Side>, Side>;

Mask HandMask()
{
    Mask mask{};
    for (const Part& part : HandParts)
        for (int y = part.top; y <= part.bottom; ++y)
            for (int x = part.left; x <= part.right; ++x) {
                const bool cornerX = x == part.left || x == part.right;
                const bool cornerY = y == part.top || y == part.bottom;
                if (!(cornerX && cornerY))
                    mask[y][x] = true;
            }
    return mask;
}

bool Inside(const Mask& mask, int x, int y)
{
    return x >= 0 && y >= 0 && x < Side && y < Side && mask[y][x];
}

} // namespace

QImage HandPointer()
{
    const Mask hand = HandMask();
    QImage pointer(Side, Side, QImage::Format_RGB32);
    pointer.fill(KeyColour);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            if (!hand[y][x])
                continue;
            const bool edge = !Inside(hand, x - 1, y) || !Inside(hand, x + 1, y) || !Inside(hand, x, y - 1) ||
                              !Inside(hand, x, y + 1);
            pointer.setPixel(x, y, edge ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    for (const Part& crease : Creases)
        for (int y = crease.top; y <= crease.bottom; ++y)
            for (int x = crease.left; x <= crease.right; ++x)
                pointer.setPixel(x, y, qRgb(0, 0, 0));
    return pointer;
}

} // namespace quorble::assets
