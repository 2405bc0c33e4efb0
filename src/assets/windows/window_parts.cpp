/*
 * Paints the pieces shared by the window pictures onto a caller's QPainter: the title band, the
 * gold game title, the cloud behind the round buttons, sunken black boxes, a flame ornament,
 * numbered discs, sparkles and outlined captions. The pieces that change the painter's render
 * hints or clip save the painter first and restore it before returning, so they can be called in
 * any order on one painter. Shape and lettering work goes through the paint kit's helpers
 * (WavyBand, VerticalGradient, DrawSoftShadow, Lettering, DrawLettering), and colours come from
 * its palette or are given inline.
 */
#include "assets/windows/window_parts.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorble::assets {

void DrawTitleBand(QPainter& painter, int width, qreal edgeY)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath band = WavyBand(width, 0, edgeY, 3.5, 3, true);
    DrawSoftShadow(painter, band, QPointF(0, 3), 3, QColor(0, 20, 60, 140));
    // The gradient runs four pixels past edgeY, so the waving lower edge, which dips below edgeY,
    // still gets the dark end of the gradient.
    painter.fillPath(band, VerticalGradient(0, edgeY + 4, QColor(palette::BandGreenLight),
                                            QColor(palette::BandGreenDark)));
    // A shine along the top and a dark seam along the waving edge.
    painter.fillRect(QRectF(0, 0, width, 2), QColor(255, 255, 255, 90));
    // The seam is stroked on a band whose edge is half a pixel higher than the filled one, so the
    // one-pixel line covers the fill's edge.
    painter.strokePath(WavyBand(width, 0, edgeY - 0.5, 3.5, 3, true), QPen(QColor(20, 90, 24), 1.0));
    painter.restore();
}

qreal DrawGameTitle(QPainter& painter, QPointF baseline, int pixelSize)
{
    const QFont font = Lettering(Typeface::Playful, pixelSize);
    QPainterPath title;
    title.addText(baseline, font, QStringLiteral("Quorble"));
    const QRectF bounds = title.boundingRect();
    LetteringStyle style;
    QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
    gold.setColorAt(0, QColor(255, 250, 190));
    gold.setColorAt(0.45, QColor(palette::Gold));
    gold.setColorAt(1, QColor(244, 146, 24));
    style.fill = gold;
    style.outline = QColor(26, 84, 30);
    // The outline grows with the lettering: at 33 pixels it is 3 wide.
    style.outlineWidth = pixelSize / 11.0;
    style.shadow = QColor(0, 40, 0, 140);
    style.shadowOffset = QPointF(1, 2);
    style.shadowBlur = 2;
    DrawLettering(painter, title, style);
    // Adding the whole outline width puts the returned end past the stroke that overhangs the text
    // path.
    return bounds.right() + style.outlineWidth;
}

void DrawButtonCloud(QPainter& painter, const QRect& covered, int pictureWidth)
{
    // A body over the covered area with round puffs along its left and
    // bottom edges; the valleys between the bottom puffs stay below the area.
    const qreal left = covered.left() - 6;
    // QRect::bottom() is the last row inside the area, so one more gives the first row below it.
    // For an area whose bottom() is 30 this is 31, the body's rectangle ends at 27, and the bottom
    // puffs sit at 32 or 33 with radius 10 or 12.
    const qreal bottom = covered.bottom() + 1;
    const qreal puff = 10;
    QPainterPath cloud;
    // The body starts 20 above the picture and runs 20 past its right edge, so no edge of the
    // cloud shows there.
    cloud.addRect(QRectF(left, -20, pictureWidth - left + 20, bottom + 20 - 4));
    const auto addPuff = [&cloud](qreal x, qreal y, qreal r) {
        QPainterPath circle;
        circle.addEllipse(QPointF(x, y), r, r);
        cloud = cloud.united(circle);
    };
    addPuff(left - 6, 8, puff + 1);
    addPuff(left - 5, bottom - 8, puff);
    // Alternate big and small puffs so the edge does not look machine-made.
    int n = 0;
    // Puffs are 16 apart, less than the sum of two neighbouring radii (22), so they overlap. The
    // loop goes on until a puff is centred past the right edge.
    for (qreal x = left + 6; x < pictureWidth + puff; x += 16, ++n)
        addPuff(x, bottom + (n % 2 == 0 ? 1 : 2), n % 2 == 0 ? puff : puff + 2);
    // simplified() merges the united shapes into one outline before it is shadowed and stroked.
    cloud = cloud.simplified();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(painter, cloud, QPointF(0, 2), 2, QColor(0, 50, 30, 120));
    painter.setPen(QPen(QColor(176, 200, 226), 1.5));
    painter.setBrush(QColor(palette::CloudWhite));
    painter.drawPath(cloud);
    painter.restore();
}

