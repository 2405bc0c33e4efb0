#pragma once
#include "platform/surface.h"

#include <QImage>
#include <QWidget>

namespace quorble {

// Shows a drawing board's Surface and reports mouse presses and releases on
// it in board pixels. Each drawing on the surface converts only the area it
// changed into the shown image and repaints only that area.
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
    void showChange(const PixelArea& changed);

    Surface surface_;
    QImage shown_; // the surface's pixels, kept up to date area by area
};

} // namespace quorble
