#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

// Drawing helpers shared by the window, button and contact-sheet pictures:
// the palette, the fonts, soft shadows, outlined lettering and the few shapes
// (waving bands, glossy discs) that give every picture the same look.
namespace quorble::assets {

namespace palette {
constexpr QRgb BodyBlue = qRgb(38, 96, 176);      // flat middle of the side windows
constexpr QRgb CloudWhite = qRgb(250, 252, 255);   // ground of the round buttons
constexpr QRgb CellGround = qRgb(33, 32, 33);      // odd cells of the board
constexpr QRgb Grid = qRgb(96, 96, 96);            // board and preview grid lines
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb BandGreenLight = qRgb(140, 214, 72);
constexpr QRgb BandGreenDark = qRgb(44, 142, 42);
constexpr QRgb LetterGreenLight = qRgb(120, 236, 90);
constexpr QRgb LetterGreenDark = qRgb(22, 150, 40);
constexpr QRgb LetterRedLight = qRgb(255, 120, 96);
constexpr QRgb LetterRedDark = qRgb(214, 28, 28);
constexpr QRgb Gold = qRgb(255, 214, 60);
constexpr QRgb Ink = qRgb(16, 40, 84);             // outlines and shadows on blue
} // namespace palette

enum class Typeface {
    Playful, // rounded, cheerful: titles, captions, button lettering
    Plain,   // crisp and compact: small text, addresses
};

// A bold font of the typeface at a pixel height.
QFont Lettering(Typeface face, int pixelSize, bool bold = true);

// The font made smaller, if needed, until the text fits in maxWidth pixels.
QFont FittedTo(QFont font, const QString& text, qreal maxWidth);

// The font families the pictures are drawn with; false when one is missing,
// since a substitute font would silently change every picture.
bool LetteringFontsInstalled();

// A transparent canvas to paint on; ToPicture flattens it to an opaque picture.
QImage NewCanvas(QSize size, QColor fill = Qt::transparent);
QImage ToPicture(const QImage& canvas);

// The outline of a text laid out in a box with Qt alignment flags.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align);

// A blurred copy of the shape in the colour, drawn under where the shape is
// (plus the offset): drop shadows and glows.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int blur, QColor color);

// Lettering with an outline of the given width around it and a soft shadow.
struct LetteringStyle {
    QBrush fill;
    QColor outline;
    qreal outlineWidth = 2.0;
    QColor shadow = QColor(0, 0, 0, 110);
    QPointF shadowOffset{1.0, 2.0};
    int shadowBlur = 2;
};
void DrawLettering(QPainter& painter, const QPainterPath& text, const LetteringStyle& style);

// Small text drawn with hinting for crispness, over a one-pixel shadow; the
// flags are those of QPainter::drawText (alignment, word wrap).
void DrawCrispText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QFont& font,
                   QColor color, QColor shadow);

// A vertical gradient brush between two colours over [top, bottom].
QBrush VerticalGradient(qreal top, qreal bottom, QColor topColor, QColor bottomColor);

// A band across the full width with a gently waving edge: above the edge
// when fromTop, below it otherwise.
QPainterPath WavyBand(qreal width, qreal height, qreal edgeY, qreal amplitude, int waves, bool fromTop);

// A shiny ball: a radial shade of the colour with a highlight at the upper left.
void DrawGlossyDisc(QPainter& painter, QPointF centre, qreal radius, QColor color);

} // namespace quorble::assets
