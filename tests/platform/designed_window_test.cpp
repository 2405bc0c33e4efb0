#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/qt/designed_label.h"
#include "platform/qt/designed_window.h"
#include "platform/qt/drawing_board_widget.h"
#include "platform/qt/qt_platform.h"
#include "markup_captions.h"
#include "qt_test_windows.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quorble {
namespace {

using namespace test;

class DesignedWindowTest : public ::testing::Test {
protected:
    Window& Open(const BindWindow& bind = {})
    {
        Window& window = platform_.LoadStartWindow(TestMainWindow(), bind);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(window)));
        return window;
    }
    // Real pointer input, through the window system's path (enter and leave included).
    static void MoveTo(Window& window, QPoint client)
    {
        QTest::mouseMove(WidgetOf(window)->windowHandle(), client);
    }
    static void ClickAt(Window& window, QPoint client)
    {
        QTest::mouseClick(WidgetOf(window)->windowHandle(), Qt::LeftButton, {}, client);
    }

    TestPictures pictures_;
    QtPlatform platform_{pictures_.lookup(), GetProgramDir()};
};

TEST_F(DesignedWindowTest, BuildsClientAreaAndControlsFromTheDesign)
{
    Window& main = Open();
    EXPECT_EQ(main.GetClientWidth(), 200);
    EXPECT_EQ(main.GetClientHeight(), 150);
    EXPECT_EQ(ShownAt(WidgetOf(main), 199, 149), MainGround);
    EXPECT_EQ(ControlWidget(main, "画板")->geometry(), QRect(10, 20, 50, 40));
    EXPECT_EQ(ControlWidget(main, "按钮")->geometry(), QRect(120, 10, 20, 10));

    main.SetLeft("标签分数", 30);
    main.SetTop("标签分数", 110);
    EXPECT_EQ(ControlWidget(main, "标签分数")->pos(), QPoint(30, 110));
    EXPECT_EQ(main.Left("标签分数"), 30);
    EXPECT_EQ(main.Width("标签分数"), 105);

    // The start-up rule: the outer size less the client size is the frame.
    main.SetHeight(main.Height() - main.GetClientHeight() + 120);
    main.SetWidth(main.Width() - main.GetClientWidth() + 180);
    EXPECT_EQ(main.GetClientHeight(), 120);
    EXPECT_EQ(main.GetClientWidth(), 180);

    // The link picture's own pointer: magenta is see-through, the hot spot as designed.
    QCursor pointer = ControlWidget(main, "图片框链接")->cursor();
    EXPECT_EQ(pointer.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(pointer.pixmap().toImage().pixelColor(20, 3).alpha(), 0);
    EXPECT_EQ(pointer.pixmap().toImage().pixelColor(3, 20), QColor(0, 0, 0));

    ASSERT_TRUE(main.FindControlByTag(21));
    EXPECT_EQ(main.FindControlByTag(21)->name, "标签高分名");
    EXPECT_EQ(main.FindControlByTag(22)->kind, ControlKind::Label);
    EXPECT_FALSE(main.FindControlByTag(3));
}

TEST_F(DesignedWindowTest, WindowWithoutTitleBarFramesItsPictureWithinTheDesignSize)
{
    DesignedWindow side(TestSideWindow(), pictures_.lookup(), platform_);
    side.SetLeft(207);
    side.SetTop(218);
    side.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&side));
    EXPECT_EQ(side.Width(), 106);
    EXPECT_EQ(side.Height(), 64);
    EXPECT_EQ(side.Left(), 207);
    EXPECT_EQ(side.Top(), 218);
    EXPECT_EQ(side.GetClientWidth(), 100);
    EXPECT_EQ(side.GetClientHeight(), 60);
    // The picture starts inside the frame, and the controls with it.
    EXPECT_EQ(ShownAt(&side, 3, 2), SideGround);
    EXPECT_NE(ShownAt(&side, 2, 1), SideGround);
    EXPECT_EQ(ControlWidget(side, "图形按钮关闭")->pos(), QPoint(73, 7));
    EXPECT_EQ(side.Left("图形按钮关闭"), 70);
}

