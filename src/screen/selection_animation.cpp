#include "screen/selection_animation.h"

#include "game/board.h"
#include "screen/board_painting.h"
#include "screen/cell_drawing.h"

#include <array>

namespace quorble {

namespace {

constexpr int BouncePhases = 4;
// Regular face changes come on every this-many-th tick since start-up.
constexpr int FaceChangeTicks = 5;

// Where the picture's top edge lies on the scratch board in each phase 1..4:
// up, level, down, level.
int BounceOffset(int phase)
{
    constexpr std::array<int, BouncePhases> offsets{-2, 0, 2, 0};
    return offsets[static_cast<size_t>(phase - 1)];
}

int OneOf(RandomSource& random, const std::array<int, 4>& faces)
{
    return faces[static_cast<size_t>(random.randomInt(1, 4) - 1)];
}

// The face after a due change. Looking ahead, the ball may close its eyes
// (for one tick: closed eyes always change back to ahead) or glance aside;
// a sticky gaze keeps a ball looking up or down.
int NextFace(int face, bool stickyGaze, RandomSource& random)
{
    switch (face) {
    case AheadFace: return random.randomInt(EyesClosedFace, UpFace);
    case LeftFace: return OneOf(random, {LeftFace, AheadFace, UpFace, DownFace});
    case RightFace: return OneOf(random, {RightFace, AheadFace, UpFace, DownFace});
    case UpFace:
    case DownFace: return stickyGaze ? face : OneOf(random, {UpFace, AheadFace, LeftFace, RightFace});
    default: return AheadFace;
    }
}

} // namespace

void AnimateSelectedBall(Game& game)
{
    GameState& state = game.state;
    Window& window = *game.mainWindow;
    state.bouncePhase = state.bouncePhase % BouncePhases + 1;
    Surface& scratch = ClearScratch(window, CellGroundColor(state.selectedCell));
    if (state.bounceTicks % FaceChangeTicks == 0 || state.faceSet == EyesClosedFace)
        state.faceSet = NextFace(state.faceSet, game.edition.StickyGaze, game.platform.Random());
    ++state.bounceTicks;

    // At its own size, a pixel smaller than DrawCell's scaled ball.
    PictureHandle picture = LoadPicture(GetBallPicture(state.board[state.selectedCell], state.faceSet));
    scratch.DrawPicture(picture, 0, BounceOffset(state.bouncePhase), ballKeyColor);
    FreePicture(picture);
    CopyScratchToCell(window, state.selectedCell);
}

} // namespace quorble
