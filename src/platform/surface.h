#pragma once
#include "platform/bmp.h"
#include "platform/color.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorble {

// A rectangle of pixels: x <= px < x + width, y <= py < y + height.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// What one drawing operation on a surface did, as its listener hears it.
// The views it holds last only as long as the listener's call.
struct SurfaceChange {
    std::string_view operation; // "DrawLine", "DrawRectangle", "DrawPicture" or "CopyArea"
    std::string_view source;    // the board CopyArea copied from; empty for the others
    std::span<const int> numbers; // the operation's arguments, as passed
    // The pixels the operation may have changed, on the surface; empty when
    // it changed none.
    PixelArea changed;

    // A short description, e.g. "DrawRectangle 0 0 40 40" or
    // "CopyArea scratch 0 0 40 40 41 1".
    std::string Text() const;
};

// The pixels of a drawing board, w × h, with the pen and fill of the next
// drawing. Every operation clips to the surface: nothing lands outside it,
// whatever the coordinates and sizes (clipping is done in 64 bits).
// Coordinates are board pixels, (0, 0) top left.
//
// After each operation the listener, if any, hears what it was and which
// area it changed, so a widget can repaint just that area and a test double
// can log it.
class Surface {
public:
    using Listener = std::function<void(const SurfaceChange& change)>;

    // Pen styles: 0 draws solid lines, any other style draws none.
    static constexpr int SolidPen = 0;
    // Fill styles: 1 fills solid, any other style leaves the inside alone.
    static constexpr int SolidFill = 1;

    Surface(std::string name, int width, int height, Color ground = 0);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    int PenStyle() const { return penStyle_; }
    int FillStyle() const { return fillStyle_; }
    Color PenColor() const { return penColor_; }
    Color FillColor() const { return fillColor_; }
    void SetPenStyle(int style) { penStyle_ = style; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    void SetPenColor(Color color) { penColor_ = color; }
    void SetFillColor(Color color) { fillColor_ = color; }

    // A one-pixel line in the pen colour from (x1, y1) up to, not including, (x2, y2).
    void DrawLine(int x1, int y1, int x2, int y2);

    // The rectangle from (x1, y1) to the first pixel past it, (x2, y2): its
    // edge pixels in the pen colour, the inside in the fill colour.
    void DrawRectangle(int x1, int y1, int x2, int y2);

    // Draws the picture with its top-left corner at (left, top), at its own
    // size or scaled to width × height (nearest pixel). A negative key is a
    // colour handed over negated (-0x00FF00FF is magenta): picture pixels of
    // exactly that colour are skipped. A key of 0 or more draws every pixel.
    // A null handle draws nothing.
    void DrawPicture(const PictureHandle& picture, int left, int top, int key);
    void DrawPicture(const PictureHandle& picture, int left, int top, int width, int height, int key);

    // Copies this surface's area (x, y, width × height) to `target` at
    // (left, top). Only pixels this surface has are copied, and only onto
    // pixels the target has.
    void CopyArea(int x, int y, int width, int height, Surface& target, int left, int top) const;

    // The colour at (x, y); std::out_of_range when (x, y) is off the surface.
    Color Pixel(int x, int y) const;

    // All pixels, top row first; what a widget shows.
    const std::vector<Color>& Pixels() const { return pixels_; }

    void SetListener(Listener listener) { listener_ = std::move(listener); }

private:
    bool Contains(long long x, long long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The part of x1 <= x < x2, y1 <= y < y2 that lies on the surface.
    PixelArea Clip(long long x1, long long y1, long long x2, long long y2) const;
    void FillArea(const PixelArea& area, Color color);
    PixelArea PutLine(int x1, int y1, int x2, int y2);
    void Notify(std::string_view operation, std::initializer_list<int> numbers, const PixelArea& changed,
                std::string_view source = {}) const;

    std::string name_;
    int width_;
    int height_;
    std::vector<Color> pixels_;
    int penStyle_ = SolidPen;
    int fillStyle_ = SolidFill;
    Color penColor_ = 0;
    Color fillColor_ = 0xFFFFFF;
    Listener listener_;
};

} // namespace quorble
