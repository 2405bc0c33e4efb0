#include "game/next_ball.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quorble {
namespace {

// Hands out prepared numbers and records the range of every draw.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
    void seed() override {}
    int randomInt(int lo, int hi) override
    {
        ranges.emplace_back(lo, hi);
        return numbers_.at(ranges.size() - 1);
    }
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> numbers_;
};

TEST(NextBall, DrawsOnceForAColourAndThreeTimesAfterAOne)
{
    using Ranges = std::vector<std::pair<int, int>>;
    const Ranges one{{1, 8}};
    const Ranges three{{1, 8}, {1, 10}, {2, 8}};
    struct Case {
        std::vector<int> numbers;
        BallKind kind;
        Ranges ranges;
    };
    const Case cases[] = {
        {{2}, RedKind, one},
        {{8}, CyanKind, one},
        {{1, 1, 5}, WildcardKind, three},
        {{1, 2, 5}, GreenKind, three},
        {{1, 10, 8}, CyanKind, three},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.numbers);
        EXPECT_EQ(ChooseNextBallKind(random), c.kind);
        EXPECT_EQ(random.ranges, c.ranges);
    }
}

TEST(NextBall, WildcardComesUpOnceInEightyAndEachColourSeventyNineTimesIn560)
{
    // With a fixed seed the counts are the same on every run. The tolerance,
    // five standard deviations, keeps the test valid for any sound uniform
    // distribution, yet is far below what a wrong range or a skipped draw
    // would shift the counts by.
    constexpr int Draws = 2'000'000;
    FixedSeedRandom random(20240611);
    std::array<int, LastColourKind + 1> counts{};
    for (int i = 0; i < Draws; ++i) {
        const BallKind kind = ChooseNextBallKind(random);
        ASSERT_GE(kind, WildcardKind);
        ASSERT_LE(kind, LastColourKind);
        ++counts[static_cast<size_t>(kind)];
    }
    EXPECT_EQ(counts[EmptyKind], 0);
    auto expectNear = [](int count, double odds) {
        const double expected = Draws * odds;
        const double sigma = std::sqrt(expected * (1 - odds));
        EXPECT_NEAR(count, expected, 5 * sigma);
    };
    expectNear(counts[WildcardKind], 1.0 / 80);
    for (BallKind colour = FirstColourKind; colour <= LastColourKind; ++colour) {
        SCOPED_TRACE(colour);
        expectNear(counts[static_cast<size_t>(colour)], 79.0 / 560);
    }
}

} // namespace
} // namespace quorble
