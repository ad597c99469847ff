#include "multiplication/logic/tables.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "multiplication/logic/grid.h"
#include "multiplication/logic/puzzle.h"
#include "rt/runtime.h"

namespace multiplication {

namespace {

constexpr int kFactors = kSize - 1;  // along each border

// Nine factors of the tables: as many whole rounds of every table as fit,
// the rest distinct tables drawn at random, then all of them shuffled.
std::vector<std::int32_t> border(const std::vector<std::int32_t>& tables, rt::RandomSource& rng) {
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
    for (int i = kFactors - 1; i > 0; --i)
        std::swap(factors[static_cast<std::size_t>(i)], factors[rng.draw(static_cast<std::uint16_t>(i + 1))]);
    return factors;
}

}  // namespace

void bordersFromTables(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases) {
    if (tables.empty() || tables.front() < 1 || tables.back() > 90 ||
        std::adjacent_find(tables.begin(), tables.end(), std::greater_equal<>()) != tables.end())
        throw std::invalid_argument("tables must be ascending, distinct, 1 to 90");
    cases[0] = rt::to16(tables.back());
    const std::vector<std::int32_t> top = border(tables, rng), left = border(tables, rng);
    for (int i = 0; i < kFactors; ++i) {
        cases[static_cast<std::size_t>(i + 1)] = rt::to16(top[static_cast<std::size_t>(i)]);
        cases[static_cast<std::size_t>(i + 1 + kFactors)] = rt::to16(left[static_cast<std::size_t>(i)]);
    }
}

app::Puzzle tablesPuzzle(const std::vector<std::int32_t>& tables, rt::RandomSource& rng) {
    app::Board board{"", {}, 0};
    bordersFromTables(tables, rng, board.values);
    board.number = rt::intToStr(board.values[0]);
    return puzzle(board);
}

}  // namespace multiplication
