#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "magic/logic/generator.h"
#include "rt/random_source.h"
#include "rt/runtime.h"
#include "support/scripted_random.h"

namespace {

using magic::Cases;
using magic::GenStats;

using testing_support::recording;
using testing_support::ScriptedRandom;

// A test name such as "K6S1000", "K6Sminus5".
std::string sizeAndSum(int k, int S) {
    return "K" + std::to_string(k) + "S" + (S < 0 ? "minus" + std::to_string(-S) : std::to_string(S));
}

int at(const Cases& cases, int k, int r, int c) { return cases[static_cast<std::size_t>(k * (r - 1) + c)]; }

// ---------------------------------------------------------------------------
// Every square: lines sum to S, cells within 1 .. S - k + 1, nothing written
// past k * k, and the counts match the calls the source saw.

struct SizeAndSum {
    int k;
    std::int16_t S;
    int seeds;
};
void PrintTo(const SizeAndSum& p, std::ostream* os) { *os << sizeAndSum(p.k, p.S); }

class GeneratedSquare : public ::testing::TestWithParam<SizeAndSum> {};

TEST_P(GeneratedSquare, RowsAndColumnsSumToSAndEveryCellIsPositive) {
    const auto [k, S, seeds] = GetParam();
    for (int seed = 1; seed <= seeds; ++seed) {
        auto rng = recording(static_cast<std::uint64_t>(seed) * 1000003u + static_cast<std::uint64_t>(k * S));
        Cases cases;
        cases.fill(-7);
        GenStats stats;
        magic::generate(k, S, rng, cases, &stats);

        SCOPED_TRACE("k=" + std::to_string(k) + " S=" + std::to_string(S) + " seed=" + std::to_string(seed));
        ASSERT_EQ(cases[0], S);
        for (int i = 0; i < k; ++i) {
            int row = 0, col = 0;
            for (int j = 0; j < k; ++j) {
                row += at(cases, k, i + 1, j + 1);
                col += at(cases, k, j + 1, i + 1);
            }
            ASSERT_EQ(row, S) << "row " << i + 1;
            ASSERT_EQ(col, S) << "column " << i + 1;
        }
        for (int n = 1; n <= k * k; ++n) {
            ASSERT_GE(cases[n], 1) << "cell " << n;
            ASSERT_LE(cases[n], S - k + 1) << "cell " << n;
        }
        for (std::size_t n = static_cast<std::size_t>(k * k) + 1; n < cases.size(); ++n) ASSERT_EQ(cases[n], -7);
        if (k == 3) {
            ASSERT_LT(at(cases, 3, 2, 3), at(cases, 3, 1, 3)) << "c6 < c3";
        }

        ASSERT_EQ(stats.draws, static_cast<long>(rng.log.size()));
        for (const auto& [bound, value] : rng.log) ASSERT_GE(bound, 2) << "every bound leaves 1 drawable";
    }
}

// Besides 10 and 1000: the top of the 16-bit range, and the smallest sums. For
// 4 x 4 to 6 x 6 the smallest sum S = k has all ones as its only square (the
// bound S - k + 1 above is 1), so 6 x 6 with S = 6 must give 36 ones.
INSTANTIATE_TEST_SUITE_P(Sums, GeneratedSquare,
                         ::testing::Values(SizeAndSum{3, 10, 300}, SizeAndSum{3, 1000, 300}, SizeAndSum{4, 10, 300},
                                           SizeAndSum{4, 1000, 300}, SizeAndSum{5, 10, 300}, SizeAndSum{5, 1000, 300},
                                           SizeAndSum{6, 10, 300}, SizeAndSum{6, 1000, 300}, SizeAndSum{3, 32767, 50},
                                           SizeAndSum{6, 32767, 50}, SizeAndSum{3, 4, 50}, SizeAndSum{4, 4, 20},
                                           SizeAndSum{5, 5, 20}, SizeAndSum{6, 6, 20}),
                         [](const auto& info) { return sizeAndSum(info.param.k, info.param.S); });

// ---------------------------------------------------------------------------
// Replayed draws: a redraw asks the same bound again with the cells before it
// kept; a restart asks for c1 again, with bound S.

struct Replay {
    const char* name;
    int k;
    std::int16_t S;
    std::vector<std::uint16_t> script;
    std::vector<std::uint16_t> bounds;
    long restarts;
    std::vector<std::int16_t> square;
};
void PrintTo(const Replay& p, std::ostream* os) { *os << p.name; }

class ReplayedDraws : public ::testing::TestWithParam<Replay> {};

TEST_P(ReplayedDraws, AskTheBoundsOfTheRulesAndEndWithTheSquare) {
    const Replay& p = GetParam();
    ScriptedRandom rng(p.script);
    Cases cases{};
    GenStats stats;
    magic::generate(p.k, p.S, rng, cases, &stats);
    EXPECT_EQ(rng.bounds, p.bounds);
    EXPECT_TRUE(rng.used());
    EXPECT_EQ(stats.draws, static_cast<long>(p.script.size()));
    EXPECT_EQ(stats.restarts, p.restarts);
    EXPECT_EQ(std::vector<std::int16_t>(cases.begin() + 1, cases.begin() + 1 + p.k * p.k), p.square);
}

const std::vector<std::int16_t> example3 = {2, 3, 5, 4, 2, 4, 4, 5, 1};
const std::vector<std::int16_t> latin4 = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3};
// The draws that build latin4 for S = 10, and the bounds they are drawn with.
const std::vector<std::uint16_t> latin4Draws = {1, 2, 3, 2, 3, 4, 3, 4, 1};
const std::vector<std::uint16_t> latin4Bounds = {10, 9, 7, 9, 8, 5, 7, 7, 3};

