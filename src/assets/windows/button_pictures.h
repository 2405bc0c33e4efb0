#pragma once
#include <QImage>
#include <QString>

// The image buttons' pictures. Every button has a normal picture, green, and
// a lit one, red, which the game shows while the pointer is over the button.
// A button picture is opaque, so it is painted over the ground it will sit
// on; its corners then blend into the window around it.
namespace quorble::assets {

enum class ButtonLook { Normal, Lit };

// A rounded plate carrying a word: the size is the ground's.
QImage LetteredButton(const QImage& ground, const QString& text, ButtonLook look);

// A round button on the cloud-white ground: green with a white glyph, lit
// red with a yellow one.
enum class RoundGlyph { Dash, Cross };
QImage RoundButton(RoundGlyph glyph, ButtonLook look);

} // namespace quorble::assets
