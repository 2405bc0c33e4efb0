/*
 * Hands out the test's script one number per draw, after checking that the number lies in the
 * asked range.
 */
#include "scripted_random.h"

#include <stdexcept>
#include <string>

namespace quorble::testing {

int ScriptedRandom::randomInt(int lo, int hi)
{
    if (next_ >= numbers_.size())
        throw std::logic_error("ScriptedRandom: draw " + std::to_string(next_ + 1) + " is past the script");
    int number = numbers_[next_++];
    // Both ends count: for randomInt(1, 3), a scripted 3 passes and a 4 throws.
    if (number < lo || number > hi)
        throw std::logic_error("ScriptedRandom: " + std::to_string(number) + " is outside " + std::to_string(lo) +
                               ".." + std::to_string(hi));
    return number;
}

} // namespace quorble::testing
