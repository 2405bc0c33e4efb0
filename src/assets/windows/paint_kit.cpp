/*
 * Helpers that turn fonts, shapes and colours into pixels for the window pictures. A picture
 * starts as a transparent canvas from NewCanvas, is painted with these helpers through a QPainter,
 * and is flattened by ToPicture. DrawLettering and the framing code rely on DrawSoftShadow, which
 * paints the shape on a padded layer, blurs it with three box passes per axis and draws the result
 * under the shape. Lettering and FittedTo choose the font, and LetteringFontsInstalled checks
 * first that both families exist, because any other font would change every picture.
 */
#include "assets/windows/paint_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <vector>

namespace quorble::assets {

namespace {

const char* FamilyOf(Typeface face)
{
    // Any face other than Playful gets the plain family.
    return face == Typeface::Playful ? "Comic Neue" : "DejaVu Sans";
}

// Box-blurs n pixels spaced stride apart, starting at first. Three passes
// along the rows and three along the columns approximate a Gaussian blur.
void BoxBlurLine(QRgb* first, int n, int stride, int radius, std::vector<QRgb>& scratch)
{
    // The line is copied out first, since each output pixel is written back in place while later
    // windows still need the old neighbours.
    scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        scratch[static_cast<size_t>(i)] = first[i * stride];
    const int window = 2 * radius + 1;
    for (int i = 0; i < n; ++i) {
        int a = 0, r = 0, g = 0, b = 0;
        // The window is clipped at both ends but the sum is still divided by the full window, so
        // values fade near the ends; DrawSoftShadow's padding keeps the shape away from them. With
        // radius 2, pixel 0 sums pixels 0 to 2 and divides by 5.
        for (int k = std::max(0, i - radius); k <= std::min(n - 1, i + radius); ++k) {
            const QRgb p = scratch[static_cast<size_t>(k)];
            a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        first[i * stride] = qRgba(r / window, g / window, b / window, a / window);
    }
}

QImage Blurred(QImage image, int radius)
{
    std::vector<QRgb> scratch;
    // Rows are read as a flat run of width pixels each, so a row starts at y * w and a column
    // steps by w.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int w = image.width();
    const int h = image.height();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxBlurLine(pixels + y * w, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            BoxBlurLine(pixels + x, h, w, radius, scratch);
    }
    return image;
}

} // namespace

QFont Lettering(Typeface face, int pixelSize, bool bold)
{
    QFont font(FamilyOf(face));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FittedTo(QFont font, const QString& text, qreal maxWidth)
{
    // Shrinks one pixel at a time and stops at 6 pixels even if the text is still too wide.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > maxWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

bool LetteringFontsInstalled()
{
    const QStringList families = QFontDatabase::families();
    // The family names must match exactly as listed by the font database.
    return families.contains(FamilyOf(Typeface::Playful)) && families.contains(FamilyOf(Typeface::Plain));
}

QImage NewCanvas(QSize size, QColor fill)
{
    // Premultiplied ARGB lets antialiased painting blend into transparent areas; ToPicture later
    // drops the alpha channel.
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(fill);
    return canvas;
}

QImage ToPicture(const QImage& canvas)
{
    return canvas.convertToFormat(QImage::Format_RGB32);
}

QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = box.left();
    // AlignHCenter wins over AlignRight; with neither the text starts at the box's left edge.
    if (align & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - width;
    // Centre on the cap height rather than the full line height: lettering
    // then sits visually in the middle of buttons and boxes.
    qreal baseline = box.top() + metrics.capHeight();
    // With a box from 10 to 30 and a cap height of 10, the baseline goes to 25, so the capitals
    // span 15 to 25 around the centre 20.
    if (align & Qt::AlignVCenter)
        baseline = box.center().y() + metrics.capHeight() / 2;
    else if (align & Qt::AlignBottom)
        baseline = box.bottom() - metrics.descent();
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);
    return path;
}

void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int blur, QColor color)
{
    // Three box passes of radius blur spread colour up to 3 * blur pixels, so the layer is padded
    // that far plus one: blur 3 gives 10 pixels on each side.
    const QRect bounds = shape.boundingRect().adjusted(-3 * blur - 1, -3 * blur - 1, 3 * blur + 1, 3 * blur + 1)
                             .toAlignedRect();
    QImage layer = NewCanvas(bounds.size());
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // Shifts the shape so that its padded bounds start at the layer's origin.
        p.translate(-bounds.topLeft());
        p.fillPath(shape, color);
    }
    painter.drawImage(bounds.topLeft() + offset, Blurred(layer, blur));
}

void DrawLettering(QPainter& painter, const QPainterPath& text, const LetteringStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPathStroker stroker;
    // The stroke is centred on the glyph outline, so twice the width puts outlineWidth pixels
    // outside the letters; uniting it with the text fills the counters as well.
    stroker.setWidth(style.outlineWidth * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath outlined = stroker.createStroke(text).united(text);
    // The shadow goes first, then the outline, then the fill, so each lies on top of the one
    // before.
    if (style.shadow.alpha() > 0)
        DrawSoftShadow(painter, outlined, style.shadowOffset, style.shadowBlur, style.shadow);
    painter.fillPath(outlined, style.outline);
    painter.fillPath(text, style.fill);
    painter.restore();
}

void DrawCrispText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QFont& font,
                   QColor color, QColor shadow)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(shadow);
    // The shadow copy is drawn one pixel down and right, and the text goes over it.
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(color);
    painter.drawText(box, flags, text);
    painter.restore();
}

QBrush VerticalGradient(qreal top, qreal bottom, QColor topColor, QColor bottomColor)
{
    // Only y varies; outside [top, bottom] Qt's default pad spread holds the end colours.
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, topColor);
    gradient.setColorAt(1, bottomColor);
    return gradient;
}

QPainterPath WavyBand(qreal width, qreal height, qreal edgeY, qreal amplitude, int waves, bool fromTop)
{
    QPainterPath path;
    // The band reaches one pixel past every picture edge so that antialiasing leaves no pale seam
    // at the sides or the outer edge.
    const qreal outer = fromTop ? -1 : height + 1;
    path.moveTo(-1, outer);
    path.lineTo(-1, edgeY);
    const qreal step = (width + 2) / waves;
    for (int i = 0; i < waves; ++i) {
        const qreal x0 = -1 + i * step;
        // Waves alternate down and up. Both control points sit at amplitude, so a wave's crest
        // reaches three quarters of it: 3 pixels gives 2.25.
        const qreal sign = (i % 2 == 0) ? 1 : -1;
        path.cubicTo(x0 + step / 3, edgeY + sign * amplitude, x0 + 2 * step / 3, edgeY + sign * amplitude,
                     x0 + step, edgeY);
    }
    path.lineTo(width + 1, outer);
    path.closeSubpath();
    return path;
}

void DrawGlossyDisc(QPainter& painter, QPointF centre, qreal radius, QColor color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shade's centre lies up and to the left, and its radius of 1.5 r lets the far rim reach
    // the darker colour.
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    shade.setColorAt(0, color.lighter(150));
    shade.setColorAt(0.55, color);
    shade.setColorAt(1, color.darker(190));
    painter.setPen(QPen(color.darker(260), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
    // A small ellipse, 0.55 r wide and 0.45 r high, fading from near-white to clear, makes the
    // highlight.
    QRadialGradient gloss(centre - QPointF(radius * 0.3, radius * 0.45), radius * 0.55);
    gloss.setColorAt(0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(centre - QPointF(radius * 0.3, radius * 0.45), radius * 0.55, radius * 0.45);
    painter.restore();
}

} // namespace quorble::assets
