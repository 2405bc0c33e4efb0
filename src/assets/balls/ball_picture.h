#pragma once
#include "assets/bmp_writer.h"
#include "ball_look.h"

#include <QImage>
#include <QString>

namespace quorble::assets::balls {

// The key colour: the game leaves pixels of exactly this colour undrawn.
constexpr QRgb BallKeyColor = 0xFFFF00FF;

// The picture of one kind wearing one face, 39 x 39. Coloured kinds lie on
// black; the wildcard's corners outside its ring are exactly the key colour,
// and no other pixel of any picture is.
QImage MakeBallPicture(int kind, FaceSet face);

// How the picture is stored: 32 bits per pixel, except the plain red ball
// and the wildcard looking left at 24; every file ends in two zero bytes.
BmpOptions BallBmpOptions(int kind, FaceSet face);

} // namespace quorble::assets::balls
