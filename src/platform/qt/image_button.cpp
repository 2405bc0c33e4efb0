/*
 * Paints the lit picture while the pointer is over the button and the normal one otherwise;
 * entering and leaving only ask for a repaint, since isLit reads the hover state when painting.
 */
#include "image_button.h"

#include <QPainter>

namespace quorble {

ImageButton::ImageButton(QPixmap normal, QPixmap lit, QWidget* parent)
    : QAbstractButton(parent), normal_(std::move(normal)), lit_(std::move(lit))
{
    // Reports moves even when no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, isLit() ? lit_ : normal_);
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QAbstractButton::mouseMoveEvent(event);
}

} // namespace quorble
