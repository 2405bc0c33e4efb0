#include "surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace quorble {

namespace {

// Wide enough for every sum and difference of two ints, and for the
// products of the line walk below.
__extension__ using Int128 = __int128;

// The source pixel that destination pixel d of a scaled run shows: the one
// under d's centre. Scaling 39 to 40 doubles the middle pixel.
int SourceIndex(long long d, int sourceSize, int destSize)
{
    return static_cast<int>((2 * d + 1) * sourceSize / (2LL * destSize));
}

// The smallest area holding both.
PixelArea Unite(const PixelArea& a, const PixelArea& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
    int x2 = std::max(a.x + a.width, b.x + b.width), y2 = std::max(a.y + a.height, b.y + b.height);
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace

std::string SurfaceChange::Text() const
{
    std::string text(operation);
    if (!source.empty())
        text.append(" ").append(source);
    for (int n : numbers)
        text += ' ' + std::to_string(n);
    return text;
}

Surface::Surface(std::string name, int width, int height, Color ground)
    : name_(std::move(name)), width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, ground)
{
}

PixelArea Surface::Clip(long long x1, long long y1, long long x2, long long y2) const
{
    x1 = std::max(x1, 0LL);
    y1 = std::max(y1, 0LL);
    x2 = std::min(x2, static_cast<long long>(width_));
    y2 = std::min(y2, static_cast<long long>(height_));
    if (x1 >= x2 || y1 >= y2)
        return {};
    return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)};
}

void Surface::FillArea(const PixelArea& area, Color color)
{
    if (area.Empty())
        return;
    for (int y = area.y; y < area.y + area.height; ++y)
        std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_ + area.x, area.width, color);
}

void Surface::Notify(std::string_view operation, std::initializer_list<int> numbers, const PixelArea& changed,
                     std::string_view source) const
{
    if (listener_)
        listener_({operation, source, {numbers.begin(), numbers.size()}, changed});
}

void Surface::DrawLine(int x1, int y1, int x2, int y2)
{
    PixelArea drawn;
    if (penStyle_ == SolidPen)
        drawn = PutLine(x1, y1, x2, y2);
    Notify("DrawLine", {x1, y1, x2, y2}, drawn);
}

// The pixels of Bresenham's walk from (x1, y1), stopping before (x2, y2),
// visiting only the steps whose pixels can lie on the surface. Step k of
// the walk moves one pixel along the longer axis and reaches, on the shorter
// one, floor((2·shorter·k + longer) / (2·longer)) pixels from the start.
// Returns the area the drawn pixels cover.
PixelArea Surface::PutLine(int x1, int y1, int x2, int y2)
{
    const long long dx = std::abs(static_cast<long long>(x2) - x1);
    const long long dy = std::abs(static_cast<long long>(y2) - y1);
    const long long steps = std::max(dx, dy);
    if (steps == 0)
        return {};
    const bool alongX = dx >= dy;
    const long long major = alongX ? x1 : y1, minor = alongX ? y1 : x1;
    const int majorSign = (alongX ? x1 < x2 : y1 < y2) ? 1 : -1;
    const int minorSign = (alongX ? y1 < y2 : x1 < x2) ? 1 : -1;
    const long long shorter = alongX ? dy : dx;
    const long long size = alongX ? width_ : height_;

    // The steps whose coordinate along the longer axis is on the surface.
    long long first = majorSign > 0 ? -major : major - size + 1;
    long long last = majorSign > 0 ? size - 1 - major : major;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);

    long long minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (long long k = first; k <= last; ++k) {
        auto across = static_cast<long long>((Int128{2} * shorter * k + steps) / (Int128{2} * steps));
        long long along = major + majorSign * k, side = minor + minorSign * across;
        long long x = alongX ? along : side, y = alongX ? side : along;
        if (!Contains(x, y))
            continue;
        pixels_[static_cast<size_t>(y) * width_ + x] = penColor_;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return Clip(minX, minY, maxX + 1, maxY + 1);
}

void Surface::DrawRectangle(int x1, int y1, int x2, int y2)
{
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    PixelArea changed;
    if (fillStyle_ == SolidFill) {
        changed = Clip(left, top, right, bottom);
        FillArea(changed, fillColor_);
    }
    if (penStyle_ == SolidPen && left < right && top < bottom) {
        for (PixelArea edge : {Clip(left, top, right, top + 1), Clip(left, bottom - 1, right, bottom),
                               Clip(left, top, left + 1, bottom), Clip(right - 1, top, right, bottom)}) {
            FillArea(edge, penColor_);
            changed = Unite(changed, edge);
        }
    }
    Notify("DrawRectangle", {x1, y1, x2, y2}, changed);
}

void Surface::DrawPicture(const PictureHandle& picture, int left, int top, int key)
{
    if (!picture)
        return;
    DrawPicture(picture, left, top, picture->width, picture->height, key);
}

void Surface::DrawPicture(const PictureHandle& picture, int left, int top, int width, int height, int key)
{
    PixelArea changed;
    if (picture && width > 0 && height > 0) {
        const bool keyed = key < 0;
        const Color keyColor = keyed ? static_cast<Color>(-static_cast<long long>(key)) : 0;
        // Only the destination pixels that lie on the surface are visited.
        changed = Clip(left, top, static_cast<long long>(left) + width, static_cast<long long>(top) + height);
        // Every row takes its pixels from the same source columns.
        std::vector<int> sourceX;
        sourceX.reserve(static_cast<size_t>(changed.width));
        for (int x = changed.x; x < changed.x + changed.width; ++x)
            sourceX.push_back(SourceIndex(static_cast<long long>(x) - left, picture->width, width));
        for (int y = changed.y; y < changed.y + changed.height; ++y) {
            int sy = SourceIndex(static_cast<long long>(y) - top, picture->height, height);
            Color* row = pixels_.data() + static_cast<size_t>(y) * width_ + changed.x;
            for (int sx : sourceX) {
                Color c = picture->at(sx, sy);
                if (!keyed || c != keyColor)
                    *row = c;
                ++row;
            }
        }
    }
    Notify("DrawPicture", {left, top, width, height, key}, changed);
}

void Surface::CopyArea(int x, int y, int width, int height, Surface& target, int left, int top) const
{
    // Where the area lands on the target, clipped to the target and to what
    // this surface has (its own rectangle moved by the same offset).
    const long long shiftX = static_cast<long long>(left) - x, shiftY = static_cast<long long>(top) - y;
    PixelArea onSource = Clip(x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height);
    PixelArea changed = target.Clip(onSource.x + shiftX, onSource.y + shiftY,
                                    onSource.x + shiftX + onSource.width, onSource.y + shiftY + onSource.height);
    if (!changed.Empty()) {
        const int fromX = static_cast<int>(changed.x - shiftX);
        auto copyRow = [&](int row) {
            const Color* from = pixels_.data() + static_cast<size_t>(row - shiftY) * width_ + fromX;
            Color* to = target.pixels_.data() + static_cast<size_t>(row) * target.width_ + changed.x;
            std::memmove(to, from, static_cast<size_t>(changed.width) * sizeof(Color));
        };
        // Onto itself, rows go in the order that reads each before it is written over.
        if (&target == this && shiftY > 0) {
            for (int row = changed.y + changed.height - 1; row >= changed.y; --row)
                copyRow(row);
        } else {
            for (int row = changed.y; row < changed.y + changed.height; ++row)
                copyRow(row);
        }
    }
    target.Notify("CopyArea", {x, y, width, height, left, top}, changed, name_);
}

Color Surface::Pixel(int x, int y) const
{
    if (!Contains(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is off " + name_);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

} // namespace quorble
