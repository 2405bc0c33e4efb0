#include "ball_body.h"

#include <QRadialGradient>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quorble::assets::balls {

namespace {
constexpr qreal kColouredRadius = 16.5;
constexpr qreal kRingRadius = 19.5;
constexpr qreal kWildcardRadius = 15.2; // the white ball inside the ring

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Darker(const QColor& c, qreal keep) { return Mix(Qt::black, c, keep); }
QColor Lighter(const QColor& c, qreal towardWhite) { return Mix(c, Qt::white, towardWhite); }

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QRectF CircleRect(qreal radius)
{
    return {PictureCentre.x() - radius, PictureCentre.y() - radius, 2 * radius, 2 * radius};
}

QPainterPath Circle(qreal radius)
{
    QPainterPath path;
    path.addEllipse(CircleRect(radius));
    return path;
}

// The light falls from the upper left: gradients brighten around this point.
QPointF LightPoint(qreal radius) { return PictureCentre + QPointF(-0.3 * radius, -0.38 * radius); }

// Light bouncing back from below: a faint glow just inside the lower rim,
// which makes the ball read as glass rather than a flat disc.
void PaintReflection(QPainter& painter, qreal radius, const QColor& glow)
{
    const QPointF centre = PictureCentre + QPointF(0, 0.6 * radius);
    QRadialGradient gradient(centre, 0.62 * radius);
    gradient.setColorAt(0, WithAlpha(glow, 120));
    gradient.setColorAt(1, WithAlpha(glow, 0));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(centre.x() - 0.62 * radius, centre.y() - 0.32 * radius, 1.24 * radius, 0.64 * radius));
}

// The gloss: a white oval across the top, bright at its upper edge and
// fading out downward.
void PaintGloss(QPainter& painter, qreal radius)
{
    const QRectF oval(PictureCentre.x() - 0.56 * radius, PictureCentre.y() - 0.93 * radius, 1.12 * radius,
                      0.6 * radius);
    QLinearGradient gradient(oval.topLeft(), oval.bottomLeft());
    gradient.setColorAt(0, QColor(255, 255, 255, 240));
    gradient.setColorAt(0.45, QColor(255, 255, 255, 140));
    gradient.setColorAt(1, QColor(255, 255, 255, 12));
    painter.setBrush(gradient);
    painter.drawEllipse(oval);
}

void PaintShadedDisc(QPainter& painter, qreal radius, const QPointF& light, const QGradientStops& stops)
{
    QRadialGradient gradient(PictureCentre, radius, light);
    gradient.setStops(stops);
    painter.setBrush(gradient);
    painter.drawEllipse(CircleRect(radius));
}

void PaintRing(QPainter& painter, const QColor& outside)
{
    const qreal inner = kWildcardRadius / kRingRadius;
    PaintShadedDisc(painter, kRingRadius, PictureCentre,
                    {{0, QColor(0, 120, 130)},
                     {inner - 0.02, QColor(0, 120, 130)},
                     {inner + 0.03, QColor(40, 200, 215)},
                     {inner + 0.08, QColor(110, 248, 255)},
                     {inner + 0.14, QColor(30, 215, 228)},
                     {1, outside}});
    // A thin sheen along the top of the ring, the same light as the gloss.
    QPen sheen(QColor(255, 255, 255, 150), 1.1, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(sheen);
    painter.setBrush(Qt::NoBrush);
    const qreal r = (kRingRadius + kWildcardRadius) / 2;
    painter.drawArc(CircleRect(r), 105 * 16, 60 * 16);
    painter.setPen(Qt::NoPen);
}
} // namespace

bool LiesOutsideRing(int x, int y)
{
    // The pixel's point nearest to the centre decides.
    const qreal dx = std::max({x - PictureCentre.x(), PictureCentre.x() - (x + 1), 0.0});
    const qreal dy = std::max({y - PictureCentre.y(), PictureCentre.y() - (y + 1), 0.0});
    return std::hypot(dx, dy) >= kRingRadius;
}

void PaintGlossyBall(QPainter& painter, const QColor& body)
{
    const qreal r = kColouredRadius;
    painter.setPen(Qt::NoPen);
    PaintShadedDisc(painter, r, LightPoint(r),
                    {{0, Lighter(body, 0.55)},
                     {0.18, Lighter(body, 0.2)},
                     {0.5, body},
                     {0.8, Darker(body, 0.62)},
                     {0.93, Darker(body, 0.36)},
                     {1, Darker(body, 0.16)}});
    painter.save();
    painter.setClipPath(Circle(r));
    PaintReflection(painter, r, Lighter(body, 0.35));
    PaintGloss(painter, r);
    painter.restore();
}

void PaintWildcardBall(QPainter& painter, WildcardPose pose)
{
    const bool turned = pose == WildcardPose::TurnedLeft;
    const qreal r = kWildcardRadius;
    painter.setPen(Qt::NoPen);
    PaintRing(painter, turned ? QColor(0, 48, 56) : QColor(0, 88, 98));
    if (turned) {
        // Turned away from the light: grey on the right, the bright side
        // pushed to the left where the face now is.
        PaintShadedDisc(painter, r, PictureCentre + QPointF(-0.55 * r, -0.3 * r),
                        {{0, QColor(255, 255, 255)},
                         {0.35, QColor(232, 232, 236)},
                         {0.75, QColor(178, 178, 186)},
                         {1, QColor(120, 120, 130)}});
    } else {
        PaintShadedDisc(painter, r, LightPoint(r),
                        {{0, QColor(255, 255, 255)},
                         {0.5, QColor(248, 248, 250)},
                         {0.82, QColor(222, 222, 228)},
                         {1, QColor(182, 184, 192)}});
    }
    painter.save();
    painter.setClipPath(Circle(r));
    PaintGloss(painter, r);
    painter.restore();
}

} // namespace quorble::assets::balls
