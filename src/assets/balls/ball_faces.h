#pragma once
#include "ball_look.h"

#include <QPainter>

namespace quorble::assets::balls {

// Paints a face over a ball already drawn; the plain face paints nothing.
// Every kind wears its faces at the same place, just below the gloss.
void PaintFace(QPainter& painter, FaceSet face, const BallLook& look);

// The wildcard's own picture for looking left: its face turned to the left,
// eyes with brown irises looking up and left, and a small yellow smile.
void PaintTurnedHeadFace(QPainter& painter);

} // namespace quorble::assets::balls
