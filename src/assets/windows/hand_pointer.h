#pragma once
#include <QImage>

namespace quorble::assets {

// The link picture's mouse pointer: a 24 x 24 hand pointing up with its
// index finger along the left edge, so that the fingertip is at the hot
// spot (0, 0). Two colours, a black outline around a white hand; every
// other pixel is the key colour magenta (255, 0, 255), drawn transparent.
QImage HandPointer();

} // namespace quorble::assets
