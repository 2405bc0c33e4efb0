#include "ball_faces.h"

#include "ball_body.h"

#include <QPainterPath>

namespace quorble::assets::balls {

namespace {
const QColor kInk(22, 16, 20); // outlines, pupils, closed eyes, brows

// The two eyes sit left and right of the middle line, below the gloss.
constexpr qreal kEyeY = 18.6;
constexpr qreal kEyeSpread = 5.3;
constexpr qreal kEyeRadius = 4.4;
constexpr qreal kPupilRadius = 2.0;
constexpr qreal kGazeShift = 1.9; // how far a pupil moves from the eye's middle

QPointF Eye(int side) { return {PictureCentre.x() + side * kEyeSpread, kEyeY}; }

// Paired features are laid out for the left side (-1); the right side (+1)
// mirrors them about the middle line.
QPointF Mirror(const QPointF& p, int side) { return side < 0 ? p : QPointF(2 * PictureCentre.x() - p.x(), p.y()); }

QRectF Disc(const QPointF& centre, qreal rx, qreal ry) { return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry}; }

QPen InkPen(qreal width) { return {kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

QPointF Gaze(FaceSet face)
{
    switch (face) {
    case LookingLeft: return {-kGazeShift, 0};
    case LookingRight: return {kGazeShift, 0};
    case LookingUp: return {0, -kGazeShift};
    case LookingDown: return {0, kGazeShift};
    default: return {0, 0};
    }
}

// Each closed eye is a short dark stroke, bowed a little, its inner end
// rising toward the middle of the face; a faint light line under the lid
// keeps it readable on the darker bodies.
void PaintClosedEyes(QPainter& painter, const QColor& body)
{
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath lid(Mirror({10.5, 19.6}, side));
        lid.quadTo(Mirror({14.0, 20.8}, side), Mirror({17.2, 17.4}, side));
        QColor glow = body.lighter(170);
        glow.setAlpha(150);
        painter.setPen(QPen(glow, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(lid.translated(0, 1.3));
        painter.setPen(InkPen(2.0));
        painter.drawPath(lid);
    }
}

// Big round white eyes outlined in black, black pupils moved toward the gaze,
// each with a glint of light.
void PaintOpenEyes(QPainter& painter, QPointF gaze)
{
    for (int side : {-1, 1}) {
        const QPointF eye = Eye(side);
        painter.setPen(InkPen(1.0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(Disc(eye, kEyeRadius, kEyeRadius));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        const QPointF pupil = eye + gaze;
        painter.drawEllipse(Disc(pupil, kPupilRadius, kPupilRadius));
        painter.setBrush(Qt::white);
        painter.drawEllipse(Disc(pupil + QPointF(-0.7, -0.7), 0.6, 0.6));
    }
}

// A wide grin: a crescent open below, filled with the smile colour.
void PaintSmile(QPainter& painter, const QColor& colour)
{
    QPainterPath grin({12.2, 24.4});
    grin.quadTo({19.5, 27.4}, {26.8, 24.4});
    grin.quadTo({19.5, 34.6}, {12.2, 24.4});
    painter.setPen(InkPen(0.9));
    painter.setBrush(colour);
    painter.drawPath(grin);
}

// Dark brows pulled down toward the middle over narrow slanted yellow eyes.
void PaintAngryEyes(QPainter& painter)
{
    for (int side : {-1, 1}) {
        painter.setPen(InkPen(2.3));
        painter.drawLine(Mirror({9.6, 12.4}, side), Mirror({17.4, 15.6}, side));
        QPainterPath slit(Mirror({9.8, 15.6}, side));
        slit.lineTo(Mirror({17.9, 18.7}, side));
        slit.quadTo(Mirror({12.0, 24.2}, side), Mirror({9.8, 15.6}, side));
        painter.setPen(InkPen(0.7));
        painter.setBrush(QColor(255, 232, 40));
        painter.drawPath(slit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(Disc(Mirror({14.0, 19.1}, side), 0.9, 0.9));
    }
}

// A shout: a wide-open mouth with square corners, a dark throat at the back.
void PaintShout(QPainter& painter, const QColor& inside)
{
    const QRectF mouth(12.0, 23.2, 15.0, 9.0);
    painter.setPen(InkPen(1.4));
    painter.setBrush(inside);
    painter.drawRect(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 30, 40));
    painter.drawRect(QRectF(14.0, 28.2, 11.0, 3.2));
}
} // namespace

void PaintFace(QPainter& painter, FaceSet face, const BallLook& look)
{
    switch (face) {
    case PlainFace: return;
    case EyesClosed: PaintClosedEyes(painter, look.body); return;
    case Shouting:
        PaintAngryEyes(painter);
        PaintShout(painter, look.mouth);
        return;
    default:
        PaintOpenEyes(painter, Gaze(face));
        PaintSmile(painter, look.smile);
        return;
    }
}

void PaintTurnedHeadFace(QPainter& painter)
{
    // The far eye is seen edge-on and so narrower; both look up and left.
    struct TurnedEye {
        QPointF centre;
        qreal rx, ry;
    };
    const QPointF gaze(-1.4, -1.2);
    for (const TurnedEye& eye : {TurnedEye{{10.4, 17.4}, 2.8, 3.9}, TurnedEye{{18.8, 17.4}, 4.0, 4.3}}) {
        painter.setPen(InkPen(0.9));
        painter.setBrush(Qt::white);
        painter.drawEllipse(Disc(eye.centre, eye.rx, eye.ry));
        painter.setPen(Qt::NoPen);
        const QPointF iris = eye.centre + QPointF(gaze.x() * eye.rx / 4.0, gaze.y());
        painter.setBrush(QColor(140, 82, 30));
        painter.drawEllipse(Disc(iris, 0.55 * eye.rx, 2.1));
        painter.setBrush(kInk);
        painter.drawEllipse(Disc(iris, 0.25 * eye.rx, 1.0));
    }
    // A small nose between the eyes, pointing the way the head turns.
    QPainterPath nose({14.6, 19.8});
    nose.quadTo({12.0, 23.0}, {14.8, 23.0});
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(110, 110, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(nose);
    QPainterPath smile({9.4, 25.2});
    smile.quadTo({13.0, 28.6}, {17.6, 25.0});
    painter.setPen(InkPen(2.6));
    painter.drawPath(smile);
    painter.setPen(QPen(QColor(255, 214, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
}

} // namespace quorble::assets::balls
