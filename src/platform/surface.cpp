#include "surface.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace quorble {

namespace {

// "DrawLine 0 0 0 40": an operation and its numbers, for the listener.
std::string Describe(std::string_view operation, std::initializer_list<long long> numbers)
{
    std::string text(operation);
    for (long long n : numbers)
        text += ' ' + std::to_string(n);
    return text;
}

// The source pixel that destination pixel d of a scaled run shows: the one
// under d's centre. Scaling 39 to 40 doubles the middle pixel.
int SourceIndex(int d, int sourceSize, int destSize)
{
    return static_cast<int>((2LL * d + 1) * sourceSize / (2LL * destSize));
}

} // namespace

Surface::Surface(std::string name, int width, int height, Color ground)
    : name_(std::move(name)), width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, ground)
{
}

void Surface::Put(int x, int y, Color color)
{
    if (Contains(x, y))
        pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

// Fills x1 <= x < x2, y1 <= y < y2, clipped to the surface.
void Surface::FillArea(int x1, int y1, int x2, int y2, Color color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    for (int y = y1; y < y2; ++y)
        std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_ + x1, std::max(x2 - x1, 0), color);
}

void Surface::Notify(const std::string& operation) const
{
    if (listener_)
        listener_(operation);
}

void Surface::DrawLine(int x1, int y1, int x2, int y2)
{
    if (penStyle_ == SolidPen) {
        // Bresenham's walk from the first point, stopping before the last.
        int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int error = dx + dy;
        for (int x = x1, y = y1; x != x2 || y != y2;) {
            Put(x, y, penColor_);
            int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    if (listener_)
        Notify(Describe("DrawLine", {x1, y1, x2, y2}));
}

void Surface::DrawRectangle(int x1, int y1, int x2, int y2)
{
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (fillStyle_ == SolidFill)
        FillArea(left, top, right, bottom, fillColor_);
    if (penStyle_ == SolidPen && left < right && top < bottom) {
        FillArea(left, top, right, top + 1, penColor_);
        FillArea(left, bottom - 1, right, bottom, penColor_);
        FillArea(left, top, left + 1, bottom, penColor_);
        FillArea(right - 1, top, right, bottom, penColor_);
    }
    if (listener_)
        Notify(Describe("DrawRectangle", {x1, y1, x2, y2}));
}

void Surface::DrawPicture(const PictureHandle& picture, int left, int top, int key)
{
    if (!picture)
        return;
    DrawPicture(picture, left, top, picture->width, picture->height, key);
}

void Surface::DrawPicture(const PictureHandle& picture, int left, int top, int width, int height, int key)
{
    if (picture && width > 0 && height > 0) {
        const bool keyed = key < 0;
        const Color keyColor = keyed ? static_cast<Color>(-static_cast<long long>(key)) : 0;
        // Only the destination pixels that lie on the surface are visited.
        int fromX = std::max(0, -left), toX = std::min(width, width_ - left);
        int fromY = std::max(0, -top), toY = std::min(height, height_ - top);
        // Every row takes its pixels from the same source columns.
        std::vector<int> sourceX;
        for (int dx = fromX; dx < toX; ++dx)
            sourceX.push_back(SourceIndex(dx, picture->width, width));
        for (int dy = fromY; dy < toY; ++dy) {
            const Color* source = picture->pixels.data() +
                                  static_cast<size_t>(SourceIndex(dy, picture->height, height)) * picture->width;
            Color* row = pixels_.data() + static_cast<size_t>(top + dy) * width_ + left + fromX;
            for (int sx : sourceX) {
                const Color c = source[sx];
                if (!keyed || c != keyColor)
                    *row = c;
                ++row;
            }
        }
    }
    if (listener_)
        Notify(Describe("DrawPicture", {left, top, width, height, key}));
}

void Surface::CopyArea(int x, int y, int width, int height, Surface& target, int left, int top) const
{
    // Clip the area to this surface, then to the target, moving both corners together.
    int x1 = std::max({x, 0, x + (0 - left)});
    int y1 = std::max({y, 0, y + (0 - top)});
    int x2 = std::min({x + width, width_, x + (target.width_ - left)});
    int y2 = std::min({y + height, height_, y + (target.height_ - top)});
    if (x1 < x2 && y1 < y2) {
        const ptrdiff_t rowLength = x2 - x1;
        // Through a copy, so an area copied onto itself shifted stays whole.
        std::vector<Color> area;
        area.reserve(static_cast<size_t>(rowLength) * (y2 - y1));
        for (int sy = y1; sy < y2; ++sy) {
            const auto row = pixels_.begin() + static_cast<ptrdiff_t>(sy) * width_ + x1;
            area.insert(area.end(), row, row + rowLength);
        }
        auto next = area.begin();
        for (int sy = y1; sy < y2; ++sy, next += rowLength)
            std::copy(next, next + rowLength,
                      target.pixels_.begin() + static_cast<ptrdiff_t>(top + sy - y) * target.width_ + left + x1 - x);
    }
    if (target.listener_)
        target.Notify(Describe("CopyArea " + name_, {x, y, width, height, left, top}));
}

Color Surface::Pixel(int x, int y) const
{
    if (!Contains(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is off " + name_);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

} // namespace quorble
