/*
 * Fills a board's border numbers from a list of tables, either on both borders or down the side
 * against the multipliers 2 to 10. Both ways check the list, draw nine factors per border and
 * store them through one function; the label is made separately and expects a list that is
 * ascending and not empty.
 */
#include "multiplication/logic/tables.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "multiplication/logic/grid.h"
#include "rt/runtime.h"

namespace multiplication {

namespace {

constexpr int kFactors = kSize - 1;  // along each border

// Nine factors of the tables: as many whole rounds of every table as fit,
// the rest distinct tables drawn at random, then all of them shuffled.
std::vector<std::int32_t> border(const std::vector<std::int32_t>& tables, rt::RandomSource& rng) {
    // Four tables give 9 / 4 = 2 whole rounds, 8 factors, and one more draw; twelve give no round
    // and nine distinct draws. The rest is always smaller than n, so n - i stays above zero.
    std::vector<std::int32_t> pool = tables;
    std::vector<std::int32_t> factors;
    const auto n = static_cast<int>(pool.size());
    for (int round = 0; round < kFactors / n; ++round) factors.insert(factors.end(), pool.begin(), pool.end());
    // Partial shuffle: the first (rest) of the pool are distinct draws.
    const int rest = kFactors - static_cast<int>(factors.size());
    for (int i = 0; i < rest; ++i) {
        const int j = i + rng.draw(static_cast<std::uint16_t>(n - i));
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
        factors.push_back(pool[static_cast<std::size_t>(i)]);
    }
    // Without this shuffle the whole rounds would stand in table order.
    for (int i = kFactors - 1; i > 0; --i)
        std::swap(factors[static_cast<std::size_t>(i)], factors[rng.draw(static_cast<std::uint16_t>(i + 1))]);
    return factors;
}

// The top goes to elements 1 to 9 and the left to 10 to 18, where grid.h's products look for them.
// Each list must hold nine.
void setBorders(const std::vector<std::int32_t>& top, const std::vector<std::int32_t>& left, app::Cases& cases) {
    for (int i = 0; i < kFactors; ++i) {
        cases[static_cast<std::size_t>(i + 1)] = rt::to16(top[static_cast<std::size_t>(i)]);
        cases[static_cast<std::size_t>(i + 1 + kFactors)] = rt::to16(left[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

void checkTables(const std::vector<std::int32_t>& tables) {
    // The empty test guards front() and back(). Strict ascent makes these the smallest and
    // largest, so testing the two ends covers the whole range.
    if (tables.empty() || tables.front() < 1 || tables.back() > 90 ||
        std::adjacent_find(tables.begin(), tables.end(), std::greater_equal<>()) != tables.end())
        throw std::invalid_argument("tables must be ascending, distinct, 1 to 90");
}

void bordersFromTables(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases) {
    checkTables(tables);
    cases[0] = rt::to16(tables.back());
    // The top is drawn before the left; tablesDownTheSide draws the left first. Swapping either
    // order changes the grid.
    const std::vector<std::int32_t> top = border(tables, rng), left = border(tables, rng);
    setBorders(top, left, cases);
}

void tablesDownTheSide(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases) {
    checkTables(tables);
    // The first row reaches 10, so table 6 alone still gives a bound of 10, while table 12 gives
    // 12.
    cases[0] = rt::to16(std::max(tables.back(), kSize));
    const std::vector<std::int32_t> left = border(tables, rng);
    std::vector<std::int32_t> multipliers(kFactors);
    // Nine multipliers make exactly one round, so border() merely shuffles them.
    std::iota(multipliers.begin(), multipliers.end(), 2);
    setBorders(border(multipliers, rng), left, cases);
}

std::string tablesLabel(const std::vector<std::int32_t>& tables) {
    if (tables.size() == 1) return "Table de " + rt::intToStr(tables.front());
    // Tables 2 to 9 take the short form; 6 and 7, being only two, read "Tables de 6 et 7".
    if (tables.size() >= 3 && tables.back() - tables.front() + 1 == static_cast<std::int32_t>(tables.size()))
        return "Tables de " + rt::intToStr(tables.front()) + " à " + rt::intToStr(tables.back());
    std::string label = "Tables de ";
    for (std::size_t i = 0; i < tables.size(); ++i)
        label += (i == 0 ? "" : i + 1 == tables.size() ? " et " : ", ") + rt::intToStr(tables[i]);
    return label;
}

}  // namespace multiplication
