#include "drawing_board_widget.h"

#include "platform/qt/qt_conversions.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorble {

DrawingBoardWidget::DrawingBoardWidget(const std::string& name, int width, int height, Color ground,
                                       QWidget* parent)
    : QWidget(parent), surface_(name, width, height, ground)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetListener([this](std::string_view) { update(); });
}

void DrawingBoardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ToImage(surface_.Pixels(), surface_.Width(), surface_.Height()));
}

void DrawingBoardWidget::mousePressEvent(QMouseEvent* event)
{
    QPoint at = event->position().toPoint();
    emit mousePressed(at.x(), at.y(), MouseKeysOf(*event));
}

void DrawingBoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPoint at = event->position().toPoint();
    emit mouseReleased(MouseButtonKey(event->button()), MouseKeysOf(*event), at.x(), at.y());
}

} // namespace quorble
