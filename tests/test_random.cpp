#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "rt/random_source.h"

namespace {

TEST(RandomSource, DrawsAreSpreadEvenlyOverTheirRange) {
    // A bound just above 2^15 is where a modulo reduction of 16 bits would be
    // most biased; the chi-square test catches any such lean.
    rt::ClockRandom rng;
    rng.seedWith(2026);
    for (std::uint16_t n :
         {std::uint16_t{2}, std::uint16_t{5}, std::uint16_t{10}, std::uint16_t{90}, std::uint16_t{40000}}) {
        const int buckets = n > 1000 ? 2 : n;  // for 40000: low half against high half
        std::vector<long> count(static_cast<std::size_t>(buckets));
        const long draws = 200000;
        for (long i = 0; i < draws; ++i) {
            const std::uint16_t v = rng.draw(n);
            ASSERT_LT(v, n);
            const std::size_t bucket = n > 1000 ? (v < n / 2 ? 0 : 1) : v;
            ++count[bucket];
        }
        double chi2 = 0;
        const double expected = static_cast<double>(draws) / buckets;
        for (long c : count) chi2 += (c - expected) * (c - expected) / expected;
        // Far beyond the 99.9% quantile for these degrees of freedom.
        const double limit = 3.0 * buckets + 30.0;
        EXPECT_LT(chi2, limit) << "bound " << n;
    }
}

TEST(RandomSource, EveryValueOfTheRangeComesUp) {
    rt::ClockRandom rng;
    rng.seedWith(7);
    std::array<bool, 5> seen{};
    for (int i = 0; i < 1000; ++i) seen[rng.draw(5)] = true;
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_EQ(rng.draw(1), 0);
}

TEST(RandomSource, EverySeedingStartsANewSequence) {
    // Seedings in a tight loop fall within the same clock second (and often
    // the same clock tick); each still gives a sequence of its own.
    rt::ClockRandom rng;
    std::vector<std::vector<std::uint16_t>> sequences;
    for (int s = 0; s < 50; ++s) {
        rng.seed();
        std::vector<std::uint16_t> seq;
        for (int i = 0; i < 8; ++i) seq.push_back(rng.draw(60000));
        for (const auto& earlier : sequences) EXPECT_NE(seq, earlier) << "seeding " << s;
        sequences.push_back(seq);
    }
}

TEST(RandomSource, AFixedSeedReplaysTheSameSequence) {
    rt::ClockRandom a, b;
    a.seedWith(99);
    b.seedWith(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.draw(1000), b.draw(1000));
}

}  // namespace
