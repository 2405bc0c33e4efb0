#pragma once
#include <QColor>

namespace quorble::assets::balls {

// Ball kinds as the board stores them: 1 is the wildcard, 2..8 the colours.
constexpr int WildcardKind = 1;
constexpr int FirstBallKind = 1;
constexpr int LastBallKind = 8;

// The eight pictures of one ball (the game's face sets).
enum FaceSet {
    PlainFace = 0,    // no face: the glossy ball alone
    EyesClosed = 1,   // resting balls
    LookingAhead = 2, // faces 2..6: the selected and the moving ball
    LookingLeft = 3,
    LookingRight = 4,
    LookingUp = 5,
    LookingDown = 6,
    Shouting = 7, // balls about to vanish
};
constexpr int FaceCount = 8;

// The colours that tell one kind of ball from another: the body and the two
// mouth colours, chosen so that each mouth stands out on its body.
struct BallLook {
    QColor body;
    QColor smile; // the smile of the looking faces
    QColor mouth; // inside the shouting mouth
};

BallLook LookOf(int kind);

} // namespace quorble::assets::balls
