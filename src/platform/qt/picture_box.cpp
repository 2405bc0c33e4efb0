/*
 * Paints its picture at the top-left and reports each mouse press as its position in widget pixels
 * plus the held buttons and modifiers.
 */
#include "picture_box.h"

#include "platform/qt/qt_conversions.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorble {

PictureBox::PictureBox(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    QPoint at = event->position().toPoint();
    emit mousePressed(at.x(), at.y(), MouseKeysOf(*event));
}

} // namespace quorble
