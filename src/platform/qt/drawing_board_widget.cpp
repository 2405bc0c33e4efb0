/*
 * Shows a drawing board's surface on screen and turns mouse presses and releases on it into
 * signals in board pixels. The constructor converts the whole surface into shown_ once, then
 * listens to the surface so that each later change converts and repaints only its own area;
 * paintEvent copies just the exposed rectangles from shown_.
 */
#include "drawing_board_widget.h"

#include "platform/qt/qt_conversions.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorble {

DrawingBoardWidget::DrawingBoardWidget(const std::string& name, int width, int height, Color ground,
                                       QWidget* parent)
    : QWidget(parent), surface_(name, width, height, ground),
      shown_(ToImage(surface_.Pixels(), surface_.Width(), surface_.Height()))
{
    setFixedSize(width, height);
    // Opaque painting holds because every exposed rectangle is drawn from shown_, which matches
    // the widget's fixed size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetListener([this](const SurfaceChange& change) { showChange(change.changed); });
}

void DrawingBoardWidget::showChange(const PixelArea& changed)
{
    if (changed.Empty())
        return;
    // Converted at once, even while the window's redraw is suspended: the
    // whole repaint on resuming then shows every change.
    ConvertArea(surface_.Pixels(), surface_.Width(), changed, shown_);
    update(changed.x, changed.y, changed.width, changed.height);
}

void DrawingBoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area.topLeft(), shown_, area);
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
