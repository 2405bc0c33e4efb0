#pragma once
#include "platform/bmp.h"
#include "platform/color.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorble {

// The pixels of a drawing board, w × h, with the pen and fill of the next
// drawing. Every operation clips to the surface: nothing lands outside it.
// Coordinates are board pixels, (0, 0) top left.
//
// After each operation the listener, if any, hears a short description of
// it (e.g. "DrawRectangle 0 0 40 40"), so a widget can repaint and a test
// double can log it.
class Surface {
public:
    using Listener = std::function<void(std::string_view operation)>;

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
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void Put(int x, int y, Color color);
    void FillArea(int x1, int y1, int x2, int y2, Color color);
    void Notify(const std::string& operation) const;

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
