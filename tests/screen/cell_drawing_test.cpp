/*
 * Tests GetBallPicture, which maps a ball kind and face to embedded bitmap bytes, and DrawCell,
 * which paints one cell of the play area. Grid lines sit on the multiples of 40, so a cell's
 * interior is the 39 pixels after its line. A ball is drawn over the cell's ground colour on the
 * scratch board, leaving the transparent colour out, then copied into the cell.
 */
#include "screen_test.h"

#include "game/board.h"
#include "screen/cell_drawing.h"

#include <algorithm>

namespace quorble::testing {
namespace {

class CellDrawingTest : public ScreenTest {
protected:
    void Draw(int cell, int kind, int face) { DrawCell(MainWindow(), cell, kind, face); }
};

TEST(BallPictureTest, EmptyKindAndFacesOutsideTheSetHaveNoPicture)
{
    struct Case {
        int kind, face;
    };
    // Kinds 9 and -1 with an out-of-range face still return empty, unlike the exit below that the
    // same kinds cause with a valid face.
    for (Case c : {Case{0, 0}, Case{0, 7}, Case{0, 8}, Case{3, 8}, Case{3, -1}, Case{9, 8}, Case{-1, -1}})
        EXPECT_TRUE(GetBallPicture(c.kind, c.face).empty()) << c.kind << "," << c.face;
}

TEST(BallPictureTest, EachKindAndFaceHasItsOwnPicture)
{
    const Bytes blueAhead = GetBallPicture(BlueKind, AheadFace);
    // Same data pointer: the picture refers to the bytes of the embedded file itself.
    EXPECT_EQ(blueAhead.data(), BallFile(3, 2).data());
    EXPECT_EQ(blueAhead.size(), 6140u);
    // The wildcard looking left is one of the two 24-bit pictures.
    const Bytes wildcardLeft = GetBallPicture(WildcardKind, LeftFace);
    EXPECT_EQ(wildcardLeft.data(), BallFile(1, 3).data());
    ASSERT_EQ(wildcardLeft.size(), 4736u);
    // Offset 28 of a bitmap header holds the bits per pixel.
    EXPECT_EQ(wildcardLeft[28], 24);
}

TEST(BallPictureDeathTest, AKindOutsideTheBoardsKindsStopsTheProgram)
{
    for (int kind : {9, -1})
        EXPECT_EXIT(GetBallPicture(kind, 0), ::testing::ExitedWithCode(70), "run-time error 9") << kind;
}

TEST_F(CellDrawingTest, CellZeroDrawsNothing)
{
    PaintEmptyBoard();
    const std::vector<Color> before = PlayArea().Pixels();
    ClearLog();
    // NoCell is ignored for every kind and face, with no platform call at all.
    for (int kind = 0; kind <= 8; ++kind)
        for (int face : {0, 1, 7})
            Draw(NoCell, kind, face);
    EXPECT_TRUE(platform_.Log().empty());
    EXPECT_EQ(PlayArea().Pixels(), before);
}

TEST_F(CellDrawingTest, BallsAndEmptyCellsLeaveTheGridLinesAlone)
{
    PaintEmptyBoard();
    for (int cell = 1; cell <= CellCount; ++cell)
        Draw(cell, cell % 8 + 1, cell % 8);
    for (int cell = 1; cell <= CellCount; cell += 2)
        Draw(cell, EmptyKind, cell % 8);
    EXPECT_TRUE(GridIntact(PlayArea()));
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_TRUE(Shows(PlayArea(), cell, cell % 2 ? EmptyKind : cell % 8 + 1, cell % 8));
}

TEST_F(CellDrawingTest, CellsOnTheRightAndBottomEdgesReachTheLastPixel)
{
    PaintEmptyBoard();
    struct Corner {
        int cell, x, y;
    };
    // The far corner of each edge cell's interior; the wildcard's corner is
    // transparent, so it shows the cell's ground.
    for (Corner c : {Corner{9, 359, 39}, Corner{73, 39, 359}, Corner{81, 359, 359}}) {
        Draw(c.cell, WildcardKind, EyesClosedFace);
        EXPECT_EQ(PlayArea().Pixel(c.x, c.y), OddGroundColor) << c.cell;
        EXPECT_TRUE(Shows(PlayArea(), c.cell, WildcardKind, EyesClosedFace));
        // A patch over the corner must be painted back to ground when the cell is emptied.
        PlayArea().SetFillColor(0xABCDEF);
        PlayArea().DrawRectangle(c.x - 5, c.y - 5, c.x + 1, c.y + 1);
        Draw(c.cell, EmptyKind, PlainFace);
        EXPECT_EQ(PlayArea().Pixel(c.x, c.y), OddGroundColor) << c.cell;
    }
}

TEST_F(CellDrawingTest, ColouredBallsCoverTheGroundAndTheWildcardShowsItInItsCorners)
{
    PaintEmptyBoard();
    for (int kind = FirstColourKind; kind <= LastColourKind; ++kind) {
        Draw(1, kind, AheadFace);
        const std::vector<Color> interior = Interior(PlayArea(), 1);
        EXPECT_EQ(std::count(interior.begin(), interior.end(), OddGroundColor), 0) << "kind " << kind;
        EXPECT_TRUE(Shows(PlayArea(), 1, kind, AheadFace));
    }
    Draw(1, WildcardKind, PlainFace);
    Draw(2, WildcardKind, PlainFace);
    // Offsets 1 and 39 are the first and last interior pixels; cell 1 shows odd ground and cell 2
    // even ground.
    for (int offset : {1, 39}) {
        EXPECT_EQ(PlayArea().Pixel(offset, offset), OddGroundColor) << offset;
        EXPECT_EQ(PlayArea().Pixel(40 + offset, offset), EvenGroundColor) << offset;
    }
    EXPECT_TRUE(Shows(PlayArea(), 2, WildcardKind, PlainFace));
}

TEST_F(CellDrawingTest, BallIsComposedOnTheScratchBoardAndCopiedIntoTheCell)
{
    ClearLog();
    Draw(11, RedKind, EyesClosedFace);
    std::vector<std::string> operations;
    for (const RecordedEvent& event : platform_.Log())
        operations.push_back(event.target + " " + event.detail);
    // Cell 11's interior starts at 41, 41.
    EXPECT_EQ(operations, (std::vector<std::string>{"画板动画缓冲 DrawRectangle 0 0 40 40",
                                                    "画板动画缓冲 DrawPicture 0 0 40 40 -16711935",
                                                    "画板游戏区 CopyArea 画板动画缓冲 0 0 40 40 41 41"}));
    // The scratch board keeps the ground colour of the last drawn cell.
    EXPECT_EQ(Scratch().FillColor(), OddGroundColor);
}

} // namespace
} // namespace quorble::testing
