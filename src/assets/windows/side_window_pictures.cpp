/*
 * Paints the hall-of-fame, name-entry, game-over, quit-confirm and instructions backgrounds.
 * SideWindowPicture builds each one the same way: SideWindowFrame paints the shared blue body,
 * flame ornament, meadow band, title band and close-button cloud, then a window's own content
 * function draws its text and shapes over it, and the canvas is flattened. The public functions
 * only pair a size from the layout with a content function. SideWindowButtonGround gives the plain
 * body blue that the OK and cancel buttons are drawn on.
 */
#include "assets/windows/side_window_pictures.h"

#include "assets/windows/layout.h"
#include "assets/windows/paint_kit.h"
#include "assets/windows/window_parts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace quorble::assets {

namespace {

// Lower edge of the title band drawn across the top of each side window.
constexpr qreal TopBandEdge = 42;
// Height of the meadow band at the bottom; content functions place their footer text inside it.
constexpr qreal BottomBandHeight = 40;

// The frame every side window shares, painted on a fresh canvas; each
// window then adds its own text.
QImage SideWindowFrame(QSize size)
{
    // The canvas starts filled with the body blue, so the flat middle needs no further painting.
    QImage canvas = NewCanvas(size, QColor(palette::BodyBlue));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    DrawFlameOrnament(painter, QRectF(w - 130, TopBandEdge, 130, 92));
    DrawSparkle(painter, QPointF(w - 22, TopBandEdge + 22), 5, QColor(255, 255, 255, 150));
    DrawSparkle(painter, QPointF(w - 88, TopBandEdge + 58), 3.5, QColor(255, 255, 255, 120));

    // Bottom band: sunny yellow at the left fading into grass green, with a
    // darker hill rising behind it at the right.
    QPainterPath hill;
    // Drawn before the band so that the band covers its lower part: for a width of 325 the hill is
    // centred at x 299 with a half-width of 117, and its top stands 8 pixels above the band's
    // edge.
    hill.addEllipse(QPointF(w * 0.92, h - BottomBandHeight + 48), w * 0.36, 56);
    painter.fillPath(hill, VerticalGradient(h - BottomBandHeight - 10, h, QColor(52, 150, 50), QColor(30, 110, 40)));
    const QPainterPath band = WavyBand(w, h, h - BottomBandHeight, 3, 2, false);
    QLinearGradient meadow(0, 0, w, 0);
    meadow.setColorAt(0, QColor(255, 232, 96));
    meadow.setColorAt(0.45, QColor(190, 222, 70));
    meadow.setColorAt(1, QColor(64, 164, 52));
    painter.fillPath(band, meadow);
    // A second fill lays a light-to-dark tint over the left-to-right colours.
    painter.fillPath(band, VerticalGradient(h - BottomBandHeight, h, QColor(255, 255, 255, 60), QColor(0, 60, 0, 40)));
    // The dark line runs half a pixel above the band's edge, along its top.
    painter.strokePath(WavyBand(w, h, h - BottomBandHeight - 0.5, 3, 2, false), QPen(QColor(20, 60, 120), 1.0));

    DrawTitleBand(painter, size.width(), TopBandEdge);
    DrawGameTitle(painter, QPointF(12, 30), 27);
    const QRect closeHigh(layout::SideCloseHigh, layout::RoundButtonShown);
    const QRect closeLow(layout::SideCloseLow, layout::RoundButtonShown);
    // Both close positions are united, (294, 5) and (294, 6) giving 294, 5, 25 by 26, so either
    // button sits fully on the cloud.
    DrawButtonCloud(painter, closeHigh.united(closeLow), size.width());

    // Without antialiasing the one-pixel border falls on whole pixels; the size minus one puts it
    // on the outermost row and column.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(12, 34, 80));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return canvas;
}

// A side window's picture: the shared frame with the window's own content
// painted over it.
QImage SideWindowPicture(QSize size, const std::function<void(QPainter&, QSize)>& drawContent)
{
    QImage canvas = SideWindowFrame(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    drawContent(painter, size);
    // Painting is ended before the canvas is converted, so the conversion sees every stroke.
    painter.end();
    return ToPicture(canvas);
}

// A line of white text on the blue, centred across the window.
void DrawTextLine(QPainter& painter, QSize size, qreal top, const QString& text, const QFont& font)
{
    // Ten pixels of margin on each side; the extra two pixels of height leave room for the
    // one-pixel shadow.
    const QRectF line(10, top, size.width() - 20, QFontMetricsF(font).height() + 2);
    DrawCrispText(painter, line, Qt::AlignCenter, text, FittedTo(font, text, line.width()), Qt::white,
                  QColor(0, 0, 40, 160));
}

// Places 1 to 10: a numbered disc and the black boxes behind the name and
// score labels, a little larger than the labels.
void DrawHallOfFameRows(QPainter& painter)
{
    for (int place = 1; place <= layout::HallOfFamePlaces; ++place) {
        const QRect name = layout::HallOfFameNameLabel(place);
        const QRect score = layout::HallOfFameScoreLabel(place);
        // Both boxes take their height from the score label, which is the taller: for place 1 the
        // score spans 94 to 112, the box 92 to 114, and the name label's 96 to 109 falls inside
        // it.
        const int top = score.top() - 2;
        const int bottom = score.bottom() + 2;
        // The rows stand close together: a small corner radius keeps the
        // rims clear of the labels.
        DrawBlackBox(painter, QRect(QPoint(name.left() - 4, top), QPoint(name.right() + 2, bottom)), 2);
        DrawBlackBox(painter, QRect(QPoint(score.left() - 2, top), QPoint(score.right() + 4, bottom)), 2);
        // Pixel rows 92 to 114 centre at (92 + 114 + 1) / 2 = 103.5, so the disc lines up with the
        // boxes.
        DrawNumberedDisc(painter, QPointF(36, (top + bottom + 1) / 2.0), 10, place, QColor(64, 190, 60));
    }
}

void DrawHallOfFame(QPainter& painter, QSize size)
{
    const QFont head = Lettering(Typeface::Playful, 16);
    const QColor gold(palette::Gold);
    const int headTop = 62;
    // The three headings stand over the columns: Name spans 57 to 203 around the name labels at 61
    // to 200, and Score spans 205 to 316 around the score labels.
    DrawCaption(painter, QStringLiteral("No."), head, QRectF(16, headTop, 40, 20), Qt::AlignCenter, gold);
    DrawCaption(painter, QStringLiteral("Name"), head, QRectF(57, headTop, 146, 20), Qt::AlignCenter, gold);
    DrawCaption(painter, QStringLiteral("Score"), head, QRectF(205, headTop, 111, 20), Qt::AlignCenter, gold);
    DrawHallOfFameRows(painter);

    // For a height of 402 the band starts at 362.
    const qreal bandTop = size.height() - BottomBandHeight;
    DrawCrispText(painter, QRectF(12, bandTop + 8, 150, BottomBandHeight - 8), Qt::AlignLeft | Qt::AlignVCenter,
                  WebAddress, Lettering(Typeface::Plain, 11), QColor(30, 70, 20), QColor(255, 255, 255, 120));
    // Right-aligned, from x 150 to 12 pixels short of the right edge, leaving the address on the
    // left clear.
    DrawCaption(painter, QStringLiteral("Hall of Fame"), Lettering(Typeface::Playful, 27),
                QRectF(150, bandTop + 3, size.width() - 162, BottomBandHeight - 8), Qt::AlignRight | Qt::AlignVCenter,
                gold);
}

void DrawNameEntry(QPainter& painter, QSize size)
{
    DrawCaption(painter, QStringLiteral("Congratulations!"), Lettering(Typeface::Playful, 28),
                QRectF(0, 62, size.width(), 34), Qt::AlignCenter);
    DrawSparkle(painter, QPointF(40, 70), 6, QColor(palette::Gold));
    DrawSparkle(painter, QPointF(288, 88), 5, QColor(palette::Gold));
    const QFont line = Lettering(Typeface::Plain, 13);
    DrawTextLine(painter, size, 106, QStringLiteral("Your score has made it into the ranking list."), line);
    DrawTextLine(painter, size, 134, QStringLiteral("Please sign your name:"), line);

    // A sunken white field around the edit box.
    const QRectF field = QRectF(layout::NameEntryEdit).adjusted(-3, -3, 3, 3);
    QPainterPath fieldShape;
    fieldShape.addRoundedRect(field, 5, 5);
    DrawSoftShadow(painter, fieldShape, QPointF(0, 1), 1, QColor(0, 0, 40, 120));
    painter.setPen(QPen(QColor(palette::Ink), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(fieldShape);
}

void DrawGameOver(QPainter& painter, QSize size)
{
    DrawCaption(painter, QStringLiteral("Keep trying!"), Lettering(Typeface::Playful, 30),
                QRectF(0, 66, size.width(), 36), Qt::AlignCenter);
    DrawTextLine(painter, size, 110, QStringLiteral("Better luck next time."), Lettering(Typeface::Plain, 14));
}

void DrawQuitConfirm(QPainter& painter, QSize size)
{
    const QString question = QStringLiteral("Do you really want to quit the game?");
    // The question is shrunk to fit 15 pixels inside each side of the window.
    DrawCaption(painter, question, FittedTo(Lettering(Typeface::Playful, 20), question, size.width() - 30),
                QRectF(0, 80, size.width(), 30), Qt::AlignCenter);
}

void DrawInstructions(QPainter& painter, QSize size)
{
    DrawCaption(painter, QStringLiteral("How to play"), Lettering(Typeface::Playful, 28),
                QRectF(16, 52, size.width() - 32, 36), Qt::AlignLeft | Qt::AlignVCenter, QColor(palette::Gold));

    const QString rules[] = {
        QStringLiteral("Click a ball with the left mouse button, then click an empty cell: the ball moves there."),
        QStringLiteral("Five or more balls of one colour in a straight or diagonal line are removed."),
        QStringLiteral("The glowing white ball is the magic ball: it stands in for a ball of any colour."),
        QStringLiteral("Five balls removed at once score ten points, and each further ball five more."),
    };
    const QFont text = Lettering(Typeface::Plain, 13, false);
    const int textLeft = 52;
    // For a width of 325 the text column is 259 pixels wide, clear of the numbered discs at the
    // left.
    const int textWidth = size.width() - textLeft - 14;
    qreal top = 104;
    for (int i = 0; i < 4; ++i) {
        DrawNumberedDisc(painter, QPointF(30, top + 9), 11, i + 1, QColor(64, 190, 60));
        // The box is tall enough for any of the rules to wrap; its height only bounds the drawing.
        const QRectF box(textLeft, top, textWidth, 200);
        DrawCrispText(painter, box, Qt::AlignLeft | Qt::TextWordWrap, rules[i], text, Qt::white,
                      QColor(0, 0, 40, 160));
        // Each rule advances by its measured wrapped height, at least 26, plus a 20-pixel gap:
        // text measuring 30 moves the next rule down 50, and a shorter one still moves it 46.
        top += std::max(QFontMetricsF(text).boundingRect(box, Qt::TextWordWrap, rules[i]).height(), 26.0) + 20;
    }
    // Five in a row, the move every rule is about.
    for (int i = 0; i < 5; ++i)
        DrawGlossyDisc(painter, QPointF(size.width() / 2.0 + (i - 2) * 24, top + 14), 10, QColor(232, 48, 48));
    // The last disc ends 58 pixels right of centre, so the sparkle at 66 stands just past it.
    DrawSparkle(painter, QPointF(size.width() / 2.0 + 66, top + 6), 5, QColor(palette::Gold));

    const qreal bandTop = size.height() - BottomBandHeight;
    // The address starts 6 pixels right of the instructions note, which ends at x 183, and runs to
    // 10 pixels from the right edge, inside the band.
    const QRectF address(QPointF(layout::InstructionsNote.right() + 6, bandTop + 8),
                         QPointF(size.width() - 10, size.height() - 2));
    DrawCrispText(painter, address, Qt::AlignRight | Qt::AlignVCenter, WebAddress,
                  FittedTo(Lettering(Typeface::Plain, 11), WebAddress, address.width()), Qt::white,
                  QColor(0, 60, 0, 160));
}

} // namespace

QImage SideWindowButtonGround(QSize size)
{
    // The plain body blue matches the flat middle where the OK and cancel buttons lie.
    return NewCanvas(size, QColor(palette::BodyBlue));
}

QImage HallOfFamePicture() { return SideWindowPicture(layout::HallOfFameSize, DrawHallOfFame); }
QImage NameEntryPicture() { return SideWindowPicture(layout::NameEntrySize, DrawNameEntry); }
QImage GameOverPicture() { return SideWindowPicture(layout::GameOverSize, DrawGameOver); }
QImage QuitConfirmPicture() { return SideWindowPicture(layout::QuitConfirmSize, DrawQuitConfirm); }
QImage InstructionsPicture() { return SideWindowPicture(layout::InstructionsSize, DrawInstructions); }

} // namespace quorble::assets
