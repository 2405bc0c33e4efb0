/*
 * Builds one game window as a Qt widget from its design. The constructor sizes the client area
 * from the background picture, keeps a drawn frame around it when the window has no title bar,
 * makes a widget or QTimer for each control design into `controls_`, and only then places them.
 * Game calls reach a control through `control()`, which checks its name and kind first. Handlers
 * sit in maps keyed by control name and are looked up when the event fires, so a later binding
 * replaces an earlier one. Labels and edit boxes keep the game's GBK bytes beside the shown text,
 * so text that is not edited comes back byte for byte.
 */
#include "designed_window.h"

#include "platform/design_lookup.h"
#include "platform/gbk.h"
#include "platform/qt/designed_label.h"
#include "platform/qt/drawing_board_widget.h"
#include "platform/qt/image_button.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_platform.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace quorble {

namespace {

using Kind = ControlKind;

// The thin frame a window without a title bar draws around its picture.
const QColor FrameColour(24, 40, 72);
const QColor FrameEdge(120, 140, 180);

Qt::WindowFlags FlagsFor(const WindowDesign& design)
{
    // A frameless window has no system frame; `paintEvent` draws its own thin frame in `frame_`
    // instead.
    if (!design.titleBar)
        return Qt::Window | Qt::FramelessWindowHint;
    // The client area is fixed, so there is nothing to maximise.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

// Returns a copy of the bound handler, or an empty function when none is bound. A handler that
// rebinds its own event while it runs therefore keeps running.
template <typename Function>
Function Bound(const std::map<std::string, Function>& handlers, const std::string& name)
{
    auto bound = handlers.find(name);
    return bound == handlers.end() ? Function() : bound->second;
}

// How many of a caption's bytes are decoded first for its label: more than a
// label's line of narrowed characters.
constexpr std::size_t FirstDecodedBytes = 128;

// GBK and Qt meet through UTF-8: `GbkToUtf8` and `Utf8ToGbk` do the work, and these two only wrap
// QString around it.
QString FromGbk(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }
std::string ToGbk(const QString& text) { return Utf8ToGbk(text.toStdString()); }

} // namespace

DesignedWindow::DesignedWindow(const WindowDesign& design, const PictureLookup& pictures, QtPlatform& platform,
                               QWidget* owner)
    : QWidget(owner, FlagsFor(design)), design_(design), platform_(platform),
      background_(LoadPixmap(pictures, design.background))
{
    setObjectName(QString::fromStdString(design_.name));
    setWindowTitle(QString::fromStdString(design_.title));
    setMouseTracking(true);

    // With a picture, the client area is exactly the picture's size. Without one, it falls back to
    // the design's outer size.
    QSize client = background_.isNull() ? QSize(design_.outerWidth, design_.outerHeight) : background_.size();
    if (!design_.titleBar && !background_.isNull()) {
        int extraWidth = std::max(design_.outerWidth - client.width(), 0);
        int extraHeight = std::max(design_.outerHeight - client.height(), 0);
        // The design's outer size beyond the picture becomes the drawn frame, split as evenly as
        // it can be. For example, an outer width of 400 and a picture 391 wide leave 9 pixels: 4
        // go on the left and 5 on the right.
        frame_ = QMargins(extraWidth / 2, extraHeight / 2, extraWidth - extraWidth / 2, extraHeight - extraHeight / 2);
    }
    setClientSize(client.width(), client.height());
    move(design_.left, design_.top);

    for (const ControlDesign& control : design_.controls)
        makeControl(control, pictures);
    // Placed once all exist, so a control can lie inside one made after it.
    for (auto& [name, control] : controls_)
        place(control);
}

// Both this and `closeEvent` tell the platform that the window has gone.
DesignedWindow::~DesignedWindow() { platform_.windowClosed(*this); }

void DesignedWindow::makeControl(const ControlDesign& design, const PictureLookup& pictures)
{
    Control& control = controls_[design.name];
    control.design = &design;
    control.left = design.left;
    control.top = design.top;
    // A timer has no widget, so `place` later skips it.
    if (design.kind == Kind::Timer) {
        control.timer = new QTimer(this);
        // A coarse timer may fire up to 5 % early; the animations are paced by it.
        control.timer->setTimerType(Qt::PreciseTimer);
        connect(control.timer, &QTimer::timeout, this, [this, name = design.name] {
            // Ticks that come while the platform is inside `Delay` are dropped, not queued.
            if (!platform_.delaying())
                dispatch(Bound(ticks_, name));
        });
        // An interval of 0 or less in the design leaves the timer stopped, and `Interval` then
        // reads 0.
        if (design.interval > 0)
            control.timer->start(design.interval);
        return;
    }
    control.widget = makeWidget(control, pictures);
    // A HyperlinkBox gets no widget, but its entry stays in `controls_` so lookups by name still
    // find it.
    if (!control.widget)
        return;
    control.widget->setObjectName(QString::fromStdString(design.name));
    control.widget->setFixedSize(design.width, design.height);
    // Moves over a control are the control's, never the window's own surface.
    control.widget->setAttribute(Qt::WA_NoMousePropagation);
    control.widget->setVisible(design.visible);
}

QWidget* DesignedWindow::makeWidget(Control& control, const PictureLookup& pictures)
{
    const ControlDesign& design = *control.design;
    const std::string& name = design.name;
    // The handler is looked up at the moment of the press, so `OnMousePressed` may bind it after
    // the widget exists.
    auto reportPress = [this, name](int x, int y, int keys) {
        if (PressHandler handler = Bound(pressed_, name))
            handler(x, y, keys);
    };
    switch (design.kind) {
    case Kind::DrawingBoard: {
        auto* board = new DrawingBoardWidget(name, design.width, design.height, design.boardGround, this);
        // A board's font stays in its design: nothing writes on a board, and
        // fitting the font would load a font face at start-up for nothing.
        connect(board, &DrawingBoardWidget::mousePressed, this, reportPress);
        connect(board, &DrawingBoardWidget::mouseReleased, this, [this, name](int button, int keys, int x, int y) {
            if (BoardReleaseHandler handler = Bound(released_, name))
                handler(button, keys, x, y);
        });
        control.board = board;
        return board;
    }
    case Kind::Label:
    case Kind::TransparentLabel: {
        auto* label = new DesignedLabel(design, this);
        // The label shows the design caption as UTF-8. `gbk` keeps the same caption as GBK bytes,
        // which `Caption` returns unchanged.
        label->setCaption(QString::fromStdString(design.caption));
        control.gbk = Utf8ToGbk(design.caption);
        return label;
    }
    case Kind::EditBox: {
        auto* edit = new QLineEdit(QString::fromStdString(design.caption), this);
        edit->setFont(ToFont(design.font));
        // The design text is a suggestion: typing replaces it at once.
        edit->selectAll();
        // The edit box takes the focus as soon as the window is created.
        edit->setFocus();
        return edit;
    }
    case Kind::ImageButton: {
        auto* button = new ImageButton(LoadPixmap(pictures, design.picture), LoadPixmap(pictures, design.litPicture), this);
        connect(button, &ImageButton::clicked, this, [this, name] { dispatch(Bound(clicked_, name)); });
        connect(button, &ImageButton::mouseMoved, this, [this, name] { dispatch(Bound(movedOver_, name)); });
        return button;
    }
    case Kind::PictureBox: {
        auto* box = new PictureBox(LoadPixmap(pictures, design.picture), this);
        // The pointer picture is optional; a null pixmap leaves the box with the default cursor.
        QPixmap pointer = LoadKeyedPixmap(pictures, design.cursorPicture);
        if (!pointer.isNull())
            box->setCursor(QCursor(pointer, design.cursorHotX, design.cursorHotY));
        connect(box, &PictureBox::mousePressed, this, reportPress);
        return box;
    }
    case Kind::HyperlinkBox:
    case Kind::Timer:
        break;
    }
    // Only HyperlinkBox reaches here, because Timer returns before `makeWidget` is called.
    return nullptr;
}

void DesignedWindow::place(const Control& control)
{
    if (!control.widget)
        return;
    const std::string& parent = control.design->parent;
    // A control whose parent is unnamed, unknown, or has no widget is placed on the window itself,
    // shifted by the drawn frame.
    auto inside = parent.empty() ? controls_.end() : controls_.find(parent);
    if (inside != controls_.end() && inside->second.widget) {
        if (control.widget->parentWidget() != inside->second.widget) {
            // In Qt, changing a widget's parent hides it, so the design's visibility has to be set
            // again afterwards.
            control.widget->setParent(inside->second.widget);
            control.widget->setVisible(control.design->visible);
        }
        // Inside its parent, the control's coordinates count from the parent's corner, with no
        // frame offset.
        control.widget->move(control.left, control.top);
    } else {
        control.widget->move(frame_.left() + control.left, frame_.top() + control.top);
    }
}

DesignedWindow::Control& DesignedWindow::control(const std::string& name, std::initializer_list<ControlKind> kinds)
{
    // The name and kind are checked against the design before the map is read.
    RequireControl(design_, name, kinds);
    return controls_.at(name);
}

const DesignedWindow::Control& DesignedWindow::control(const std::string& name,
                                                       std::initializer_list<ControlKind> kinds) const
{
    RequireControl(design_, name, kinds);
    return controls_.at(name);
}

void DesignedWindow::dispatch(Handler handler)
{
    // An event with no bound handler does nothing.
    if (handler)
        handler();
}

// --- the window's geometry ---

int DesignedWindow::Left() const { return pos().x(); }
int DesignedWindow::Top() const { return pos().y(); }
// `frameGeometry` includes the system frame, so this is the outer size that the game works with.
int DesignedWindow::Width() const { return frameGeometry().width(); }
int DesignedWindow::Height() const { return frameGeometry().height(); }
void DesignedWindow::SetLeft(int left) { move(left, pos().y()); }
void DesignedWindow::SetTop(int top) { move(pos().x(), top); }

void DesignedWindow::SetWidth(int width)
{
    // The system frame is the difference between the outer and inner widths. For example, with an
    // outer width of 410 and an inner width of 400, `SetWidth(500)` fixes the widget at 490. The
    // drawn `frame_` sits inside the widget, so the client area grows by the same 90 pixels.
    int systemFrame = frameGeometry().width() - QWidget::width();
    setFixedSize(width - systemFrame, QWidget::height());
}

void DesignedWindow::SetHeight(int height)
{
    int systemFrame = frameGeometry().height() - QWidget::height();
    setFixedSize(QWidget::width(), height - systemFrame);
}

// The client area leaves out the drawn frame, which is empty for windows with a title bar.
int DesignedWindow::GetClientWidth() const { return QWidget::width() - frame_.left() - frame_.right(); }
int DesignedWindow::GetClientHeight() const { return QWidget::height() - frame_.top() - frame_.bottom(); }

void DesignedWindow::setClientSize(int width, int height)
{
    setFixedSize(width + frame_.left() + frame_.right(), height + frame_.top() + frame_.bottom());
}

int DesignedWindow::WindowState() const
{
    Qt::WindowStates state = windowState();
    // A window that is both minimised and maximised reads as minimised.
    if (state & Qt::WindowMinimized)
        return MinimisedWindow;
    return state & Qt::WindowMaximized ? MaximisedWindow : NormalWindow;
}

void DesignedWindow::SetWindowState(int state)
{
    Qt::WindowState wanted = state == MinimisedWindow   ? Qt::WindowMinimized
                             : state == MaximisedWindow ? Qt::WindowMaximized
                                                        : Qt::WindowNoState;
    // Only the minimised and maximised bits are replaced; any other state bits, such as full
    // screen, stay as they were.
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | wanted);
}

