#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window designs put their controls over our pictures, in picture
// pixels. Controls are drawn over these places, so the pictures must look
// right around them: the board and the preview gridded exactly as the game
// draws them, every label on a black box a little larger than the label,
// and the ground at every button's corners matching the button's own.
namespace quorble::assets::layout {

constexpr QSize MainWindowSize{540, 485};
constexpr QRect PlayArea{20, 61, 360, 360};
constexpr int CellSize = 40;
constexpr int BoardSide = 9;
constexpr QRect Preview{401, 93, 120, 40};
constexpr QRect ScoreLabel{408, 186, 105, 19};
constexpr QRect BestNameLabel{282, 458, 140, 14};
constexpr QRect BestScoreLabel{430, 455, 105, 19};
constexpr QRect NewGameButton{410, 308, 85, 25};
constexpr QRect HallOfFameButton{409, 349, 68, 26};
constexpr QRect InstructionsButton{409, 391, 85, 25};
constexpr QPoint MinimiseButton{482, 5};
constexpr QPoint MainCloseButton{512, 5};
constexpr QRect LinkPicture{8, 447, 182, 35};

// The round buttons are 25 x 25 on screen; their pictures are one pixel
// larger and the last row and column are cut off.
constexpr QSize RoundButtonPicture{26, 26};
constexpr QSize RoundButtonShown{25, 25};
constexpr QSize OkButton{47, 25};
constexpr QSize CancelButton{47, 25};

constexpr QSize HallOfFameSize{325, 402};
constexpr QSize NameEntrySize{325, 258};
constexpr QSize GameOverSize{325, 227};
constexpr QSize QuitConfirmSize{325, 227};
constexpr QSize InstructionsSize{325, 402};

constexpr int HallOfFamePlaces = 10;
constexpr int HallOfFameRowStep = 25;
// Place i (1..10) of the hall of fame.
constexpr QRect HallOfFameNameLabel(int place) { return {61, 96 + HallOfFameRowStep * (place - 1), 140, 14}; }
constexpr QRect HallOfFameScoreLabel(int place) { return {207, 94 + HallOfFameRowStep * (place - 1), 105, 19}; }

// The side windows' close buttons stand at one of two places a pixel apart
// (hall of fame and instructions higher, the other three lower). Their OK
// and cancel buttons all lie in the flat blue middle, between y 133 and 200.
constexpr QPoint SideCloseHigh{294, 5};
constexpr QPoint SideCloseLow{294, 6};

constexpr QRect NameEntryEdit{52, 178, 147, 20};
constexpr QRect InstructionsNote{8, 362, 176, 36};

} // namespace quorble::assets::layout
