// Build tool: gathers every generated picture into one PNG for review: the
// 64 balls on both cell grounds, at real size and enlarged, then every
// window picture, every button normal and lit, the link picture and the
// hand pointer. Runs after all other generators; a picture that is missing
// leaves an empty, marked slot.
//
//   quorble-gen-contact-sheet <outdir>   (needs QT_QPA_PLATFORM=offscreen)

#include "assets/balls/ball_file_name.h"
#include "assets/windows/layout.h"
#include "assets/windows/paint_kit.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace quorble::assets;

// Tiles wrap within SheetWidth less two margins, which is 1252 px.
constexpr int SheetWidth = 1300;
constexpr int Margin = 24;
constexpr int Gap = 20;
// Each ball is drawn into a BallSize square one scale step in from its cell's corner. This leaves
// the cell's top row and left column in grid colour.
constexpr int BallSize = 39;
// These counts size the name tables and the ball grid; ball files number kinds from 1, faces from
// 0.
constexpr int Kinds = 8;
constexpr int Faces = 8;
// Keyed compares only the RGB bits, so this key matches at any alpha.
constexpr QRgb KeyColour = qRgb(255, 0, 255);
const QColor SheetGround(234, 239, 246);
const QColor TextColour(28, 40, 64);

const char* const KindNames[Kinds] = {"wild", "red", "blue", "yellow", "green", "magenta", "orange", "cyan"};
const char* const FaceNames[Faces] = {"plain", "closed", "ahead", "left", "right", "up", "down", "shout"};

// main sets this once from its argument, and every picture is loaded from it and the sheet saved
// there.
QString AssetDir;

