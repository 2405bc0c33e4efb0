#pragma once
#include "platform/platform.h"
#include "platform/qt/qt_conversions.h"

#include <QMargins>
#include <QPixmap>
#include <QWidget>

#include <map>

class QTimer;

namespace quorble {

class DrawingBoardWidget;
class QtPlatform;

// A window made from its design: the background picture fills its client
// area, which has a fixed size, and the controls stand where the design
// puts them. A window without a title bar draws its own thin frame around
// the picture, in the margin its design leaves, so its outer size is the
// design's.
//
// Handlers bound to its events run on the UI thread as the events come;
// timer ticks that fall due while the platform is in a Delay are dropped.
class DesignedWindow final : public QWidget, public Window {
    Q_OBJECT
public:
    // A window with an owner stands over it as a window of its own.
    DesignedWindow(const WindowDesign& design, const PictureLookup& pictures, QtPlatform& platform,
                   QWidget* owner = nullptr);
    ~DesignedWindow() override;

    const std::string& Name() const override { return design_.name; }

    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    int GetClientWidth() const override;
    int GetClientHeight() const override;

    int WindowState() const override;
    void SetWindowState(int state) override;
    void SuspendRedraw() override;
    void ResumeRedraw() override;
    void SetMusic(Bytes midi) override;

    Surface& DrawingBoard(const std::string& control) override;
    std::string Caption(const std::string& control) const override;
    void SetCaption(const std::string& control, std::string_view gbk) override;
    std::string Text(const std::string& control) const override;
    void SetText(const std::string& control, std::string_view gbk) override;
    int Interval(const std::string& timer) const override;
    void SetInterval(const std::string& timer, int ms) override;

    int Left(const std::string& control) const override;
    int Top(const std::string& control) const override;
    int Width(const std::string& control) const override;
    int Height(const std::string& control) const override;
    void SetLeft(const std::string& control, int left) override;
    void SetTop(const std::string& control, int top) override;
    std::optional<FoundControl> FindControlByTag(int tag) const override;

    void OnCreated(Handler handler) override { created_ = std::move(handler); }
    void OnMouseMoved(Handler handler) override { movedOverWindow_ = std::move(handler); }
    void OnClicked(const std::string& control, Handler handler) override;
    void OnMouseMoved(const std::string& control, Handler handler) override;
    void OnMousePressed(const std::string& control, PressHandler handler) override;
    void OnMouseReleased(const std::string& control, BoardReleaseHandler handler) override;
    void OnTick(const std::string& timer, Handler handler) override;

    const WindowDesign& design() const { return design_; }
    void raiseCreated();
    bool isClosed() const { return closed_; }

signals:
    // The window has closed, by CloseWindow or by the user.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One control of the design and what stands for it on the screen.
    struct Control {
        const ControlDesign* design = nullptr;
        QWidget* widget = nullptr; // none for timers and hyperlink boxes
        QTimer* timer = nullptr;
        DrawingBoardWidget* board = nullptr;
        int left = 0, top = 0;
        // The caption or text as the game (or the design) last wrote it, in
        // GBK. Bytes that are not valid GBK show as a replacement character;
        // reading the control back gives these bytes again while it still
        // shows them (a label always does; the player can type over a text).
        std::string gbk;
    };

    void makeControl(const ControlDesign& design, const PictureLookup& pictures);
    QWidget* makeWidget(Control& control, const PictureLookup& pictures);
    void place(const Control& control);
    Control& control(const std::string& name, std::initializer_list<ControlKind> kinds = {});
    const Control& control(const std::string& name, std::initializer_list<ControlKind> kinds = {}) const;
    void setClientSize(int width, int height);
    static std::string ShownAsGbk(const Control& control, const QString& shown);
    void dispatch(Handler handler);

    WindowDesign design_;
    QtPlatform& platform_;
    QPixmap background_;
    QMargins frame_; // our own frame, around the client area
    std::map<std::string, Control> controls_;
    int redrawSuspended_ = 0;
    bool closed_ = false;

    Handler created_;
    Handler movedOverWindow_;
    std::map<std::string, Handler> clicked_;
    std::map<std::string, Handler> movedOver_;
    std::map<std::string, PressHandler> pressed_;
    std::map<std::string, BoardReleaseHandler> released_;
    std::map<std::string, Handler> ticks_;
};

} // namespace quorble