void DesignedWindow::SuspendRedraw()
{
    // Suspensions nest. Two `SuspendRedraw` calls need two `ResumeRedraw` calls before painting
    // comes back.
    if (redrawSuspended_++ == 0)
        setUpdatesEnabled(false);
}

void DesignedWindow::ResumeRedraw()
{
    // A `ResumeRedraw` with nothing suspended is ignored, so the counter never goes below zero.
    if (redrawSuspended_ > 0 && --redrawSuspended_ == 0)
        setUpdatesEnabled(true);
}

void DesignedWindow::SetMusic(Bytes midi) { platform_.playMusicOf(*this, midi); }

// --- controls ---

Surface& DesignedWindow::DrawingBoard(const std::string& name)
{
    return control(name, {Kind::DrawingBoard}).board->surface();
}

std::string DesignedWindow::ShownAsGbk(const Control& control, const QString& shown)
{
    // While the shown text still equals the decoded stored bytes, those exact bytes are returned.
    // Only text that was changed is encoded afresh from what is shown.
    return shown == FromGbk(control.gbk) ? control.gbk : ToGbk(shown);
}

std::string DesignedWindow::Caption(const std::string& name) const
{
    // Only the game writes a label, so it always shows these bytes.
    return control(name, {Kind::Label, Kind::TransparentLabel}).gbk;
}

