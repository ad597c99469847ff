/*
 * Gives the program its random numbers through one replaceable source: the one installed with
 * setRandom, or else a generator made on first use. That generator is a PCG, a 64-bit linear
 * congruential state whose output is scrambled to 32 bits, seeded from the clock, a counter and
 * the system's random device.
 */
#include "rt/random_source.h"

#include <atomic>
#include <chrono>
#include <random>

namespace rt {

namespace {

// Advances x as well as returning a mixed value, so repeated calls on one variable give a
// sequence.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mixed into every clock seed, so that two seedings within the same clock
// tick still give different sequences.
std::atomic<std::uint64_t> seedings{0};

}  // namespace

ClockRandom::ClockRandom() { seed(); }

void ClockRandom::seed() {
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::uint64_t mix = now ^ (seedings.fetch_add(1) * 0xD1B54A32D192ED03ull);
    mix ^= static_cast<std::uint64_t>(std::random_device{}()) << 32;
    seedWith(splitmix(mix));
}

void ClockRandom::seedWith(std::uint64_t state) {
    std::uint64_t s = state;
    // The low bit is forced to 1 because the generator reaches its full period only with an odd
    // increment.
    inc_ = (splitmix(s) << 1u) | 1u;
    state_ = 0;
    next32();
    state_ += splitmix(s);
    next32();
}

std::uint32_t ClockRandom::next32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint16_t ClockRandom::draw(std::uint16_t n) {
    if (n <= 1) return 0;
    // Lemire's multiply-and-reject: every value of 0 .. n - 1 equally likely.
    std::uint64_t m = std::uint64_t{next32()} * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n: for n = 10 it is 6, so low halves 0 to 5 are drawn again. Testing
        // low < n first usually spares the division.
        const std::uint32_t threshold = (0u - std::uint32_t{n}) % n;
        while (low < threshold) {
            m = std::uint64_t{next32()} * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint16_t>(m >> 32);
}

namespace {
RandomSource* current = nullptr;
}

RandomSource& random() {
    static ClockRandom clock;
    return current ? *current : clock;
}

// Null brings back the clock generator. The pointer is only borrowed, so the source must outlive
// its use.
void setRandom(RandomSource* source) { current = source; }

}  // namespace rt
