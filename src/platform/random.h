#pragma once
#include <cstdint>
#include <random>

namespace quorble {

// Where the game's random numbers come from. The game re-seeds before each
// placement and each choice of next balls, and relies only on every draw
// being uniform over its inclusive range.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a fresh stream; the game gives no seed of its own.
    virtual void seed() = 0;
    // A whole number from lo to hi, both included, every value equally likely.
    virtual int randomInt(int lo, int hi) = 0;
};

// The program's source: every seed() draws a new seed from the operating
// system's entropy pool, so two re-seeds within one second still differ.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    void seed() override;
    int randomInt(int lo, int hi) override;

private:
    std::mt19937 engine_;
};

// A repeatable source for tests: seed() does not restart the stream, so a
// whole game played with one FixedSeedRandom is the same every run.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint32_t seed) : engine_(seed) {}
    void seed() override {}
    int randomInt(int lo, int hi) override;

private:
    std::mt19937 engine_;
};

} // namespace quorble
