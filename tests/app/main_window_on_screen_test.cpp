// The game's own windows on Qt's offscreen platform, with its own pictures:
// what only the real widgets can show.

#include "app/edition.h"
#include "app/game.h"
#include "assets/assets.h"
#include "dialogs/hall_of_fame.h"
#include "dialogs/side_window_designs.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/qt/designed_label.h"
#include "platform/qt/designed_window.h"
#include "platform/qt/qt_platform.h"
#include "scores/score_file.h"
#include "scores/score_text.h"
#include "long_name_table.h"
#include "markup_captions.h"
#include "screen/main_window.h"
#include "screen/main_window_design.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace quorble {
namespace {

namespace fs = std::filesystem;

PictureLookup GamePictures()
{
    return [](std::string_view name) { return assets::Find(name); };
}

QWidget* ControlWidget(Window& window, const std::string& control)
{
    return dynamic_cast<QWidget*>(&window)->findChild<QWidget*>(QString::fromStdString(control));
}

// Counts the mouse button releases a widget receives.
class ReleaseCounter : public QObject {
public:
    int releases = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        releases += event->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

// A fresh directory for the score file.
fs::path MakeScratchDir()
{
    std::string pattern = (fs::temp_directory_path() / "quorble-on-screen-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

class MainWindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    void TearDown() override { fs::remove_all(dir_); }

    Window& Start()
    {
        CreateGlobals(game_.state);
        Window& window =
            platform_.LoadStartWindow(MainWindowDesign(), [this](Window& w) { BindMainWindow(game_, w); });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dynamic_cast<QWidget*>(&window)));
        return window;
    }

    fs::path dir_ = MakeScratchDir();
    QtPlatform platform_{GamePictures(), GetProgramDir()};
    Game game_{ThreeBallEdition, platform_, dir_.string()};
};

// A button released over a ball, over an empty cell or outside the cells
// reaches the play area and leaves the game as it was: a press on the ball
// would have selected it.
TEST_F(MainWindowOnScreen, ReleasingAButtonOnThePlayAreaLeavesTheGameAlone)
{
    Window& window = Start();
    QWidget* playArea = ControlWidget(window, "画板游戏区");
    ReleaseCounter counter;
    playArea->installEventFilter(&counter);

    int ball = NoCell, empty = NoCell;
    for (int cell = 1; cell <= CellCount; ++cell)
        (game_.state.board[cell] == EmptyKind ? empty : ball) = cell;
    const GameState before = game_.state;
    const std::vector<Color> pixels = window.DrawingBoard("画板游戏区").Pixels();

    for (int cell : {ball, empty}) {
        const QPoint centre(CellToPixel(cell).x + 20, CellToPixel(cell).y + 20);
        QTest::mouseRelease(playArea, Qt::LeftButton, {}, centre);
    }
    QTest::mouseRelease(playArea, Qt::RightButton, Qt::ShiftModifier, QPoint(359, 359));

    EXPECT_EQ(counter.releases, 3);
    EXPECT_EQ(game_.state.board, before.board);
    EXPECT_EQ(game_.state.selectedCell, NoCell);
    EXPECT_EQ(game_.state.score, before.score);
    EXPECT_EQ(game_.state.nextBalls, before.nextBalls);
    EXPECT_EQ(window.Interval("时钟选中动画"), 0);
    EXPECT_TRUE(window.DrawingBoard("画板游戏区").Pixels() == pixels);
}

// A damaged score file can hold names of any length: the best name of
// 1 MB and nine of 10 KB are shown in the main window and the hall of fame,
// each label showing the name's beginning and giving back every byte.
TEST_F(MainWindowOnScreen, NamesOfAnyLengthShowTheirBeginningAndReadBackWhole)
{
    const HighScoreTable table = test::LongNameTable();
    ASSERT_TRUE(WriteFileBytes(ScoreFilePath(dir_.string()), ScoreFileBytes(table)));

    Window& main = Start();
    const auto shownPart = [](Window& window, const std::string& label) {
        return static_cast<DesignedLabel*>(ControlWidget(window, label))->text();
    };
    EXPECT_TRUE(main.Caption("标签高分名") == EntryName(table[1])) << "the best name came back changed";
    EXPECT_FALSE(shownPart(main, "标签高分名").isEmpty());

    DesignedWindow fame(HallOfFameWindowDesign(), GamePictures(), platform_, dynamic_cast<DesignedWindow*>(&main));
    FillHallOfFame(game_, fame);
    EXPECT_FALSE(fame.grab().isNull());
    for (int place = 1; place <= HighScoreCount; ++place) {
        const std::string label = fame.FindControlByTag(place)->name;
        EXPECT_TRUE(fame.Caption(label) == EntryName(table[place])) << "place " << place << " came back changed";
        const QString shown = shownPart(fame, label);
        EXPECT_FALSE(shown.isEmpty()) << place;
        EXPECT_TRUE(QString::fromStdString(GbkToUtf8(EntryName(table[place]))).startsWith(shown)) << place;
    }
}

// Names from a shared score file are data: markup in them shows as its
// characters in the main window's best name and in every place of the hall
// of fame, and no file that a name points at is read.
TEST_F(MainWindowOnScreen, NamesWithMarkupShowAsTheirCharacters)
{
    const test::MarkupCaptions markup;
    HighScoreTable table = DefaultHighScores();
    for (std::size_t i = 0; i < markup.all().size(); ++i)
        table[static_cast<int>(i) + 1] = PadScore(900 - static_cast<int>(i)) + Utf8ToGbk(markup.all()[i].text);
    ASSERT_TRUE(WriteFileBytes(ScoreFilePath(dir_.string()), ScoreFileBytes(table)));
    const test::OpenWatch pictureOpens(markup.picture());

    // Each label as it shows now, against the same label's look of the name
    // as plain characters.
    const auto expectCharacters = [](Window& window, const std::string& control, const std::string& gbkName) {
        SCOPED_TRACE(control);
        auto* label = static_cast<DesignedLabel*>(ControlWidget(window, control));
        const QImage shown = label->grab().toImage();
        EXPECT_TRUE(shown == test::DrawnAsCharacters(*label, QString::fromStdString(GbkToUtf8(gbkName))))
            << "not drawn as its characters";
        EXPECT_EQ(test::RedPixels(shown), 0);
    };
    Window& main = Start();
    expectCharacters(main, "标签高分名", EntryName(table[1]));
    DesignedWindow fame(HallOfFameWindowDesign(), GamePictures(), platform_, dynamic_cast<DesignedWindow*>(&main));
    FillHallOfFame(game_, fame);
    for (int place = 1; place <= HighScoreCount; ++place)
        expectCharacters(fame, fame.FindControlByTag(place)->name, EntryName(table[place]));
    EXPECT_FALSE(pictureOpens.opened()) << "a name's picture was read";
}

} // namespace
} // namespace quorble
