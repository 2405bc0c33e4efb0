#include <benchmark/benchmark.h>

#include "app/edition.h"
#include "app/game.h"
#include "app/game_state.h"
#include "game/board.h"
#include "platform/testing/recording_platform.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"
#include "screen/selection_animation.h"

namespace quorble {
namespace {

// The main window on the recording platform with its boards' listeners
// removed, so only the game's own drawing is timed, not the log.
class QuietMainWindow {
public:
    QuietMainWindow()
    {
        window_ = &platform_.LoadStartWindow(MainWindowDesign(), {});
        for (const char* board : {MainControls::PlayArea, MainControls::Scratch, MainControls::Preview})
            window_->DrawingBoard(board).SetListener({});
    }
    Window& window() { return *window_; }
    testing::RecordingPlatform& platform() { return platform_; }

private:
    FixedSeedRandom random_{7};
    testing::RecordingPlatform platform_{random_};
    Window* window_ = nullptr;
};

// One cell painted: empty, or a ball composed on the scratch board (its
// picture decoded, scaled to 40 × 40 and keyed) and copied into the cell.
void BM_DrawCell(benchmark::State& state, int kind, int face)
{
    QuietMainWindow main;
    for (auto _ : state)
        DrawCell(main.window(), 41, kind, face);
}
BENCHMARK_CAPTURE(BM_DrawCell, empty, EmptyKind, PlainFace);
BENCHMARK_CAPTURE(BM_DrawCell, red_ball_at_rest, RedKind, EyesClosedFace);
// Magenta corners: the keyed pixels let the ground show.
BENCHMARK_CAPTURE(BM_DrawCell, wildcard_looking_ahead, WildcardKind, AheadFace);

// Decoding one embedded ball picture: 32 bits a pixel, and one of the two
// pictures stored with 24.
void BM_LoadPicture(benchmark::State& state, int kind, int face)
{
    const Bytes bmp = GetBallPicture(kind, face);
    for (auto _ : state) {
        PictureHandle picture = LoadPicture(bmp);
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bmp.size()));
}
BENCHMARK_CAPTURE(BM_LoadPicture, blue_ball_32_bits, BlueKind, AheadFace);
BENCHMARK_CAPTURE(BM_LoadPicture, plain_red_ball_24_bits, RedKind, PlainFace);

// One tick of the selection timer: the bounce moved on, the face maybe
// changed, the ball composed at its own size and copied into its cell.
void BM_AnimateSelectedBall(benchmark::State& state)
{
    FixedSeedRandom random{7};
    testing::RecordingPlatform platform{random};
    Game game(ThreeBallEdition, platform, "/nonexistent-quorble-dir");
    CreateGlobals(game.state);
    game.mainWindow = &platform.LoadStartWindow(MainWindowDesign(), {});
    game.state.board[41] = GreenKind;
    game.state.selectedCell = 41;
    game.state.faceSet = AheadFace;
    for (const char* board : {MainControls::PlayArea, MainControls::Scratch})
        game.mainWindow->DrawingBoard(board).SetListener({});
    for (auto _ : state)
        AnimateSelectedBall(game);
}
BENCHMARK(BM_AnimateSelectedBall);

} // namespace
} // namespace quorble
