#include "board_reader.h"

#include "assets/assets.h"
#include "platform/bmp.h"

#include <gtest/gtest.h>

namespace quorble::xdrive {
namespace {

// A cell as the game paints it: its empty ground with the ball picture
// over it, the picture's magenta key colour letting the ground show.
RgbImage PaintedCell(int cell, int kind, int face)
{
    const std::string name = "ball_k" + std::to_string(kind) + "_f" + std::to_string(face) + ".bmp";
    const PictureHandle picture = LoadPicture(assets::Find(name));
    if (!picture)
        throw std::runtime_error("no picture " + name);
    RgbImage inside(picture->width, picture->height);
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const Color c = picture->at(x, y);
            inside.set(x, y,
                       c == MakeColor(255, 0, 255) ? BoardReader::groundOf(cell)
                                                   : Rgb(quorble::RedOf(c), quorble::GreenOf(c), quorble::BlueOf(c)));
        }
    return inside;
}

// Every ball, in every face, on both grounds of the checkerboard, is read
// as its own kind: the end-to-end tests lean on that to follow a ball.
TEST(BoardReader, KnowsEveryBallInEveryFaceOnEitherGround)
{
    for (int cell : {1, 2})
        for (int kind = 1; kind <= 8; ++kind)
            for (int face = 0; face <= 7; ++face)
                EXPECT_EQ(BoardReader::lookOf(PaintedCell(cell, kind, face), cell), static_cast<Look>(kind))
                    << "kind " << kind << " face " << face << " in cell " << cell;
}

TEST(BoardReader, EmptyCellsAreTheirGroundColourAndNothingElse)
{
    for (int cell : {1, 2, 80, 81}) {
        RgbImage inside(BoardReader::Inside, BoardReader::Inside);
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                inside.set(x, y, BoardReader::groundOf(cell));
        EXPECT_EQ(BoardReader::lookOf(inside, cell), Look::Empty) << "cell " << cell;
        // The other square's ground, or one odd pixel, is not empty.
        RgbImage other = inside;
        other.set(20, 20, BoardReader::groundOf(cell + 1));
        EXPECT_NE(BoardReader::lookOf(other, cell), Look::Empty) << "cell " << cell;
    }
}

} // namespace
} // namespace quorble::xdrive
