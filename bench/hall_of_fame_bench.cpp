// Opening the hall of fame on Qt's offscreen platform: the window made from
// its design with the game's own pictures, filled by the game's created
// handler and painted once. The first start's table beside one whose ten
// names are 10 KB of random bytes each (what a damaged score file can hold),
// and both by turns in one benchmark for a ratio that a busy machine does
// not skew, e.g.
//
//   build/quorble-hall-of-fame-bench --benchmark_repetitions=9 --benchmark_format=json > runs.json
//   bench/ratio.py runs.json HallOfFame/SideBySide

#include "app/edition.h"
#include "app/game.h"
#include "assets/assets.h"
#include "dialogs/hall_of_fame.h"
#include "dialogs/side_window_designs.h"
#include "platform/files.h"
#include "platform/qt/designed_window.h"
#include "platform/qt/qt_platform.h"
#include "scores/score_text.h"
#include "screen/main_window_design.h"

#include <benchmark/benchmark.h>

#include <QPixmap>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

namespace quorble {
namespace {

PictureLookup GamePictures()
{
    return [](std::string_view name) { return assets::Find(name); };
}

// The one application and the main window every opening centres itself on.
struct Desktop {
    Desktop()
    {
        platform.LoadStartWindow(MainWindowDesign(), [this](Window& window) { game.mainWindow = &window; });
    }
    QtPlatform platform{GamePictures(), GetProgramDir()};
    Game game{ThreeBallEdition, platform, "."};
};

Desktop& TheDesktop()
{
    static Desktop desktop;
    return desktop;
}

// Ten places, best first, whose names are `nameBytes` random bytes each,
// none of them CR or LF. Each place has its own seed, so shorter names are
// the beginnings of longer ones.
HighScoreTable RandomNames(std::size_t nameBytes)
{
    std::uniform_int_distribution<int> byte(0, 255);
    HighScoreTable table;
    for (int place = 1; place <= HighScoreCount; ++place) {
        std::mt19937 random(place);
        std::string name;
        while (name.size() < nameBytes) {
            const char b = static_cast<char>(byte(random));
            if (b != '\r' && b != '\n')
                name += b;
        }
        table[place] = PadScore(1000 - place) + name;
    }
    return table;
}

// One opening: made from the design, filled, painted once, gone.
void OpenOnce(Desktop& desktop, const WindowDesign& design)
{
    auto window = std::make_unique<DesignedWindow>(design, GamePictures(), desktop.platform,
                                                   dynamic_cast<DesignedWindow*>(desktop.game.mainWindow));
    FillHallOfFame(desktop.game, *window);
    QPixmap shown = window->grab();
    benchmark::DoNotOptimize(shown.cacheKey());
}

void OpenHallOfFame(benchmark::State& state, const HighScoreTable& table)
{
    Desktop& desktop = TheDesktop();
    desktop.game.state.highScores = table;
    const WindowDesign design = HallOfFameWindowDesign();
    for (auto _ : state)
        OpenOnce(desktop, design);
}

void DefaultTable(benchmark::State& state) { OpenHallOfFame(state, DefaultHighScores()); }
void LongNames(benchmark::State& state) { OpenHallOfFame(state, RandomNames(10 * 1024)); }
// The same names cut to their first 40 bytes, more than a label shows: what
// showing random characters costs, whatever the length.
void ShortRandomNames(benchmark::State& state) { OpenHallOfFame(state, RandomNames(40)); }

// Both tables opened by turns, first one then the other, so that a busy
// machine slows both alike; the counter `ratio` is the time spent on the
// long names over the time spent on the default table.
void SideBySide(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Desktop& desktop = TheDesktop();
    const WindowDesign design = HallOfFameWindowDesign();
    const HighScoreTable tables[] = {DefaultHighScores(), RandomNames(10 * 1024)};
    Clock::duration spent[2]{};
    int first = 0;
    for (auto _ : state) {
        for (int turn : {first, 1 - first}) {
            desktop.game.state.highScores = tables[turn];
            const Clock::time_point start = Clock::now();
            OpenOnce(desktop, design);
            spent[turn] += Clock::now() - start;
        }
        first = 1 - first;
    }
    state.counters["ratio"] = std::chrono::duration<double>(spent[1]) / std::chrono::duration<double>(spent[0]);
}

BENCHMARK(DefaultTable)->Name("HallOfFame/DefaultTable")->Unit(benchmark::kMillisecond);
BENCHMARK(LongNames)->Name("HallOfFame/LongNames")->Unit(benchmark::kMillisecond);
BENCHMARK(ShortRandomNames)->Name("HallOfFame/ShortRandomNames")->Unit(benchmark::kMillisecond);
BENCHMARK(SideBySide)->Name("HallOfFame/SideBySide")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorble

int main(int argc, char** argv)
{
    // No screen and no sound card needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
