// What the ball pictures show, checked where it matters to the game: the key
// colour (magenta pixels are left out when a ball is drawn), the black ground
// and 33-pixel size of the coloured balls, each kind's colour, and faces whose
// eyes look the way the face says.

#include "ball_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorble::assets::testing {
namespace {

constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr double kCentre = 19.5; // the middle of the picture, in pixel units

BallPicture Picture(int kind, int face) { return BallPicture(ReadBall({kind, face})); }

// Distance from the picture's centre to the nearest point of pixel (x, y).
double NearestDistance(int x, int y)
{
    const double dx = std::max({x - kCentre, kCentre - (x + 1), 0.0});
    const double dy = std::max({y - kCentre, kCentre - (y + 1), 0.0});
    return std::hypot(dx, dy);
}

double CentreDistance(int x, int y) { return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre); }

bool InMargin(int v) { return v < 3 || v > 35; }

bool HasKeyNeighbour(const BallPicture& picture, int x, int y)
{
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, PictureSize - 1); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, PictureSize - 1); ++nx)
            if (picture.At(nx, ny) == kKey)
                return true;
    return false;
}

TEST(ColouredBalls, LieOnBlackAcrossColumnsAndRowsThreeToThirtyFive)
{
    for (int kind = 2; kind <= 8; ++kind) {
        for (int face = 0; face <= 7; ++face) {
            SCOPED_TRACE(BallFileName({kind, face}));
            const BallPicture picture = Picture(kind, face);
            for (int y = 0; y < PictureSize; ++y) {
                for (int x = 0; x < PictureSize; ++x) {
                    if (InMargin(x) || InMargin(y)) {
                        ASSERT_EQ(picture.At(x, y), kBlack) << x << "," << y;
                    }
                }
            }
            for (auto [x, y] : {std::pair{3, 19}, {35, 19}, {19, 3}, {19, 35}})
                EXPECT_NE(picture.At(x, y), kBlack) << "the ball's edge at " << x << "," << y;
        }
    }
}

TEST(ColouredBalls, NeverUseTheKeyColour)
{
    for (int kind = 2; kind <= 8; ++kind) {
        for (int face = 0; face <= 7; ++face) {
            const BallPicture picture = Picture(kind, face);
            for (int y = 0; y < PictureSize; ++y)
                for (int x = 0; x < PictureSize; ++x)
                    ASSERT_NE(picture.At(x, y), kKey) << BallFileName({kind, face}) << " at " << x << "," << y;
        }
    }
}

TEST(ColouredBalls, EachPlainBallIsNearestToItsOwnBodyColour)
{
    struct Body {
        int kind;
        Rgb colour;
    };
    const Body bodies[] = {{2, {255, 41, 37}}, {3, {24, 21, 255}},  {4, {255, 255, 31}}, {5, {53, 255, 31}},
                           {6, {255, 42, 255}}, {7, {255, 159, 33}}, {8, {51, 245, 242}}};
    // Colours compared by their direction, so that shading does not count.
    auto direction = [](double r, double g, double b) {
        const double length = std::hypot(r, g, b);
        return std::array<double, 3>{r / length, g / length, b / length};
    };
    for (const Body& body : bodies) {
        // The mean colour of the lower half of the ball, below the gloss.
        const BallPicture picture = Picture(body.kind, 0);
        double r = 0, g = 0, b = 0;
        for (int y = 20; y < 31; ++y)
            for (int x = 8; x < 31; ++x)
                if (CentreDistance(x, y) < 11) {
                    r += picture.At(x, y).r;
                    g += picture.At(x, y).g;
                    b += picture.At(x, y).b;
                }
        const auto mean = direction(r, g, b);
        const auto nearest = std::min_element(std::begin(bodies), std::end(bodies), [&](const Body& a, const Body& c) {
            auto gap = [&](const Body& other) {
                const auto d = direction(other.colour.r, other.colour.g, other.colour.b);
                return std::hypot(d[0] - mean[0], d[1] - mean[1], d[2] - mean[2]);
            };
            return gap(a) < gap(c);
        });
        EXPECT_EQ(nearest->kind, body.kind) << BallFileName({body.kind, 0});
    }
}

