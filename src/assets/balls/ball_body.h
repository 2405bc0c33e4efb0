#pragma once
#include <QColor>
#include <QPainter>

namespace quorble::assets::balls {

// The pictures are 39 pixels square; balls and faces are laid out around the
// picture's centre in pixel units (a pixel's centre is at x + 0.5).
constexpr int PictureSize = 39;
const QPointF PictureCentre(19.5, 19.5);

// Whether pixel (x, y) lies wholly outside the wildcard's ring, the circle
// that touches all four edges of the picture: no part of it is ring.
bool LiesOutsideRing(int x, int y);

// A coloured ball 33 pixels across on the black ground (the 3-pixel margin
// leaves room for the selection bounce): shaded by a light from the upper
// left, darkening toward a rim that melts into the black, with a soft
// reflection at the bottom and a white gloss across the top.
void PaintGlossyBall(QPainter& painter, const QColor& body);

// How the wildcard holds its head: facing the viewer, or turned to the left
// (its own picture for looking left, shaded grey and darker in the ring).
enum class WildcardPose { Facing, TurnedLeft };

// The wildcard: a white ball shaded light grey toward its rim, inside a cyan
// ring that darkens to a deep teal on its outside.
void PaintWildcardBall(QPainter& painter, WildcardPose pose);

} // namespace quorble::assets::balls