void DrawBlackBox(QPainter& painter, const QRect& box, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1-pixel rim pen exactly on the outermost pixels instead
    // of across two pixels.
    const QRectF edge = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The fill has no pen and covers the whole box; the rim is drawn over it afterwards.
    painter.drawRoundedRect(QRectF(box), radius, radius);
    // Dark above, light below: the box looks sunk into the panel.
    QLinearGradient rim(0, edge.top(), 0, edge.bottom());
    rim.setColorAt(0, QColor(8, 20, 48));
    rim.setColorAt(1, QColor(150, 190, 240));
    painter.setPen(QPen(QBrush(rim), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The corner radius shrinks by the same half pixel so the rim follows the fill's rounded
    // corners.
    painter.drawRoundedRect(edge, radius - 0.5, radius - 0.5);
    painter.restore();
}

namespace {

// One flame in a box whose bottom edge is its base: round at the base,
// swelling, then narrowing into a tip that curls over to the right.
QPainterPath FlameShape(const QRectF& box)
{
    // Maps fractions of the box to points: (0, 0) is the top left and (1, 1) the bottom right.
    const auto at = [&box](qreal fx, qreal fy) { return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height()); };
    QPainterPath flame;
    // The outline starts at the middle of the base, rises along the left side to the tip at (0.52,
    // 0), and comes back down the right side to the base.
    flame.moveTo(at(0.5, 1.0));
    flame.cubicTo(at(0.05, 1.0), at(0.0, 0.68), at(0.22, 0.45));
    flame.cubicTo(at(0.38, 0.28), at(0.30, 0.12), at(0.52, 0.0));
    flame.cubicTo(at(0.50, 0.18), at(0.86, 0.30), at(0.90, 0.58));
    flame.cubicTo(at(0.96, 0.85), at(0.82, 1.0), at(0.5, 1.0));
    flame.closeSubpath();
    return flame;
}

} // namespace

void DrawFlameOrnament(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip cuts off the parts of the flames that reach below the area.
    painter.setClipRect(area);
    // Each flame as fractions of the area: left, top, width, height; the
    // flames' bases sink below the area's bottom so they rise out of it.
    const QRectF flames[] = {{0.04, 0.38, 0.34, 0.80}, {0.58, 0.22, 0.40, 0.96}, {0.26, 0.0, 0.44, 1.15}};
    for (const QRectF& f : flames) {
        const QRectF box(area.left() + f.left() * area.width(), area.top() + f.top() * area.height(),
                         f.width() * area.width(), f.height() * area.height());
        // Each flame fades out towards the area's bottom edge.
        painter.fillPath(FlameShape(box), VerticalGradient(box.top(), area.bottom(), QColor(200, 228, 255, 110),
                                                           QColor(140, 190, 255, 0)));
        // The core keeps the flame's base but is inset by a quarter on the left, a fifth on the
        // right and 35% from the top. It is painted lighter over the flame.
        const QRectF core = box.adjusted(box.width() * 0.25, box.height() * 0.35, -box.width() * 0.2, 0);
        painter.fillPath(FlameShape(core), VerticalGradient(core.top(), area.bottom(), QColor(230, 244, 255, 90),
                                                            QColor(180, 215, 255, 0)));
    }
    painter.restore();
}

void DrawNumberedDisc(QPainter& painter, QPointF centre, qreal radius, int number, QColor color)
{
    DrawGlossyDisc(painter, centre, radius, color);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The font size is the radius truncated plus one: a radius of 9.6 gives 10. The second colour
    // is the disc colour made about 2.5 times darker.
    DrawCrispText(painter, box, Qt::AlignCenter, QString::number(number),
                  Lettering(Typeface::Plain, static_cast<int>(radius) + 1), Qt::white, color.darker(250));
}

void DrawSparkle(QPainter& painter, QPointF centre, qreal size, QColor color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const qreal waist = size * 0.22;
    star.moveTo(centre.x(), centre.y() - size);
    // Each quadratic runs from one tip to the next, and its control point sits only 0.22 of the
    // size away from the centre, which pulls the sides inward. A size of 10 puts the tips 10 away
    // and the control points 2.2 away.
    star.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + size, centre.y());
    star.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + size);
    star.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - size, centre.y());
    star.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - size);
    painter.fillPath(star, color);
    painter.restore();
}

void DrawCaption(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align,
                 QColor fill)
{
    LetteringStyle style;
    style.fill = fill;
    style.outline = QColor(palette::Ink);
    // The outline scales with the font's pixel size: 18 pixels give an outline 2 wide.
    style.outlineWidth = font.pixelSize() / 9.0;
    style.shadow = QColor(0, 0, 30, 130);
    DrawLettering(painter, TextPath(text, font, box, align), style);
}

} // namespace quorble::assets
