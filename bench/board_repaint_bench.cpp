#include <benchmark/benchmark.h>

#include "platform/qt/drawing_board_widget.h"
#include "platform/qt/qt_conversions.h"

#include <QApplication>

namespace quorble {
namespace {

// The application the widget needs, on Qt's offscreen platform unless the
// caller chose another.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "quorble-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// The play area shown, with the scratch board a ball is composed on.
struct PlayArea {
    PlayArea()
    {
        board.show();
        QCoreApplication::processEvents();
        board.surface().SetFillColor(MakeColor(33, 32, 33));
        board.surface().SetPenColor(MakeColor(33, 32, 33));
    }

    // One step of a moving ball: the cell it leaves is emptied and the ball
    // copied into the next, cell 41 to 42 and back again.
    void MoveStep(bool back)
    {
        const int from = back ? 201 : 161, to = back ? 161 : 201;
        board.surface().DrawRectangle(from, 161, from + 39, 200);
        scratch.CopyArea(0, 0, 40, 40, board.surface(), to, 161);
    }

    QApplication& application = Application(); // made before the widget
    DrawingBoardWidget board{"画板游戏区", 360, 360, 0, nullptr};
    Surface scratch{"画板动画缓冲", 39, 39, MakeColor(255, 0, 0)};
};

// The widget as it is: each drawing converts and repaints only the cells it
// changed.
void BM_BoardRepaint_ChangedCells(benchmark::State& state)
{
    PlayArea playArea;
    bool back = false;
    for (auto _ : state) {
        playArea.MoveStep(back = !back);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BoardRepaint_ChangedCells);

// The reference, as the widget worked before: every drawing asks for a
// repaint of the whole board, which converts the whole 360 × 360 surface
// and paints all of it.
void BM_BoardRepaint_WholeBoard(benchmark::State& state)
{
    PlayArea playArea;
    DrawingBoardWidget& board = playArea.board;
    board.surface().SetListener([&board](const SurfaceChange&) { board.update(); });
    bool back = false;
    for (auto _ : state) {
        playArea.MoveStep(back = !back);
        const Surface& surface = board.surface();
        QImage whole = ToImage(surface.Pixels(), surface.Width(), surface.Height());
        benchmark::DoNotOptimize(whole.constBits());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BoardRepaint_WholeBoard);

} // namespace
} // namespace quorble
