/*
 * Checks LinePoints and RemovalList, and, through CheckLines on sample boards, that each removed
 * ball is counted once however many found lines hold it.
 */
#include "game/scoring.h"

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/line_detection.h"

namespace quorble {
namespace {

// LinePoints(n) is 10 + 5 * (n - 5): 13 balls give 10 + 40 = 50.
TEST(Scoring, PointsGrowByFiveForEveryBallPastFive)
{
    const std::pair<int, int> table[] = {{5, 10}, {6, 15}, {7, 20}, {9, 30}, {13, 50}, {33, 150}};
    for (auto [removed, points] : table)
        EXPECT_EQ(LinePoints(removed), points) << removed;
}

// 41 appears three times and 5 twice; each is kept once, in ascending order.
TEST(Scoring, RemovalListIsAscendingWithEachCellOnce)
{
    EXPECT_EQ(RemovalList(CellList{41, 5, 41, 77, 5, 13, 41}), (CellList{5, 13, 41, 77}));
}

// What a removal takes and scores, from the lines CheckLines finds.
struct RemovalCase {
    const char* name;
    std::vector<std::pair<BallKind, CellList>> balls;
    int arrived;
    // The count after RemovalList drops duplicates; points is what LinePoints gives for that
    // count.
    int removed;
    int points;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class Removal : public testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, CountsEachBallOnce)
{
    const RemovalCase& c = GetParam();
    Board board;
    for (const auto& [kind, cells] : c.balls)
        for (int cell : cells)
            board[cell] = kind;
    CellList lines;
    int wildcardTrialKind = 0;
    ASSERT_TRUE(CheckLines(board, c.arrived, lines, wildcardTrialKind));
    const CellList removal = RemovalList(lines);
    EXPECT_EQ(removal.count(), c.removed);
    EXPECT_EQ(LinePoints(removal.count()), c.points);
}

// Crossing row and column share cell 41: 5 + 5 - 1 = 9 balls, 30 points. Five wildcards are listed
// seven times but removed as five. Through the centre: 9 + 8 + 8 + 8 = 33 balls, 150 points.
INSTANTIATE_TEST_SUITE_P(
    Scoring, Removal,
    testing::Values(
        RemovalCase{"OneLine", {{RedKind, {1, 2, 3, 4, 5}}}, 3, 5, 10},
        RemovalCase{"RowAndColumnCrossing", {{GreenKind, {37, 38, 39, 40, 41, 5, 14, 23, 32}}}, 41, 9, 30},
        RemovalCase{"WildcardBetweenRedAndBlue",
                    {{RedKind, {10, 11, 12, 13}}, {WildcardKind, {14}}, {BlueKind, {15, 16, 17, 18}}}, 14, 9, 30},
        RemovalCase{"FiveWildcards", {{WildcardKind, {73, 74, 75, 76, 77}}}, 75, 5, 10},
        RemovalCase{"RowColumnAndBothDiagonalsThroughTheCentre",
                    {{CyanKind, {37, 38, 39, 40, 41, 42, 43, 44, 45}},
                     {CyanKind, {5, 14, 23, 32, 50, 59, 68, 77}},
                     {CyanKind, {1, 11, 21, 31, 51, 61, 71, 81}},
                     {CyanKind, {73, 65, 57, 49, 33, 25, 17, 9}}},
                    41, 33, 150}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

} // namespace
} // namespace quorble
