// The program's random source: one generator, seeded from the clock.
#pragma once

#include <cstdint>

namespace rt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // New state from the clock; every seeding starts a new sequence.
    virtual void seed() = 0;
    // An integer spread evenly over 0 .. n - 1, for 1 <= n <= 65535.
    virtual std::uint16_t draw(std::uint16_t n) = 0;
};

// The generator behind the program's draws (a 64-bit permuted congruential
// generator; draws use rejection, so there is no modulo bias).
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void seed() override;
    std::uint16_t draw(std::uint16_t n) override;
    // A fixed state, for replaying a sequence.
    void seedWith(std::uint64_t state);
    std::uint32_t next32();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 1;
};

// The one source the windows draw from.
RandomSource& random();
// Replaces the program's source (tests); nullptr restores the clock source.
void setRandom(RandomSource* source);

}  // namespace rt