TEST_F(DesignedWindowTest, CaptionsAndTextsCrossAsGbk)
{
    Window& main = Open();
    const std::string nameGbk = "Velmora\xC6\xB7\xC5\xC6"; // Velmora品牌
    main.SetCaption("标签高分名", nameGbk);
    EXPECT_EQ(static_cast<QLabel*>(ControlWidget(main, "标签高分名"))->text(), QString::fromUtf8("Velmora品牌"));
    EXPECT_EQ(main.Caption("标签高分名"), nameGbk);

    static_cast<QLineEdit*>(ControlWidget(main, "编辑框"))->setText(QString::fromUtf8("张三 "));
    EXPECT_EQ(main.Text("编辑框"), "\xD5\xC5\xC8\xFD ");

    // Bytes that are not GBK show as a replacement character but read back
    // unchanged, until the player types over them.
    const std::string broken = "A\xFF\x80Z";
    main.SetCaption("标签高分名", broken);
    EXPECT_EQ(main.Caption("标签高分名"), broken);
    main.SetText("编辑框", broken);
    EXPECT_EQ(main.Text("编辑框"), broken);
    static_cast<QLineEdit*>(ControlWidget(main, "编辑框"))->setText(QString::fromUtf8("B"));
    EXPECT_EQ(main.Text("编辑框"), "B");
}

// A caption is data: markup in a name shows as its characters (no bold, no
// red, no picture read from a file), and a name without markup draws as it
// always did.
TEST_F(DesignedWindowTest, CaptionsShowTheirCharactersNeverMarkup)
{
    Window& main = Open();
    auto* label = static_cast<QLabel*>(ControlWidget(main, "标签高分名"));
    const MarkupCaptions markup;
    const OpenWatch pictureOpens(markup.picture());
    for (const MarkupCaption& c : markup.all()) {
        SCOPED_TRACE(c.description);
        const QString text = QString::fromStdString(c.text);
        main.SetCaption("标签高分名", Utf8ToGbk(c.text));
        const QImage shown = label->grab().toImage();
        EXPECT_TRUE(shown == DrawnAsCharacters(*label, text)) << "not drawn as its characters";
        EXPECT_EQ(RedPixels(shown), 0);
    }
    EXPECT_FALSE(pictureOpens.opened()) << "the label read the picture that a caption named";

    for (const char* name : {"Pellox", "Velmora品牌", "Ann & Bo <3"}) {
        SCOPED_TRACE(name);
        main.SetCaption("标签高分名", Utf8ToGbk(name));
        EXPECT_TRUE(label->grab().toImage() == DrawnAsGuessed(*label, QString::fromUtf8(name))) << "drawn differently";
    }
}

// The notice carries file paths and the system's messages: text, never markup.
TEST_F(DesignedWindowTest, NoticeShowsItsTextAsCharacters)
{
    Window& main = Open();
    const std::string text = "The hall of fame could not be saved (<font color=red size=7>/tmp/a&amp;b</font>).";
    QString shownText;
    QImage shown;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text().contains("hall of fame")) {
                shownText = label->text();
                shown = label->grab().toImage();
            }
        box->close();
    });
    platform_.ShowNotice(main, text);
    EXPECT_EQ(shownText.toStdString(), text);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(RedPixels(shown), 0);
}

TEST_F(DesignedWindowTest, ImageButtonLightsWhileHoveredAndRaisesItsEvents)
{
    std::vector<std::string> events;
    Window& main = Open([&](Window& w) {
        w.OnMouseMoved([&] { events.push_back("window"); });
        w.OnMouseMoved("按钮", [&] { events.push_back("button moved"); });
        w.OnClicked("按钮", [&] { events.push_back("clicked"); });
    });
    QWidget* button = ControlWidget(main, "按钮");

    MoveTo(main, {100, 60});
    EXPECT_EQ(ShownAt(button, 5, 5), ButtonNormal);
    MoveTo(main, {125, 15});
    EXPECT_EQ(ShownAt(button, 5, 5), ButtonLit);
    ClickAt(main, {125, 15});
    // Over a control without a move binding neither the window nor a button hears it.
    MoveTo(main, {20, 105});
    MoveTo(main, {100, 65});
    EXPECT_EQ(ShownAt(button, 5, 5), ButtonNormal);

    EXPECT_EQ(events, (std::vector<std::string>{"window", "button moved", "clicked", "window"}));
}

TEST_F(DesignedWindowTest, BoardShowsItsSurfaceAndReportsPressesInBoardPixels)
{
    std::vector<int> pressed;
    Window& main = Open([&](Window& w) {
        w.OnMousePressed("画板", [&](int x, int y, int keys) { pressed = {x, y, keys}; });
    });
    Surface& board = main.DrawingBoard("画板");
    board.SetPenColor(MakeColor(96, 96, 96));
    board.SetFillColor(MakeColor(33, 32, 33));
    board.DrawRectangle(1, 1, 40, 40);

    QWidget* shown = ControlWidget(main, "画板");
    EXPECT_EQ(ShownAt(shown, 0, 0), 0u);
    EXPECT_EQ(ShownAt(shown, 1, 1), MakeColor(96, 96, 96));
    EXPECT_EQ(ShownAt(shown, 20, 20), MakeColor(33, 32, 33));
    EXPECT_EQ(ShownAt(shown, 40, 40), 0u);

    ClickAt(main, {10 + 5, 20 + 7});
    EXPECT_EQ(pressed, (std::vector<int>{5, 7, LeftButtonKey}));
}