TEST(Wildcard, KeyColourFillsTheCornersOutsideTheRingOnly)
{
    for (int face = 0; face <= 7; ++face) {
        SCOPED_TRACE(BallFileName({WildcardKind, face}));
        const BallPicture picture = Picture(WildcardKind, face);
        for (auto [x, y] : {std::pair{0, 0}, {38, 0}, {0, 38}, {38, 38}})
            EXPECT_EQ(picture.At(x, y), kKey) << "corner " << x << "," << y;
        for (auto [x, y] : {std::pair{19, 0}, {0, 19}, {38, 19}, {19, 38}}) {
            const Rgb ring = picture.At(x, y);
            EXPECT_TRUE(ring.g > ring.r && ring.b > ring.r) << "the ring touches the edge at " << x << "," << y;
        }
        for (int y = 0; y < PictureSize; ++y) {
            for (int x = 0; x < PictureSize; ++x) {
                if (picture.At(x, y) == kKey) {
                    EXPECT_GE(NearestDistance(x, y), kCentre) << "key colour inside the ring at " << x << "," << y;
                }
            }
        }
    }
}

// The ring is antialiased against black, never against the key colour: a
// pixel mixed with magenta would have more red than green.
TEST(Wildcard, NoRingPixelIsMixedWithTheKeyColour)
{
    for (int face = 0; face <= 7; ++face) {
        const BallPicture picture = Picture(WildcardKind, face);
        for (int y = 0; y < PictureSize; ++y) {
            for (int x = 0; x < PictureSize; ++x) {
                const Rgb pixel = picture.At(x, y);
                if (pixel != kKey && HasKeyNeighbour(picture, x, y)) {
                    ASSERT_LE(pixel.r, pixel.g) << BallFileName({WildcardKind, face}) << " at " << x << "," << y;
                }
            }
        }
    }
}

// The face's dark strokes (outlines, pupils, lids, brows) near the middle.
struct DarkStrokes {
    int count = 0;
    double x = 0, y = 0; // their centroid
};

DarkStrokes FaceStrokes(const BallPicture& picture)
{
    DarkStrokes strokes;
    for (int y = 0; y < PictureSize; ++y)
        for (int x = 0; x < PictureSize; ++x) {
            const Rgb p = picture.At(x, y);
            if (CentreDistance(x, y) < 12.5 && std::max({p.r, p.g, p.b}) < 70) {
                ++strokes.count;
                strokes.x += x;
                strokes.y += y;
            }
        }
    if (strokes.count > 0) {
        strokes.x /= strokes.count;
        strokes.y /= strokes.count;
    }
    return strokes;
}

TEST(Faces, OnlyThePlainBallHasNoFace)
{
    for (int kind = 1; kind <= 8; ++kind) {
        for (int face = 0; face <= 7; ++face) {
            const int strokes = FaceStrokes(Picture(kind, face)).count;
            if (face == 0) {
                EXPECT_EQ(strokes, 0) << BallFileName({kind, face});
            } else {
                EXPECT_GT(strokes, 4) << BallFileName({kind, face});
            }
        }
    }
}

TEST(Faces, EyesLookTheWayOfTheirFace)
{
    constexpr double kShift = 0.3; // pixels, well below what the pupils move
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const DarkStrokes ahead = FaceStrokes(Picture(kind, 2));
        EXPECT_LT(FaceStrokes(Picture(kind, 3)).x, ahead.x - kShift) << "left";
        EXPECT_GT(FaceStrokes(Picture(kind, 4)).x, ahead.x + kShift) << "right";
        EXPECT_LT(FaceStrokes(Picture(kind, 5)).y, ahead.y - kShift) << "up";
        EXPECT_GT(FaceStrokes(Picture(kind, 6)).y, ahead.y + kShift) << "down";
    }
}

} // namespace
} // namespace quorble::assets::testing
