#include "ball_picture.h"

#include "ball_body.h"
#include "ball_faces.h"

namespace quorble::assets::balls {

namespace {
constexpr int RedKind = 2;
// One level off the key colour: looks the same, but is drawn.
constexpr QRgb NearKeyColor = 0xFFFF01FF;

bool IsTurnedWildcard(int kind, FaceSet face) { return kind == WildcardKind && face == LookingLeft; }

// Everything was drawn over black, so no edge pixel is mixed with the key
// colour. Now the wildcard's corners, the pixels its ring does not touch,
// become exactly the key colour, and any ball pixel that happens to equal it
// is moved one level off so that the game still draws it.
void ApplyKeyColor(QImage& picture, int kind)
{
    for (int y = 0; y < PictureSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < PictureSize; ++x) {
            if (kind == WildcardKind && LiesOutsideRing(x, y))
                line[x] = BallKeyColor;
            else if (line[x] == BallKeyColor)
                line[x] = NearKeyColor;
        }
    }
}

void PaintBall(QPainter& painter, int kind, FaceSet face)
{
    const BallLook look = LookOf(kind);
    if (IsTurnedWildcard(kind, face)) {
        PaintWildcardBall(painter, WildcardPose::TurnedLeft);
        PaintTurnedHeadFace(painter);
        return;
    }
    if (kind == WildcardKind)
        PaintWildcardBall(painter, WildcardPose::Facing);
    else
        PaintGlossyBall(painter, look.body);
    PaintFace(painter, face, look);
}
} // namespace

QImage MakeBallPicture(int kind, FaceSet face)
{
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintBall(painter, kind, face);
    }
    ApplyKeyColor(picture, kind);
    return picture;
}

BmpOptions BallBmpOptions(int kind, FaceSet face)
{
    const bool plainRed = kind == RedKind && face == PlainFace;
    return {(plainRed || IsTurnedWildcard(kind, face)) ? 24 : 32, true};
}

} // namespace quorble::assets::balls