TEST_F(DesignedWindowTest, BoardReportsReleasedButtonsWithTheKeysLeftAndBoardPixels)
{
    std::vector<std::vector<int>> events;
    Window& main = Open([&](Window& w) {
        w.OnMousePressed("画板", [&](int x, int y, int keys) { events.push_back({x, y, keys}); });
        w.OnMouseReleased("画板", [&](int button, int keys, int x, int y) { events.push_back({button, keys, x, y}); });
    });
    QTest::mouseClick(WidgetOf(main)->windowHandle(), Qt::RightButton, Qt::ShiftModifier, QPoint(10 + 5, 20 + 7));
    EXPECT_EQ(events, (std::vector<std::vector<int>>{{5, 7, RightButtonKey + ShiftKey}, {RightButtonKey, ShiftKey, 5, 7}}));
}

// Counts the paint events a widget receives and gathers what they paint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    // What the widget paints once every pending repaint is done.
    QRegion PaintedNext()
    {
        painted = {};
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return painted;
    }
};

// The interior of the cell whose top-left grid corner is (x, y).
QRegion CellInterior(int x, int y) { return QRegion(x + 1, y + 1, 39, 39); }

struct BoardDrawingCase {
    const char* what;
    std::function<void(Surface& playArea, Surface& scratch)> draw;
    QRegion repainted;
};

class BoardRepaint : public ::testing::TestWithParam<BoardDrawingCase> {
protected:
    TestPictures pictures_;
    QtPlatform platform_{pictures_.lookup(), GetProgramDir()}; // the application the widget needs
};

