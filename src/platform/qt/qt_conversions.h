#pragma once
#include "platform/color.h"
#include "platform/surface.h"
#include "platform/window_design.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QMouseEvent;

namespace quorble {

// Finds an embedded picture's BMP bytes by its name; empty when there is none.
using PictureLookup = std::function<std::span<const std::uint8_t>(std::string_view name)>;

QColor ToQColor(Color color);

// w × h pixels, top row first, as an opaque image.
QImage ToImage(const std::vector<Color>& pixels, int width, int height);

// Writes `area` of `width`-wide pixels (top row first) into the same place
// of an opaque image of at least that size.
void ConvertArea(const std::vector<Color>& pixels, int width, const PixelArea& area, QImage& image);

// The named picture, or a null pixmap when it is missing or not a picture.
QPixmap LoadPixmap(const PictureLookup& pictures, const std::string& name);

// The named picture as a mouse pointer image: pixels of exactly magenta
// become see-through.
QPixmap LoadKeyedPixmap(const PictureLookup& pictures, const std::string& name);

// The design's font: its families first, then installed fonts of the same
// kind (serif, sans or CJK), at its pixel height and weight.
QFont ToFont(const FontDesign& design);

// The button and modifier state of a mouse event as MouseKeys.
int MouseKeysOf(const QMouseEvent& event);

// One mouse button as its MouseKeys value; 0 for a button the game has no value for.
int MouseButtonKey(Qt::MouseButton button);

} // namespace quorble
