#pragma once
#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace quorble {

// A picture with its own mouse pointer that reports mouse presses in its
// own pixels.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(QPixmap picture, QWidget* parent);

signals:
    void mousePressed(int x, int y, int keys);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace quorble
