/*
 * Paints the button pictures with QPainter. LetteredButton copies the given ground, draws a glossy
 * blue plate through DrawPlate and centres a word fitted to it. RoundButton paints a shaded disc
 * carrying a dash or a cross. The look picks the colours at each step: Lit gives the warmer plate,
 * red lettering and a red disc with yellow ink, while Normal gives green. Both finish through
 * ToPicture.
 */
#include "assets/windows/button_pictures.h"

#include "assets/windows/layout.h"
#include "assets/windows/paint_kit.h"

#include <QPainter>
#include <QRadialGradient>

namespace quorble::assets {

namespace {

QColor LetterLight(ButtonLook look)
{
    return look == ButtonLook::Lit ? palette::LetterRedLight : palette::LetterGreenLight;
}

QColor LetterDark(ButtonLook look)
{
    return look == ButtonLook::Lit ? palette::LetterRedDark : palette::LetterGreenDark;
}

void DrawPlate(QPainter& painter, const QRectF& plate, ButtonLook look)
{
    // A corner radius of half the height gives fully round ends.
    const qreal radius = plate.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(plate, radius, radius);
    // The shadow goes down first, so the plate covers all of it but the edge offset one pixel
    // down.
    DrawSoftShadow(painter, shape, QPointF(0, 1), 1, QColor(0, 0, 0, 90));
    // A lit plate glows a little warmer, so the change shows at a glance.
    const QColor top = look == ButtonLook::Lit ? QColor(150, 206, 255) : QColor(118, 184, 255);
    const QColor bottom = look == ButtonLook::Lit ? QColor(46, 110, 222) : QColor(34, 92, 200);
    painter.setPen(QPen(QColor(14, 36, 92), 1.0));
    painter.setBrush(VerticalGradient(plate.top(), plate.bottom(), top, bottom));
    painter.drawPath(shape);
    // Gloss over the upper half.
    QPainterPath gloss;
    // The gloss is inset 2 px at the sides and 1.5 px at the top, and stops at the plate's middle.
    const QRectF upper = plate.adjusted(2, 1.5, -2, -plate.height() / 2);
    gloss.addRoundedRect(upper, upper.height() / 2, upper.height() / 2);
    painter.fillPath(gloss, VerticalGradient(upper.top(), upper.bottom(), QColor(255, 255, 255, 120),
                                             QColor(255, 255, 255, 20)));
}

} // namespace

QImage LetteredButton(const QImage& ground, const QString& text, ButtonLook look)
{
    // The ground fixes the picture's size; the premultiplied format is the one QPainter paints on
    // directly.
    QImage canvas = ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plate is inset 1.5 px, and one pixel more at the bottom, where the shadow falls.
    const QRectF plate = QRectF(canvas.rect()).adjusted(1.5, 1.5, -1.5, -2.5);
    DrawPlate(painter, plate, look);

    // The font shrinks until the word fits the plate's width less 5 px.
    const QFont font = FittedTo(Lettering(Typeface::Playful, 16), text, plate.width() - 5);
    const QPainterPath lettering = TextPath(text, font, plate.adjusted(0, 0, 0, -0.5), Qt::AlignCenter);
    LetteringStyle style;
    // The letter gradient spans the plate less 3 px at each end, so the light and dark tones fall
    // on the letters themselves.
    style.fill = VerticalGradient(plate.top() + 3, plate.bottom() - 3, LetterLight(look), LetterDark(look));
    style.outline = Qt::white;
    style.outlineWidth = 1.4;
    style.shadow = QColor(0, 0, 40, 150);
    style.shadowOffset = QPointF(0.5, 1.0);
    style.shadowBlur = 1;
    DrawLettering(painter, lettering, style);
    painter.end();
    return ToPicture(canvas);
}

QImage RoundButton(RoundGlyph glyph, ButtonLook look)
{
    // The canvas takes the full picture size, but the disc is centred on the shown part only.
    QImage canvas = NewCanvas(layout::RoundButtonPicture, QColor(palette::CloudWhite));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred in the 25 x 25 part that the button shows.
    const QPointF centre(layout::RoundButtonShown.width() / 2.0, layout::RoundButtonShown.height() / 2.0);
    // A radius of 11 around centre 12.5 of a 25 px part leaves 1.5 px free at each side.
    const qreal radius = 11.0;
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    DrawSoftShadow(painter, disc, QPointF(0, 1), 1, QColor(0, 40, 80, 110));

    const QColor light = look == ButtonLook::Lit ? QColor(255, 128, 104) : QColor(132, 226, 92);
    const QColor dark = look == ButtonLook::Lit ? QColor(186, 22, 22) : QColor(26, 130, 36);
    // The gradient's centre sits 3 px left and 4 px up for a top-left highlight, with radius 11 *
    // 1.4 = 15.4.
    QRadialGradient shade(centre - QPointF(3, 4), radius * 1.4);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(170), 1.0));
    painter.setBrush(shade);
    painter.drawPath(disc);
    QPainterPath gloss;
    // A 14 by 8 gloss ellipse sits 5 px above the centre; its gradient runs from 9 to 1 px above
    // it.
    gloss.addEllipse(QPointF(centre.x(), centre.y() - 5), 7, 4);
    painter.fillPath(gloss, VerticalGradient(centre.y() - 9, centre.y() - 1, QColor(255, 255, 255, 170),
                                             QColor(255, 255, 255, 10)));

    const QColor ink = look == ButtonLook::Lit ? QColor(255, 236, 60) : QColor(Qt::white);
    QPainterPath mark;
    const qreal arm = 4.5;
    if (glyph == RoundGlyph::Dash) {
        // The dash sits 1 px low and reaches 5.5 px each way, a little wider than the cross's
        // arms.
        mark.moveTo(centre.x() - arm - 1, centre.y() + 1);
        mark.lineTo(centre.x() + arm + 1, centre.y() + 1);
    } else {
        mark.moveTo(centre - QPointF(arm, arm));
        mark.lineTo(centre + QPointF(arm, arm));
        mark.moveTo(centre + QPointF(arm, -arm));
        mark.lineTo(centre + QPointF(-arm, arm));
    }
    // A translucent copy one pixel lower goes down first as a shadow under the ink.
    painter.strokePath(mark.translated(0, 1), QPen(QColor(0, 0, 0, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(mark, QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.end();
    return ToPicture(canvas);
}

} // namespace quorble::assets
