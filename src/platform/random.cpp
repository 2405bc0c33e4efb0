/*
 * Both sources draw through one uniform helper from their own Mersenne Twister engine; the system
 * source reseeds it from four words of operating-system entropy, each seed() call.
 */
#include "random.h"

namespace quorble {

namespace {
int Uniform(std::mt19937& engine, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(engine);
}
} // namespace

SystemRandom::SystemRandom() { seed(); }

void SystemRandom::seed()
{
    std::random_device entropy;
    std::seed_seq seq{entropy(), entropy(), entropy(), entropy()};
    engine_.seed(seq);
}

int SystemRandom::randomInt(int lo, int hi) { return Uniform(engine_, lo, hi); }

int FixedSeedRandom::randomInt(int lo, int hi) { return Uniform(engine_, lo, hi); }

} // namespace quorble