TEST_P(BoardRepaint, RepaintsOnlyThePixelsADrawingChanged)
{
    const BoardDrawingCase& c = GetParam();
    DrawingBoardWidget board("画板游戏区", 360, 360, 0, nullptr);
    Surface scratch("画板动画缓冲", 39, 39, MakeColor(255, 0, 0));
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    PaintCounter counter;
    board.installEventFilter(&counter);
    counter.PaintedNext();

    board.surface().SetFillColor(MakeColor(33, 32, 33));
    board.surface().SetPenColor(MakeColor(33, 32, 33));
    c.draw(board.surface(), scratch);
    EXPECT_EQ(counter.PaintedNext(), c.repainted);

    // What shows is the whole surface, the changed area included.
    QImage shown = board.grab().toImage();
    for (int y = 0; y < 360; y += 7)
        for (int x = 0; x < 360; x += 7) {
            Color c = board.surface().Pixel(x, y);
            ASSERT_EQ(shown.pixelColor(x, y), QColor(RedOf(c), GreenOf(c), BlueOf(c))) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    DrawingBoard, BoardRepaint,
    ::testing::Values(
        // One step of a moving ball: the cell it leaves is emptied, the
        // ball composed on the scratch board lands in the next cell.
        BoardDrawingCase{"move_step_right",
                         [](Surface& b, Surface& s) {
                             b.DrawRectangle(41, 41, 80, 80);
                             s.CopyArea(0, 0, 40, 40, b, 81, 41);
                         },
                         CellInterior(40, 40) + CellInterior(80, 40)},
        BoardDrawingCase{"move_step_down",
                         [](Surface& b, Surface& s) {
                             b.DrawRectangle(321, 281, 360, 320);
                             s.CopyArea(0, 0, 40, 40, b, 321, 321);
                         },
                         CellInterior(320, 280) + CellInterior(320, 320)},
        BoardDrawingCase{"grid_line", [](Surface& b, Surface&) { b.DrawLine(0, 120, 360, 120); },
                         QRegion(0, 120, 360, 1)},
        BoardDrawingCase{"nothing_on_the_board",
                         [](Surface& b, Surface& s) {
                             b.DrawRectangle(-50, -50, 0, 0);
                             s.CopyArea(0, 0, 40, 40, b, 360, 0);
                         },
                         QRegion()}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DesignedWindowTest, DelayShowsWhatWasDrawnAndHoldsTimerTicks)
{
    int ticks = 0;
    Window& main = Open([&](Window& w) { w.OnTick("时钟", [&] { ++ticks; }); });
    PaintCounter counter;
    ControlWidget(main, "画板")->installEventFilter(&counter);

    main.SetInterval("时钟", 1);
    EXPECT_EQ(main.Interval("时钟"), 1);
    // Ticks come at the interval asked for, not up to 5 % early.
    EXPECT_EQ(WidgetOf(main)->findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
    main.DrawingBoard("画板").DrawRectangle(0, 0, 10, 10);
    platform_.Delay(30);
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(ticks, 0);

    // Outside a delay the timer ticks again, until its interval is 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
    main.SetInterval("时钟", 0);
    EXPECT_EQ(main.Interval("时钟"), 0);
}

TEST_F(DesignedWindowTest, ResumedRedrawRepaintsTheWholeBoard)
{
    Window& main = Open();
    QWidget* shown = ControlWidget(main, "画板");
    PaintCounter counter;
    shown->installEventFilter(&counter);
    counter.PaintedNext();

    main.SuspendRedraw();
    Surface& board = main.DrawingBoard("画板");
    board.SetFillColor(MakeColor(33, 32, 33));
    board.DrawRectangle(1, 1, 40, 40);
    EXPECT_TRUE(counter.PaintedNext().isEmpty());
    main.ResumeRedraw();
    EXPECT_EQ(counter.PaintedNext(), QRegion(0, 0, 50, 40));
    EXPECT_EQ(ShownAt(shown, 20, 20), MakeColor(33, 32, 33));
}

// Stands in for the system browser.
class Browser : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(DesignedWindowTest, HyperlinkOpensOnlyWebAddresses)
{
    Window& main = Open();
    Browser browser;
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
    platform_.OpenHyperlink(main, "超级链接框");
    platform_.OpenHyperlink(main, "本地链接框");
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(browser.opened, (std::vector<QUrl>{QUrl("https://www.quorble.example/")}));
}

TEST_F(DesignedWindowTest, FontsFallBackToInstalledFamiliesAndCaptionsFit)
{
    EXPECT_EQ(QFontInfo(ToFont({{"宋体"}, 14, 700})).family(), "WenQuanYi Micro Hei");
    EXPECT_EQ(QFontInfo(ToFont({{"MS Serif"}, 21, 700})).family(), "DejaVu Serif");

    Window& main = Open();
    main.SetCaption("标签分数", "1 2 3 4 5 6 7");
    auto* score = static_cast<QLabel*>(ControlWidget(main, "标签分数"));
    // The character cell, ascent plus descent, is the design's 21 pixels.
    EXPECT_LE(QFontMetrics(score->font()).height(), 21);
    EXPECT_GE(QFontMetrics(score->font()).height(), 19);
    EXPECT_EQ(score->font().weight(), QFont::Bold);
    EXPECT_LE(QFontMetrics(score->font()).horizontalAdvance(score->text()), score->width());
}

// Bytes from a fixed seed, none of them one of `except`.
std::string RandomBytes(std::size_t size, std::string_view except)
{
    std::mt19937 random(size);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes;
    while (bytes.size() < size) {
        const char b = static_cast<char>(byte(random));
        if (except.find(b) == std::string_view::npos)
            bytes += b;
    }
    return bytes;
}

// A caption in GBK and how much of it a plain label must be given to look
// the same (the whole, or for a very long one a beginning that runs well
// past the label's edge).
struct LongCaption {
    const char* description;
    std::string gbk;
    std::size_t drawnBytes;
};

class LongCaptionTest : public DesignedWindowTest, public ::testing::WithParamInterface<LongCaption> {};

// A name label lays out only what can show of a caption of any length, yet
// looks just as if it showed the whole caption (narrowed as far as it goes,
// cut by the edge), and gives every byte back.
TEST_P(LongCaptionTest, LooksAsTheWholeCaptionAndReadsBackEveryByte)
{
    Window& main = Open();
    auto* label = static_cast<QLabel*>(ControlWidget(main, "标签高分名"));
    const LongCaption& c = GetParam();
    main.SetCaption("标签高分名", c.gbk);
    EXPECT_TRUE(main.Caption("标签高分名") == c.gbk) << "the caption came back changed";
    EXPECT_LT(label->text().size(), 100);

    const QImage shown = label->grab().toImage();
    EXPECT_EQ(shown, DrawnAsGuessed(*label, QString::fromStdString(GbkToUtf8(c.gbk.substr(0, c.drawnBytes)))));
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            lit += shown.pixelColor(x, y) != Qt::black;
    EXPECT_GT(lit, 100);
}

const std::string TabbedName = "Name with\ttab and more text going on and on and on and on and on and on";

INSTANTIATE_TEST_SUITE_P(
    Names, LongCaptionTest,
    ::testing::Values(LongCaption{"tabs, drawn to tab stops", TabbedName, TabbedName.size()},
                      LongCaption{"10 KB of random bytes in one line", RandomBytes(10 * 1024, "\r\n"), 10 * 1024},
                      LongCaption{"1 MB of random bytes with line breaks", RandomBytes(1024 * 1024, ""), 400}),
    [](const ::testing::TestParamInfo<LongCaption>& info) { return TestName(info.param.description); });

} // namespace
} // namespace quorble

#include "designed_window_test.moc"
