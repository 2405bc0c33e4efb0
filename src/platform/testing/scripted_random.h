#pragma once
#include "platform/random.h"

#include <cstddef>
#include <vector>

namespace quorble::testing {

// Random numbers a test chooses: each draw hands out the next number of the
// script. A number outside the asked range, or a draw past the end of the
// script, is a mistake in the test and throws std::logic_error.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

    void seed() override { ++seeds_; }
    int randomInt(int lo, int hi) override;

    // How many times the game re-seeded, and how many numbers it has drawn.
    int Seeds() const { return seeds_; }
    std::size_t Drawn() const { return next_; }

private:
    std::vector<int> numbers_;
    std::size_t next_ = 0;
    int seeds_ = 0;
};

} // namespace quorble::testing
