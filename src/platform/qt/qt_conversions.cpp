#include "qt_conversions.h"

#include "platform/bmp.h"
#include "platform/platform.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <map>
#include <string>

namespace quorble {

namespace {

constexpr Color Magenta = MakeColor(255, 0, 255);
// Installed with the game's packages; they take over when a design's own
// families are not on this machine.
const char* const SerifFallback = "DejaVu Serif";
const char* const SansFallback = "DejaVu Sans";
const char* const CjkFallback = "WenQuanYi Micro Hei";

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const char* FallbackFor(const std::string& family)
{
    if (!IsAscii(family))
        return CjkFallback;
    return family.find("Serif") != std::string::npos ? SerifFallback : SansFallback;
}

PictureHandle Decode(const PictureLookup& pictures, const std::string& name)
{
    if (name.empty() || !pictures)
        return nullptr;
    return LoadPicture(pictures(name));
}

} // namespace

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QImage ToImage(const std::vector<Color>& pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    ConvertArea(pixels, width, {0, 0, width, height}, image);
    return image;
}

void ConvertArea(const std::vector<Color>& pixels, int width, const PixelArea& area, QImage& image)
{
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Color* from = pixels.data() + static_cast<size_t>(y) * width;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.x; x < area.x + area.width; ++x)
            to[x] = qRgb(RedOf(from[x]), GreenOf(from[x]), BlueOf(from[x]));
    }
}

QPixmap LoadPixmap(const PictureLookup& pictures, const std::string& name)
{
    PictureHandle picture = Decode(pictures, name);
    if (!picture)
        return {};
    return QPixmap::fromImage(ToImage(picture->pixels, picture->width, picture->height));
}

QPixmap LoadKeyedPixmap(const PictureLookup& pictures, const std::string& name)
{
    PictureHandle picture = Decode(pictures, name);
    if (!picture)
        return {};
    QImage image(picture->width, picture->height, QImage::Format_ARGB32);
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            Color c = picture->at(x, y);
            image.setPixel(x, y, c == Magenta ? qRgba(0, 0, 0, 0) : qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return QPixmap::fromImage(image);
}

namespace {

// The largest pixel size at which the font's whole cell, ascent plus
// descent, fits the design's height. The cell grows with the pixel size in
// near proportion, so one measurement gives a close first guess, and only
// the sizes next to it are measured: every size measured loads a font face.
int CellFittingPixelSize(QFont font, int height)
{
    auto cell = [&font](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height();
    };
    const int atHeight = cell(height);
    if (atHeight <= height)
        return height;
    int size = std::clamp(height * height / atHeight, 1, height - 1);
    while (size > 1 && cell(size) > height)
        --size;
    while (size + 1 < height && cell(size + 1) <= height)
        ++size;
    return size;
}

std::string FontKey(const FontDesign& design)
{
    std::string key = std::to_string(design.pixelHeight) + "/" + std::to_string(design.weight);
    for (const std::string& family : design.families)
        key += "/" + family;
    return key;
}

} // namespace

QFont ToFont(const FontDesign& design)
{
    // Many labels share a few designs (twenty in the hall of fame, two);
    // each design is fitted once per run.
    static std::map<std::string, QFont> fitted;
    const std::string key = FontKey(design);
    if (auto found = fitted.find(key); found != fitted.end())
        return found->second;

    QStringList families;
    for (const std::string& family : design.families)
        families << QString::fromStdString(family);
    for (const std::string& family : design.families)
        families << FallbackFor(family);
    if (design.families.empty())
        families << SansFallback;
    // Any text may hold a player's name, and a name may be Chinese.
    families << CjkFallback;
    families.removeDuplicates();

    QFont font;
    font.setFamilies(families);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    // The design measures the whole character cell, ascent plus descent;
    // Qt's pixel size is the em, which is smaller.
    font.setPixelSize(CellFittingPixelSize(font, design.pixelHeight));
    return fitted.emplace(key, font).first->second;
}

int MouseKeysOf(const QMouseEvent& event)
{
    int keys = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (event.buttons() & button)
            keys += MouseButtonKey(button);
    if (event.modifiers() & Qt::ShiftModifier)
        keys += ShiftKey;
    if (event.modifiers() & Qt::ControlModifier)
        keys += ControlKey;
    return keys;
}

int MouseButtonKey(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButtonKey;
    case Qt::RightButton:
        return RightButtonKey;
    case Qt::MiddleButton:
        return MiddleButtonKey;
    default:
        return 0;
    }
}

} // namespace quorble