std::optional<QImage> LoadPicture(const QString& fileName)
{
    // A missing or unreadable file gives a null image. The ARGB32 conversion lets Keyed treat each
    // scan line as QRgb values.
    QImage image(QDir(AssetDir).filePath(fileName));
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The picture with its magenta key colour made transparent.
QImage Keyed(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (KeyColour & 0xFFFFFF))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

QImage Enlarged(const QImage& image, int factor)
{
    // Fast transformation repeats pixels, so enlarged pictures show crisp blocks.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A slot for a picture that does not exist (yet): a dashed outline and a cross.
void DrawMissing(QPainter& painter, const QRect& slot)
{
    painter.save();
    painter.setPen(QPen(QColor(200, 60, 60), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Trimming one pixel keeps the 1 px outline inside the slot.
    painter.drawRect(slot.adjusted(0, 0, -1, -1));
    painter.drawLine(slot.topLeft(), slot.bottomRight());
    painter.drawLine(slot.topRight(), slot.bottomLeft());
    painter.restore();
}

// One captioned block of the sheet, painted at a place once the layout is known.
struct Tile {
    QString caption;
    QSize size;
    // It is called with the tile's top-left once LayOut has placed it. The lambdas capture their
    // image by value, so the tile outlives the loader's locals.
    std::function<void(QPainter&, QPoint)> paint;
};

Tile PictureTile(const QString& caption, const QImage& image)
{
    return {caption, image.size(), [image](QPainter& p, QPoint at) { p.drawImage(at, image); }};
}

Tile FileTile(const QString& fileName, int scale = 1)
{
    if (auto picture = LoadPicture(fileName))
        return PictureTile(fileName, Enlarged(*picture, scale));
    // Both the reserved size and the drawn placeholder are 120 by 40, and they must stay equal.
    return {fileName + " (missing)", QSize(120, 40), [](QPainter& p, QPoint at) { DrawMissing(p, QRect(at, QSize(120, 40))); }};
}

// The balls of one ground as the board shows them: 40-pixel cells with grid
// lines, kinds down, faces across, each at cellSize with the ball scaled by
// scale. With checkered, the grounds alternate like the board's cells.
QImage BallGrid(QRgb ground, int scale, bool checkered)
{
    // At scale 3 every cell, label slot and grid line is three times as large.
    const int cell = layout::CellSize * scale;
    const int labelWidth = 78;
    const int labelHeight = 18;
    // The extra pixel in each direction holds the closing grid line drawn at the end.
    QImage grid = NewCanvas(QSize(labelWidth + Faces * cell + 1, labelHeight + Kinds * cell + 1), SheetGround);
    QPainter painter(&grid);
    const QFont label = Lettering(Typeface::Plain, 11, false);
    painter.setFont(label);
    painter.setPen(TextColour);
    // At real size the headings show only the face number, since a name would not fit the cell.
    for (int f = 0; f < Faces; ++f)
        painter.drawText(QRect(labelWidth + f * cell, 0, cell, labelHeight), Qt::AlignCenter,
                         scale == 1 ? QString::number(f) : QStringLiteral("%1 %2").arg(f).arg(FaceNames[f]));
    for (int k = 0; k < Kinds; ++k) {
        const int top = labelHeight + k * cell;
        painter.setPen(TextColour);
        painter.drawText(QRect(0, top, labelWidth - 6, cell), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %2").arg(k + 1).arg(KindNames[k]));
        for (int f = 0; f < Faces; ++f) {
            const QRect slot(labelWidth + f * cell, top, cell, cell);
            // Without checkering every slot uses the given ground. With it, slots where kind +
            // face is odd are black, for example kind 0, face 1.
            const bool dark = !checkered || (k + f) % 2 == 0;
            // The whole slot is grid colour first, and the interior covers all but its top and
            // left edges.
            painter.fillRect(slot, QColor(palette::Grid));
            const QRect interior(slot.left() + scale, slot.top() + scale, BallSize * scale, BallSize * scale);
            painter.fillRect(interior, QColor(dark ? ground : palette::Black));
            const QString name = QString::fromStdString(BallFileName(k + 1, f));
            if (auto ball = LoadPicture(name))
                painter.drawImage(interior.topLeft(), Enlarged(Keyed(*ball), scale));
            else
                DrawMissing(painter, interior);
        }
    }
    // Each slot shows only its top and left lines, so the right and bottom borders are drawn here.
    painter.fillRect(QRect(labelWidth + Faces * cell, labelHeight, 1, Kinds * cell + 1), QColor(palette::Grid));
    painter.fillRect(QRect(labelWidth, labelHeight + Kinds * cell, Faces * cell + 1, 1), QColor(palette::Grid));
    return grid;
}

// A button's normal and lit pictures side by side, at real size above and
// enlarged three times below.
Tile ButtonTile(const QString& name)
{
    const QString normalName = QStringLiteral("button_%1_normal.bmp").arg(name);
    const auto normal = LoadPicture(normalName);
    const auto lit = LoadPicture(QStringLiteral("button_%1_lit.bmp").arg(name));
    // If either picture is missing, the placeholder is named after the normal one.
    if (!normal || !lit)
        return FileTile(normalName);
    const QSize real = normal->size();
    const int zoom = 3;
    // For a 100 by 30 button this is 608 by 126: two enlarged copies with an 8 px gap, over the
    // real-size row and a 6 px gap.
    QImage pair = NewCanvas(QSize((real.width() * zoom) * 2 + 8, real.height() * (zoom + 1) + 6), SheetGround);
    QPainter painter(&pair);
    painter.drawImage(QPoint(0, 0), *normal);
    painter.drawImage(QPoint(real.width() + 6, 0), *lit);
    painter.drawImage(QPoint(0, real.height() + 6), Enlarged(*normal, zoom));
    painter.drawImage(QPoint(real.width() * zoom + 8, real.height() + 6), Enlarged(*lit, zoom));
    painter.end();
    return PictureTile(QStringLiteral("button_%1 (normal, lit)").arg(name), pair);
}

// The hand pointer at real size and enlarged, over a checkerboard that shows
// where it is transparent.
Tile CursorTile()
{
    const auto cursor = LoadPicture(QStringLiteral("cursor_hand.bmp"));
    if (!cursor)
        return FileTile(QStringLiteral("cursor_hand.bmp"));
    const int zoom = 6;
    const QImage keyed = Keyed(*cursor);
    QImage tile = NewCanvas(QSize(cursor->width() * (zoom + 1) + 10, cursor->height() * zoom), SheetGround);
    QPainter painter(&tile);
    // The 8 px checkerboard covers only the enlarged copy's area, which starts 10 px right of the
    // real-size pointer.
    for (int y = 0; y < tile.height(); y += 8)
        for (int x = cursor->width() + 10; x < tile.width(); x += 8)
            if ((x / 8 + y / 8) % 2 == 0)
                painter.fillRect(QRect(x, y, 8, 8), QColor(200, 206, 216));
    painter.drawImage(QPoint(0, 0), keyed);
    painter.drawImage(QPoint(cursor->width() + 10, 0), Enlarged(keyed, zoom));
    painter.end();
    return PictureTile(QStringLiteral("cursor_hand.bmp (hot spot top-left)"), tile);
}

struct Section {
    QString title;
    std::vector<Tile> tiles;
};

std::vector<Section> SheetSections()
{
    std::vector<Section> sections;
    // Both real-size grids go in one section, so they sit side by side when the width allows.
    sections.push_back({QStringLiteral("Balls at real size: on the odd-cell ground and on black"),
                        {PictureTile(QStringLiteral("ground RGB(33, 32, 33)"), BallGrid(palette::CellGround, 1, false)),
                         PictureTile(QStringLiteral("ground black"), BallGrid(palette::Black, 1, false))}});
    sections.push_back({QStringLiteral("Balls enlarged three times, on the board's checkerboard"),
                        {PictureTile(QString(), BallGrid(palette::CellGround, 3, true))}});
    Section windows{QStringLiteral("Window pictures"), {}};
    for (const char* name : {"window_main.bmp", "window_hall_of_fame.bmp", "window_instructions.bmp",
                             "window_name_entry.bmp", "window_game_over.bmp", "window_quit_confirm.bmp"})
        windows.tiles.push_back(FileTile(QString::fromLatin1(name)));
    sections.push_back(windows);
    Section buttons{QStringLiteral("Buttons, link picture and pointer"), {}};
    for (const char* name : {"new_game", "hall_of_fame", "instructions", "ok", "cancel", "minimise", "close"})
        buttons.tiles.push_back(ButtonTile(QString::fromLatin1(name)));
    // The link picture is shown at twice its size.
    buttons.tiles.push_back(FileTile(QStringLiteral("link_picture.bmp"), 2));
    buttons.tiles.push_back(CursorTile());
    sections.push_back(buttons);
    return sections;
}

struct Placed {
    // This points into the sections vector, which ContactSheet keeps alive until painting is done.
    const Tile* tile;
    QPoint at;
};

// Lays the sections out top to bottom, each one's tiles left to right,
// wrapping at the sheet's width; returns the sheet's height.
int LayOut(const std::vector<Section>& sections, std::vector<std::pair<QString, int>>& titles,
           std::vector<Placed>& placed)
{
    const int titleHeight = 34;
    const int captionHeight = 20;
    int y = Margin;
    for (const Section& section : sections) {
        titles.emplace_back(section.title, y);
        y += titleHeight;
        int x = Margin;
        int rowHeight = 0;
        for (const Tile& tile : section.tiles) {
            // A row breaks only if it already holds a tile, so a tile wider than the sheet still
            // gets a row to itself.
            if (x > Margin && x + tile.size.width() > SheetWidth - Margin) {
                y += rowHeight + Gap;
                x = Margin;
                rowHeight = 0;
            }
            placed.push_back({&tile, QPoint(x, y)});
            x += tile.size.width() + Gap;
            // The row height includes the caption band beneath each tile.
            rowHeight = std::max(rowHeight, tile.size.height() + captionHeight);
        }
        // Sections are parted by a double gap.
        y += rowHeight + Gap * 2;
    }
    return y;
}

QImage ContactSheet()
{
    const std::vector<Section> sections = SheetSections();
    std::vector<std::pair<QString, int>> titles;
    std::vector<Placed> placed;
    // The layout runs first, because the sheet's height is known only once every row is placed.
    const int height = LayOut(sections, titles, placed);

    QImage sheet = NewCanvas(QSize(SheetWidth, height), SheetGround);
    QPainter painter(&sheet);
    painter.setPen(TextColour);
    painter.setFont(Lettering(Typeface::Playful, 22));
    for (const auto& [title, y] : titles)
        painter.drawText(QRect(Margin, y, SheetWidth - 2 * Margin, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(Lettering(Typeface::Plain, 11, false));
    for (const Placed& p : placed) {
        p.tile->paint(painter, p.at);
        // Captions sit 3 px under the tile and get at least 200 px, so a narrow tile's caption can
        // run past its edge.
        painter.drawText(QRect(p.at.x(), p.at.y() + p.tile->size.height() + 3, std::max(p.tile->size.width(), 200), 16),
                         Qt::AlignLeft | Qt::AlignTop, p.tile->caption);
    }
    painter.end();
    // RGB32 drops the alpha channel, so the PNG is opaque.
    return sheet.convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    // The application is made before the argument check, so font lookup works whatever follows.
    QGuiApplication app(argc, argv); // fonts need an application
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorble-gen-contact-sheet <outdir>\n");
        // A usage error exits with 2, and every other failure with 1.
        return 2;
    }
    if (!LetteringFontsInstalled()) {
        std::fprintf(stderr, "quorble-gen-contact-sheet: the fonts Comic Neue and DejaVu Sans must be installed\n");
        return 1;
    }
    // The directory serves both for reading the pictures and for writing the sheet.
    AssetDir = QString::fromLocal8Bit(argv[1]);
    const QString sheetPath = QDir(AssetDir).filePath(QStringLiteral("contact_sheet.png"));
    if (!ContactSheet().save(sheetPath, "PNG")) {
        std::fprintf(stderr, "quorble-gen-contact-sheet: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    return 0;
}