std::vector<std::uint16_t> then(std::vector<std::uint16_t> a, const std::vector<std::uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayedDraws,
    ::testing::Values(
        // c1 = 0 and c1 = S - 1 redrawn, c2 = 0 redrawn, c5 = 0 and c5 = 6
        // (leaves 0 for c6) redrawn; c5's bound is S - c2 = 7, not S - c4 = 6.
        Replay{"Redraws3", 3, 10, {0, 9, 2, 0, 3, 4, 0, 6, 2}, {10, 10, 10, 8, 8, 8, 7, 7, 7}, 0, example3},
        // c1 = 2, c2 = 3, c4 = 1, c5 = 1: c6 = 8 >= c3 = 5.
        Replay{"RestartAtC6", 3, 10, {2, 3, 1, 1, 2, 3, 4, 2}, {10, 8, 8, 7, 10, 8, 8, 7}, 1, example3},
        // c1 = c2 = c4 = 1, c5 = 2: c6 = 7 < c3 = 8, but c9 = -5.
        Replay{"RestartAtC9", 3, 10, {1, 1, 1, 2, 2, 3, 4, 2}, {10, 9, 9, 9, 10, 8, 8, 7}, 1, example3},
        // c1 = 0 and 8 (leaves 2 < 3 below) redrawn, c2 = 7 (leaves 1 < 2 to
        // the right) redrawn; then c8 = 7 leaves 0 < 2 in column 4: restart.
        Replay{"RedrawsThenRestartAtC8", 4, 10, then({0, 8, 2, 7, 2, 3, 1, 1, 1}, latin4Draws),
               then({10, 10, 10, 8, 8, 6, 8, 9, 8}, latin4Bounds), 1, latin4},
        // c12 = 7 is positive but leaves -5 for c16: the next draw is c1's.
        Replay{"RestartAtC12", 4, 10, then({1, 2, 3, 1, 2, 3, 1, 1, 1}, latin4Draws),
               then({10, 9, 7, 9, 9, 7, 8, 9, 8}, latin4Bounds), 1, latin4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Generator, EveryValueIsStoredBeforeItIsTested) {
    // The failed attempt of RestartAtC9 is still in cases when c1 is drawn
    // again: c9 = -5 was stored, then tested.
    Cases cases{};
    ScriptedRandom rng({1, 1, 1, 2, 2, 3, 4, 2});
    rng.watch(&cases);
    magic::generate(3, 10, rng, cases);
    ASSERT_EQ(rng.seen.size(), 8u);
    const Cases& atRestart = rng.seen[4];
    EXPECT_EQ(std::vector<std::int16_t>(atRestart.begin(), atRestart.begin() + 10),
              (std::vector<std::int16_t>{10, 1, 1, 8, 1, 2, 7, 8, 7, -5}));
}

// ---------------------------------------------------------------------------
// The 4 x 4, 5 x 5 and 6 x 6 games give their rules as step lists, cell by
// cell. Run as written, each list must draw exactly what generate() draws.

struct Check {
    bool ofCell;  // the cell's own value, else S minus the cells listed
    std::vector<int> minus;
    int atLeast;
};
Check self(int atLeast) { return {true, {}, atLeast}; }
Check rest(std::vector<int> minus, int atLeast) { return {false, std::move(minus), atLeast}; }

// Drawn steps draw (S minus the cells listed) and redraw on a failed check;
// computed steps take that value and restart on a failed check.
struct Step {
    int cell;
    bool drawn;
    std::vector<int> minus;
    std::vector<Check> checks;
};

const std::vector<Step> steps4 = {
    {1, true, {}, {rest({1}, 3), self(1)}},
    {2, true, {1}, {rest({1, 2}, 2), rest({2}, 3), self(1)}},
    {3, true, {1, 2}, {rest({1, 2, 3}, 1), rest({3}, 1), self(1)}},
    {4, false, {1, 2, 3}, {rest({4}, 3), self(1)}},
    {5, true, {1}, {rest({1, 5}, 2), rest({5}, 3), self(1)}},
    {6, true, {5}, {rest({2, 6}, 2), rest({5, 6}, 2), self(1)}},
    {7, true, {5, 6}, {rest({3, 7}, 2), rest({5, 6, 7}, 1), self(1)}},
    {8, false, {5, 6, 7}, {rest({4, 8}, 2), self(1)}},
    {9, true, {1, 5}, {rest({1, 5, 9}, 1), rest({9}, 3), self(1)}},
    {10, true, {9}, {rest({2, 6, 10}, 1), rest({9, 10}, 2), self(1)}},
    {11, true, {9, 10}, {rest({3, 7, 11}, 1), rest({9, 10, 11}, 1), self(1)}},
    {12, false, {9, 10, 11}, {self(1)}},
    {13, false, {1, 5, 9}, {self(1)}},
    {14, false, {2, 6, 10}, {self(1)}},
    {15, false, {3, 7, 11}, {self(1)}},
    {16, false, {4, 8, 12}, {self(1)}},
};

const std::vector<Step> steps5 = {
    {1, true, {}, {rest({1}, 4), self(1)}},
    {2, true, {1}, {rest({1, 2}, 3), rest({2}, 4), self(1)}},
    {3, true, {1, 2}, {rest({1, 2, 3}, 2), rest({3}, 4), self(1)}},
    {4, true, {1, 2, 3}, {rest({1, 2, 3, 4}, 1), rest({4}, 4), self(1)}},
    {5, false, {1, 2, 3, 4}, {rest({5}, 4), self(1)}},
    {6, true, {1}, {rest({1, 6}, 3), rest({6}, 4), self(1)}},
    {7, true, {6}, {rest({2, 7}, 3), rest({6, 7}, 3), self(1)}},
    {8, true, {6, 7}, {rest({3, 8}, 3), rest({6, 7, 8}, 2), self(1)}},
    {9, true, {6, 7, 8}, {rest({4, 9}, 3), rest({6, 7, 8, 9}, 1), self(1)}},
    {10, false, {6, 7, 8, 9}, {rest({5, 10}, 3), self(1)}},
    {11, true, {1, 6}, {rest({1, 6, 11}, 2), rest({11}, 4), self(1)}},
    {12, true, {11}, {rest({2, 7, 12}, 2), rest({11, 12}, 3), self(1)}},
    {13, true, {11, 12}, {rest({3, 8, 13}, 2), rest({11, 12, 13}, 2), self(1)}},
    {14, true, {11, 12, 13}, {rest({4, 9, 14}, 2), rest({11, 12, 13, 14}, 1), self(1)}},
    {15, false, {11, 12, 13, 14}, {rest({5, 10, 15}, 2), self(1)}},
    {16, true, {1, 6, 11}, {rest({1, 6, 11, 16}, 1), rest({16}, 4), self(1)}},
    {17, true, {16}, {rest({2, 7, 12, 17}, 1), rest({16, 17}, 3), self(1)}},
    {18, true, {16, 17}, {rest({3, 8, 13, 18}, 1), rest({16, 17, 18}, 2), self(1)}},
    {19, true, {16, 17, 18}, {rest({4, 9, 14, 19}, 1), rest({16, 17, 18, 19}, 1), self(1)}},
    {20, false, {16, 17, 18, 19}, {rest({5, 10, 15, 20}, 1), self(1)}},
    {21, false, {1, 6, 11, 16}, {self(1)}},
    {22, false, {2, 7, 12, 17}, {self(1)}},
    {23, false, {3, 8, 13, 18}, {self(1)}},
    {24, false, {4, 9, 14, 19}, {self(1)}},
    {25, false, {5, 10, 15, 20}, {self(1)}},
};

const std::vector<Step> steps6 = {
    {1, true, {}, {rest({1}, 5), self(1)}},
    {2, true, {1}, {rest({1, 2}, 4), rest({2}, 5), self(1)}},
    {3, true, {1, 2}, {rest({1, 2, 3}, 3), rest({3}, 5), self(1)}},
    {4, true, {1, 2, 3}, {rest({1, 2, 3, 4}, 2), rest({4}, 5), self(1)}},
    {5, true, {1, 2, 3, 4}, {rest({1, 2, 3, 4, 5}, 1), rest({5}, 5), self(1)}},
    {6, false, {1, 2, 3, 4, 5}, {}},
    {7, true, {1}, {rest({1, 7}, 4), rest({7}, 5), self(1)}},
    {8, true, {7}, {rest({2, 8}, 4), rest({7, 8}, 4), self(1)}},
    {9, true, {7, 8}, {rest({3, 9}, 4), rest({7, 8, 9}, 3), self(1)}},
    {10, true, {7, 8, 9}, {rest({4, 10}, 4), rest({7, 8, 9, 10}, 2), self(1)}},
    {11, true, {7, 8, 9, 10}, {rest({5, 11}, 4), rest({7, 8, 9, 10, 11}, 1), self(1)}},
    {12, false, {7, 8, 9, 10, 11}, {rest({6, 12}, 4), self(1)}},
    {13, true, {1, 7}, {rest({1, 7, 13}, 3), rest({13}, 5), self(1)}},
    {14, true, {13}, {rest({2, 8, 14}, 3), rest({13, 14}, 4), self(1)}},
    {15, true, {13, 14}, {rest({3, 9, 15}, 3), rest({13, 14, 15}, 3), self(1)}},
    {16, true, {13, 14, 15}, {rest({4, 10, 16}, 3), rest({13, 14, 15, 16}, 2), self(1)}},
    {17, true, {13, 14, 15, 16}, {rest({5, 11, 17}, 3), rest({13, 14, 15, 16, 17}, 1), self(1)}},
    {18, false, {13, 14, 15, 16, 17}, {rest({6, 12, 18}, 3), self(1)}},
    {19, true, {1, 7, 13}, {rest({1, 7, 13, 19}, 2), rest({19}, 5), self(1)}},
    {20, true, {19}, {rest({2, 8, 14, 20}, 2), rest({19, 20}, 4), self(1)}},
    {21, true, {19, 20}, {rest({3, 9, 15, 21}, 2), rest({19, 20, 21}, 3), self(1)}},
    {22, true, {19, 20, 21}, {rest({4, 10, 16, 22}, 2), rest({19, 20, 21, 22}, 2), self(1)}},
    {23, true, {19, 20, 21, 22}, {rest({5, 11, 17, 23}, 2), rest({19, 20, 21, 22, 23}, 1), self(1)}},
    {24, false, {19, 20, 21, 22, 23}, {rest({6, 12, 18, 24}, 2), self(1)}},
    {25, true, {1, 7, 13, 19}, {rest({1, 7, 13, 19, 25}, 1), rest({25}, 5), self(1)}},
    {26, true, {25}, {rest({2, 8, 14, 20, 26}, 1), rest({25, 26}, 4), self(1)}},
    {27, true, {25, 26}, {rest({3, 9, 15, 21, 27}, 1), rest({25, 26, 27}, 3), self(1)}},
    {28, true, {25, 26, 27}, {rest({4, 10, 16, 22, 28}, 1), rest({25, 26, 27, 28}, 2), self(1)}},
    {29, true, {25, 26, 27, 28}, {rest({5, 11, 17, 23, 29}, 1), rest({25, 26, 27, 28, 29}, 1), self(1)}},
    {30, false, {25, 26, 27, 28, 29}, {rest({6, 12, 18, 24, 30}, 1), self(1)}},
    {31, false, {1, 7, 13, 19, 25}, {}},
    {32, false, {2, 8, 14, 20, 26}, {}},
    {33, false, {3, 9, 15, 21, 27}, {}},
    {34, false, {4, 10, 16, 22, 28}, {}},
    {35, false, {5, 11, 17, 23, 29}, {}},
    {36, false, {6, 12, 18, 24, 30}, {}},
};

std::int16_t sMinus(std::int16_t S, const std::vector<int>& cells, const Cases& cases) {
    std::int16_t v = S;
    for (int c : cells) v = rt::sub16(v, cases[static_cast<std::size_t>(c)]);
    return v;
}

// Runs a step list; returns the cells at which it restarted, in order.
std::vector<int> runSteps(const std::vector<Step>& steps, std::int16_t S, rt::RandomSource& rng, Cases& cases) {
    std::vector<int> restartedAt;
    cases[0] = S;
    for (std::size_t i = 0; i < steps.size();) {
        const Step& step = steps[i];
        const auto passes = [&] {
            for (const Check& ch : step.checks) {
                const int v = ch.ofCell ? cases[static_cast<std::size_t>(step.cell)] : sMinus(S, ch.minus, cases);
                if (v < ch.atLeast) return false;
            }
            return true;
        };
        const std::int16_t value = sMinus(S, step.minus, cases);
        if (step.drawn) {
            do {
                cases[static_cast<std::size_t>(step.cell)] =
                    static_cast<std::int16_t>(rng.draw(static_cast<std::uint16_t>(value)));
            } while (!passes());
            ++i;
        } else {
            cases[static_cast<std::size_t>(step.cell)] = value;
            if (passes()) {
                ++i;
            } else {
                restartedAt.push_back(step.cell);
                i = 0;
            }
        }
    }
    return restartedAt;
}

struct StepList {
    int k;
    const std::vector<Step>* steps;
    std::int16_t S;
};
void PrintTo(const StepList& p, std::ostream* os) { *os << sizeAndSum(p.k, p.S); }

class StepLists : public ::testing::TestWithParam<StepList> {};

TEST_P(StepLists, DrawExactlyWhatTheGeneratorDraws) {
    const auto [k, steps, S] = GetParam();
    int lateRestarts = 0;  // restarts the list makes in its last row
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
        auto forList = recording(seed);
        auto forGenerator = recording(seed);
        Cases byList{}, byGenerator{};
        const std::vector<int> restartedAt = runSteps(*steps, S, forList, byList);
        GenStats stats;
        magic::generate(k, S, forGenerator, byGenerator, &stats);

        ASSERT_EQ(forGenerator.log, forList.log) << "seed " << seed;
        ASSERT_EQ(byGenerator, byList) << "seed " << seed;
        ASSERT_EQ(stats.restarts, static_cast<long>(restartedAt.size())) << "seed " << seed;
        for (int cell : restartedAt) lateRestarts += cell > k * (k - 1);
    }
    // The 4 x 4 list has no column test on c12 and catches such a c12 only
    // at c16: make sure that path was taken, and gave the same draws.
    if (k == 4 && S == 10) {
        EXPECT_GT(lateRestarts, 0);
    }
    if (k != 4) {
        EXPECT_EQ(lateRestarts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StepLists,
                         ::testing::Values(StepList{4, &steps4, 10}, StepList{4, &steps4, 1000},
                                           StepList{5, &steps5, 10}, StepList{5, &steps5, 1000},
                                           StepList{6, &steps6, 10}, StepList{6, &steps6, 1000}),
                         [](const auto& info) { return sizeAndSum(info.param.k, info.param.S); });

// ---------------------------------------------------------------------------
// Faults and the conversion of the typed number.

struct BadSum {
    int k;
    std::int16_t S;
};
void PrintTo(const BadSum& p, std::ostream* os) { *os << sizeAndSum(p.k, p.S); }

class SumTooSmall : public ::testing::TestWithParam<BadSum> {};

TEST_P(SumTooSmall, IsARangeFaultBeforeAnyDraw) {
    // Below the smallest sum the rejection loops could never end.
    const auto [k, S] = GetParam();
    ScriptedRandom rng(std::vector<std::uint16_t>{});
    Cases cases{};
    EXPECT_THROW(magic::generate(k, S, rng, cases), rt::RangeError);
    EXPECT_TRUE(rng.bounds.empty());
    EXPECT_EQ(cases[0], S);
}

INSTANTIATE_TEST_SUITE_P(Sums, SumTooSmall,
                         ::testing::Values(BadSum{3, 3}, BadSum{3, 0}, BadSum{3, -1}, BadSum{4, 3}, BadSum{5, 4},
                                           BadSum{6, 5}, BadSum{6, 0}, BadSum{6, -32768}),
                         [](const auto& info) { return sizeAndSum(info.param.k, info.param.S); });

TEST(Generator, OnlySizesThreeToSixExist) {
    rt::ClockRandom rng;
    Cases cases{};
    EXPECT_THROW(magic::generate(2, 10, rng, cases), std::invalid_argument);
    EXPECT_THROW(magic::generate(7, 10, rng, cases), std::invalid_argument);
    EXPECT_THROW(magic::squareForText(7, "10", rng, cases), std::invalid_argument);
}

struct Typed {
    const char* nombre;
    std::int16_t S;
};
void PrintTo(const Typed& p, std::ostream* os) { *os << '"' << p.nombre << '"'; }

class TypedSum : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedSum, IsConvertedLikeTheRunTimeDoes) {
    rt::ClockRandom rng;
    rng.seedWith(12);
    Cases cases{};
    magic::squareForText(4, GetParam().nombre, rng, cases);
    EXPECT_EQ(cases[0], GetParam().S);
    EXPECT_EQ(cases[1] + cases[2] + cases[3] + cases[4], GetParam().S);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedSum,
                         ::testing::Values(Typed{"10", 10}, Typed{"012", 12}, Typed{"  +15", 15}, Typed{"$14", 20},
                                           Typed{"32767", 32767}));

TEST(Calculcases, ATextThatIsNoNumberLeavesCasesAlone) {
    rt::ClockRandom rng;
    Cases cases;
    cases.fill(3);
    const Cases before = cases;
    EXPECT_THROW(magic::squareForText(3, "1O", rng, cases), rt::ConvertError);
    EXPECT_THROW(magic::squareForText(3, "", rng, cases), rt::ConvertError);
    EXPECT_THROW(magic::squareForText(3, "10 ", rng, cases), rt::ConvertError);
    // An integer, but not a 16-bit one.
    EXPECT_THROW(magic::squareForText(3, "32768", rng, cases), rt::RangeError);
    EXPECT_EQ(cases, before);
}

// ---------------------------------------------------------------------------
// The cost of a square, over 20000 squares from a fixed seed. Reference
// figures from a million squares; for 3 x 3 with S = 10 the mean number of
// restarts (3.080), of draws (21.96) and the share of squares without a
// restart (0.2451) are exact, from all paths of the algorithm enumerated.

struct Cost {
    int k;
    std::int16_t S;
    double medianDraws, medianTol;
    double meanDraws, meanDrawsTol;
    double meanRestarts, restartsTol;
    double noRestart, noRestartTol;
};
void PrintTo(const Cost& p, std::ostream* os) { *os << sizeAndSum(p.k, p.S); }

class SquareCost : public ::testing::TestWithParam<Cost> {};

TEST_P(SquareCost, MatchesTheFiguresOfTheAlgorithm) {
    const Cost& p = GetParam();
    rt::ClockRandom rng;
    rng.seedWith(20000u + static_cast<std::uint64_t>(p.k));
    const int squares = 20000;
    std::vector<long> draws;
    double restarts = 0;
    int withoutRestart = 0;
    Cases cases{};
    for (int i = 0; i < squares; ++i) {
        GenStats stats;
        magic::generate(p.k, p.S, rng, cases, &stats);
        draws.push_back(stats.draws);
        restarts += static_cast<double>(stats.restarts);
        withoutRestart += stats.restarts == 0;
    }
    double meanDraws = 0;
    for (long d : draws) meanDraws += static_cast<double>(d);
    meanDraws /= squares;
    std::nth_element(draws.begin(), draws.begin() + squares / 2, draws.end());

    EXPECT_NEAR(static_cast<double>(draws[squares / 2]), p.medianDraws, p.medianTol);
    EXPECT_NEAR(meanDraws, p.meanDraws, p.meanDrawsTol);
    EXPECT_NEAR(restarts / squares, p.meanRestarts, p.restartsTol);
    EXPECT_NEAR(static_cast<double>(withoutRestart) / squares, p.noRestart, p.noRestartTol);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SquareCost,
                         ::testing::Values(Cost{3, 10, 16, 1, 21.96, 0.6, 3.080, 0.12, 0.2451, 0.015},
                                           Cost{6, 10, 76, 3, 88.0, 2.0, 0.202, 0.015, 0.832, 0.012},
                                           Cost{6, 100, 80, 3, 116.9, 4.0, 0.168, 0.015, 0.856, 0.012},
                                           Cost{6, 1000, 83, 3, 214.3, 12.0, 0.163, 0.015, 0.860, 0.012}),
                         [](const auto& info) { return sizeAndSum(info.param.k, info.param.S); });

}  // namespace