void DesignedWindow::SetCaption(const std::string& name, std::string_view gbk)
{
    Control& label = control(name, {Kind::Label, Kind::TransparentLabel});
    label.gbk = gbk;
    auto* shown = static_cast<DesignedLabel*>(label.widget);
    // Only the beginning of a long caption can show, so only that much is
    // decoded: beginnings twice as long each time, until what the label
    // shows ends before the beginning does. A beginning that ends inside a
    // character ends in a replacement character, which then never shows.
    for (std::size_t bytes = FirstDecodedBytes;; bytes *= 2) {
        shown->setCaption(FromGbk(gbk.substr(0, bytes)));
        if (bytes >= gbk.size() || !shown->reachesTheEnd())
            return;
    }
}

std::string DesignedWindow::Text(const std::string& name) const
{
    const Control& box = control(name, {Kind::EditBox});
    return ShownAsGbk(box, static_cast<QLineEdit*>(box.widget)->text());
}

void DesignedWindow::SetText(const std::string& name, std::string_view gbk)
{
    Control& box = control(name, {Kind::EditBox});
    // Stored so that `Text` returns these same bytes until the player edits the box.
    box.gbk = gbk;
    static_cast<QLineEdit*>(box.widget)->setText(FromGbk(gbk));
}

int DesignedWindow::Interval(const std::string& timer) const
{
    const QTimer* clock = control(timer, {Kind::Timer}).timer;
    // A stopped timer reads 0, whatever interval it last had.
    return clock->isActive() ? clock->interval() : 0;
}

