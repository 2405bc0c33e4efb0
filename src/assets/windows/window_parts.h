#pragma once
#include "assets/windows/paint_kit.h"

#include <QRect>
#include <QString>

class QPainter;

// Elements that the main window and the side windows share, so that all six
// pictures read as one family: the green title band with the game's name,
// the cloud that carries the round buttons, the black boxes behind labels,
// the flame ornament and the maker's address.
namespace quorble::assets {

inline const QString WebAddress = QStringLiteral("www.quorble.example");

// The green band along the top, its waving lower edge near edgeY, with the
// soft shadow it casts on what lies below.
void DrawTitleBand(QPainter& painter, int width, qreal edgeY);

// The game's name in gold lettering, its baseline starting at the point;
// returns the right end of the lettering.
qreal DrawGameTitle(QPainter& painter, QPointF baseline, int pixelSize);

// A cloud in the top right corner of a picture, running off its top and
// right edges, flat cloud-white over the whole of the covered area so that
// the round buttons' own ground matches wherever they sit on it.
void DrawButtonCloud(QPainter& painter, const QRect& covered, int pictureWidth);

// A black box with corners rounded by the radius and a thin bevelled rim
// along its outermost pixels; inside that rim, away from the rounded
// corners, every pixel is pure black.
void DrawBlackBox(QPainter& painter, const QRect& box, qreal radius);

// Light flame tongues rising towards the upper right inside the area.
void DrawFlameOrnament(QPainter& painter, const QRectF& area);

// A glossy disc carrying a number in white.
void DrawNumberedDisc(QPainter& painter, QPointF centre, qreal radius, int number, QColor color);

// A four-pointed twinkle.
void DrawSparkle(QPainter& painter, QPointF centre, qreal size, QColor color);

// A caption in the playful lettering: white or gold on a dark outline.
void DrawCaption(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align,
                 QColor fill = Qt::white);

} // namespace quorble::assets
