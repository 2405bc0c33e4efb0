#pragma once
#include "platform/surface.h"

#include <QWidget>

namespace quorble {

// Shows a drawing board's Surface and reports mouse presses and releases on
// it in board pixels. Every drawing on the surface schedules a repaint.
class DrawingBoardWidget final : public QWidget {
    Q_OBJECT
public:
    DrawingBoardWidget(const std::string& name, int width, int height, Color ground, QWidget* parent);

    Surface& surface() { return surface_; }

signals:
    void mousePressed(int x, int y, int keys);
    // `button` is the MouseKeys value of the button released.
    void mouseReleased(int button, int keys, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Surface surface_;
};

} // namespace quorble
