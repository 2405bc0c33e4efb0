#include "drawing_board_widget.h"

#include "platform/qt/qt_conversions.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorble {

namespace {

// Converts the surface's pixels in `area` into the same place of `image`.
void ConvertArea(const Surface& surface, const PixelArea& area, QImage& image)
{
    const Color* pixels = surface.Pixels().data();
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Color* from = pixels + static_cast<size_t>(y) * surface.Width();
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.x; x < area.x + area.width; ++x)
            to[x] = qRgb(RedOf(from[x]), GreenOf(from[x]), BlueOf(from[x]));
    }
}

} // namespace

DrawingBoardWidget::DrawingBoardWidget(const std::string& name, int width, int height, Color ground,
                                       QWidget* parent)
    : QWidget(parent), surface_(name, width, height, ground),
      shown_(surface_.Width(), surface_.Height(), QImage::Format_RGB32)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ConvertArea(surface_, {0, 0, surface_.Width(), surface_.Height()}, shown_);
    surface_.SetListener([this](const SurfaceChange& change) { showChange(change.changed); });
}

void DrawingBoardWidget::showChange(const PixelArea& changed)
{
    if (changed.Empty())
        return;
    // Converted at once, even while the window's redraw is suspended: the
    // whole repaint on resuming then shows every change.
    ConvertArea(surface_, changed, shown_);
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
