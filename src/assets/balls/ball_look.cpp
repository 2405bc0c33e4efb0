#include "ball_look.h"

#include <array>

namespace quorble::assets::balls {

namespace {
const QColor kWhiteSmile(255, 255, 255);
const QColor kMouth(222, 242, 168); // pale yellow-green

const std::array<BallLook, LastBallKind> kLooks = {{
    {QColor(255, 255, 255), QColor(255, 178, 192), QColor(250, 140, 118)}, // wildcard: pink smile, salmon mouth
    {QColor(255, 41, 37), kWhiteSmile, kMouth},                           // red
    {QColor(24, 21, 255), kWhiteSmile, kMouth},                           // blue
    {QColor(255, 255, 31), QColor(255, 196, 160), kMouth},                // yellow: a peach smile shows on it
    {QColor(53, 255, 31), kWhiteSmile, kMouth},                           // green
    {QColor(255, 42, 255), kWhiteSmile, kMouth},                          // magenta
    {QColor(255, 159, 33), kWhiteSmile, kMouth},                          // orange
    {QColor(51, 245, 242), kWhiteSmile, kMouth},                          // cyan
}};
} // namespace

BallLook LookOf(int kind) { return kLooks.at(static_cast<std::size_t>(kind - FirstBallKind)); }

} // namespace quorble::assets::balls
