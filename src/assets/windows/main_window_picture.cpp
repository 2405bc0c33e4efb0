#include "assets/windows/main_window_picture.h"

#include "assets/windows/layout.h"
#include "assets/windows/paint_kit.h"
#include "assets/windows/window_parts.h"

#include <QPainter>

namespace quorble::assets {

namespace {

constexpr qreal TitleBandEdge = 46;
constexpr qreal BottomBarTop = 439;
constexpr int RightColumnCentre = layout::Preview.left() + layout::Preview.width() / 2;

void DrawBluePanel(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), VerticalGradient(40, BottomBarTop, QColor(52, 124, 206),
                                                                  QColor(26, 74, 156)));
    // Faint bubbles drifting up the panel.
    const struct {
        qreal x, y, r;
    } bubbles[] = {{404, 250, 14}, {440, 232, 8}, {506, 262, 18}, {470, 282, 6}, {394, 150, 5}, {530, 160, 9}};
    painter.setPen(QPen(QColor(255, 255, 255, 50), 1.2));
    painter.setBrush(QColor(255, 255, 255, 18));
    for (const auto& b : bubbles)
        painter.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
}

// A raised dark frame; inner is the area it surrounds, margin its width.
void DrawInsetFrame(QPainter& painter, const QRect& inner, int margin, qreal radius)
{
    const QRectF outer = QRectF(inner).adjusted(-margin, -margin, margin, margin);
    QPainterPath frame;
    frame.addRoundedRect(outer, radius, radius);
    DrawSoftShadow(painter, frame, QPointF(1, 3), 3, QColor(0, 10, 40, 150));
    painter.setPen(QPen(QColor(150, 196, 250), 1.5));
    painter.setBrush(VerticalGradient(outer.top(), outer.bottom(), QColor(34, 52, 96), QColor(14, 22, 48)));
    painter.drawPath(frame);
}

// The empty play area pixel for pixel: cells on their checkerboard ground
// and grey grid lines along every cell's left and top edges. The loops run
// one pixel past the area, so a last grey line closes the grid at the right
// and at the bottom, just outside the area.
void DrawBoard(QImage& picture)
{
    const QRect area = layout::PlayArea;
    for (int y = 0; y <= area.height(); ++y) {
        for (int x = 0; x <= area.width(); ++x) {
            const bool onGrid = x % layout::CellSize == 0 || y % layout::CellSize == 0;
            QRgb colour = palette::Grid;
            if (!onGrid) {
                const int cell = (y / layout::CellSize) * layout::BoardSide + x / layout::CellSize + 1;
                colour = cell % 2 == 1 ? palette::CellGround : palette::Black;
            }
            picture.setPixel(area.left() + x, area.top() + y, colour);
        }
    }
}

// The preview box: black slots split by grey lines at the left of each slot
// and along the top, the right and bottom edges closed just outside.
void DrawPreviewBox(QImage& picture)
{
    const QRect box = layout::Preview;
    for (int y = 0; y <= box.height(); ++y) {
        for (int x = 0; x <= box.width(); ++x) {
            const bool line = x % layout::CellSize == 0 || y == 0 || y == box.height();
            picture.setPixel(box.left() + x, box.top() + y, line ? palette::Grid : palette::Black);
        }
    }
}

