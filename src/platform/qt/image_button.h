#pragma once
#include <QAbstractButton>
#include <QPixmap>

namespace quorble {

// A button drawn as a picture that lights up (shows its second picture)
// while the pointer is over it. Besides clicked() it reports every pointer
// move over it.
class ImageButton final : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(QPixmap normal, QPixmap lit, QWidget* parent);

    bool isLit() const { return underMouse(); }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap normal_;
    QPixmap lit_;
};

} // namespace quorble