void DesignedWindow::SetInterval(const std::string& timer, int ms)
{
    QTimer* clock = control(timer, {Kind::Timer}).timer;
    // `start` begins a fresh period even on a running timer. Zero or a negative value stops it.
    if (ms > 0)
        clock->start(ms);
    else
        clock->stop();
}

int DesignedWindow::Left(const std::string& name) const { return control(name).left; }
int DesignedWindow::Top(const std::string& name) const { return control(name).top; }
// Sizes come from the design, because only the position of a control can be changed.
int DesignedWindow::Width(const std::string& name) const { return control(name).design->width; }
int DesignedWindow::Height(const std::string& name) const { return control(name).design->height; }

void DesignedWindow::SetLeft(const std::string& name, int left)
{
    Control& moved = control(name);
    moved.left = left;
    // The control moves at once, inside its parent if it has one.
    place(moved);
}

void DesignedWindow::SetTop(const std::string& name, int top)
{
    Control& moved = control(name);
    moved.top = top;
    place(moved);
}

std::optional<FoundControl> DesignedWindow::FindControlByTag(int tag) const
{
    return quorble::FindControlByTag(design_, tag);
}

// --- events ---

void DesignedWindow::OnClicked(const std::string& name, Handler handler)
{
    // This call only checks the name and kind; a wrong one stops the program before the handler is
    // stored.
    control(name, {Kind::ImageButton});
    clicked_[name] = std::move(handler);
}

void DesignedWindow::OnMouseMoved(const std::string& name, Handler handler)
{
    control(name, {Kind::ImageButton});
    movedOver_[name] = std::move(handler);
}

void DesignedWindow::OnMousePressed(const std::string& name, PressHandler handler)
{
    control(name, {Kind::DrawingBoard, Kind::PictureBox});
    pressed_[name] = std::move(handler);
}

void DesignedWindow::OnMouseReleased(const std::string& name, BoardReleaseHandler handler)
{
    control(name, {Kind::DrawingBoard});
    released_[name] = std::move(handler);
}

void DesignedWindow::OnTick(const std::string& timer, Handler handler)
{
    control(timer, {Kind::Timer});
    ticks_[timer] = std::move(handler);
}

void DesignedWindow::raiseCreated() { dispatch(created_); }

void DesignedWindow::paintEvent(QPaintEvent*)
{
    // The platform is told of every repaint before the window is drawn.
    platform_.windowPainted();
    QPainter painter(this);
    // `frame_` is non-zero only for a frameless window with a picture. The whole widget is filled
    // first, then the picture covers the middle.
    if (!frame_.isNull()) {
        painter.fillRect(rect(), FrameColour);
        painter.setPen(FrameEdge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Without a picture, the client area inside the frame is painted black.
    if (background_.isNull())
        painter.fillRect(rect() - frame_, Qt::black);
    else
        painter.drawPixmap(frame_.left(), frame_.top(), background_);
}

void DesignedWindow::mouseMoveEvent(QMouseEvent*) { dispatch(movedOverWindow_); }

void DesignedWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A second close event is still accepted, but the platform is told and `closed` is emitted
    // only once.
    if (closed_)
        return;
    closed_ = true;
    platform_.windowClosed(*this);
    emit closed();
}

} // namespace quorble