void DrawRightColumn(QPainter& painter)
{
    const QFont caption = Lettering(Typeface::Playful, 22);
    const QRect preview = layout::Preview;
    DrawCaption(painter, QStringLiteral("Next"), caption, QRectF(preview.left(), preview.top() - 32, preview.width(), 26),
                Qt::AlignCenter, QColor(palette::Gold));
    DrawInsetFrame(painter, preview.adjusted(0, 0, 1, 1), 5, 7);

    const QRect scoreBox = layout::ScoreLabel.adjusted(-6, -5, 6, 5);
    DrawCaption(painter, QStringLiteral("Score"), caption,
                QRectF(scoreBox.left(), scoreBox.top() - 31, scoreBox.width(), 26), Qt::AlignCenter,
                QColor(palette::Gold));
    DrawInsetFrame(painter, scoreBox, 3, 7);
    DrawBlackBox(painter, scoreBox, 4);

    // Three shiny balls between the score and the menu, for cheer.
    DrawGlossyDisc(painter, QPointF(RightColumnCentre - 34, 258), 13, QColor(232, 48, 48));
    DrawGlossyDisc(painter, QPointF(RightColumnCentre, 250), 15, QColor(255, 204, 30));
    DrawGlossyDisc(painter, QPointF(RightColumnCentre + 34, 258), 13, QColor(40, 120, 240));

    // A soft panel behind the three menu buttons.
    const QRectF menu(398, 296, 126, 132);
    QPainterPath menuShape;
    menuShape.addRoundedRect(menu, 12, 12);
    painter.setPen(QPen(QColor(255, 255, 255, 80), 1.2));
    painter.setBrush(VerticalGradient(menu.top(), menu.bottom(), QColor(255, 255, 255, 46), QColor(255, 255, 255, 16)));
    painter.drawPath(menuShape);
}

void DrawBottomBar(QPainter& painter, QSize size)
{
    const QPainterPath bar = WavyBand(size.width(), size.height(), BottomBarTop, 3, 4, false);
    DrawSoftShadow(painter, bar, QPointF(0, -2), 3, QColor(0, 20, 60, 130));
    painter.fillPath(bar, VerticalGradient(BottomBarTop - 3, size.height(), QColor(palette::BandGreenLight),
                                           QColor(palette::BandGreenDark)));
    painter.strokePath(WavyBand(size.width(), size.height(), BottomBarTop + 1, 3, 4, false),
                       QPen(QColor(255, 255, 255, 110), 1.0));

    // The link: two dots and the maker's address.
    const QRect link = layout::LinkPicture;
    const qreal middle = link.top() + link.height() / 2.0;
    DrawGlossyDisc(painter, QPointF(link.left() + 8, middle), 3.5, QColor(255, 214, 40));
    DrawGlossyDisc(painter, QPointF(link.left() + 18, middle), 3.5, QColor(255, 255, 255));
    const QRectF address(link.left() + 25, link.top(), link.width() - 27, link.height());
    DrawCrispText(painter, address, Qt::AlignLeft | Qt::AlignVCenter, WebAddress,
                  FittedTo(Lettering(Typeface::Plain, 13), WebAddress, address.width()), Qt::white,
                  QColor(0, 60, 0, 170));

    // The best record: a caption and the boxes behind the name and score.
    const QRect nameBox = layout::BestNameLabel.adjusted(-4, -5, 2, 6);
    const QRect scoreBox = layout::BestScoreLabel.adjusted(-3, -3, 3, 3);
    DrawCaption(painter, QStringLiteral("Best"), Lettering(Typeface::Playful, 19),
                QRectF(link.right() + 4, nameBox.top(), nameBox.left() - link.right() - 8, nameBox.height()),
                Qt::AlignCenter, QColor(palette::Gold));
    DrawBlackBox(painter, nameBox, 3.5);
    DrawBlackBox(painter, scoreBox, 3.5);
}

} // namespace

QImage MainWindowPicture()
{
    const QSize size = layout::MainWindowSize;
    QImage canvas = NewCanvas(size);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawBluePanel(painter, size);
        DrawInsetFrame(painter, layout::PlayArea.adjusted(0, 0, 1, 1), 6, 9);
        DrawRightColumn(painter);
        DrawBottomBar(painter, size);
        DrawTitleBand(painter, size.width(), TitleBandEdge);
        const qreal titleEnd = DrawGameTitle(painter, QPointF(18, 37), 36);
        DrawCrispText(painter, QRectF(titleEnd + 6, 14, 60, 24), Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("v" QUORBLE_VERSION), Lettering(Typeface::Plain, 12), Qt::white,
                      QColor(0, 60, 0, 170));
        const QRect minimise(layout::MinimiseButton, layout::RoundButtonShown);
        const QRect close(layout::MainCloseButton, layout::RoundButtonShown);
        DrawButtonCloud(painter, minimise.united(close), size.width());
    }
    DrawBoard(canvas);
    DrawPreviewBox(canvas);
    return ToPicture(canvas);
}

} // namespace quorble::assets
