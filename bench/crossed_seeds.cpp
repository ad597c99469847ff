// Every number of a range through the crossed-grid generator, level by level,
// run by hand: the time of each grid (the slowest numbers, the median, the
// 99th percentile) and the difficulty of the grids made, as tables.
//
//   crossed_seeds [--count N] [--first N]    (default: 100000 numbers from 1)
//
// The generator's tables are made before the clock starts; their cost, paid
// by a program's first grid, is printed apart.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void table(const char* what, const std::map<int, long>& counts, long total) {
    std::printf("| %s |", what);
    for (const auto& [value, count] : counts) std::printf(" %d: %.1f %% |", value, 100.0 * count / total);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t first = 1, count = 100'000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto value = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        if (std::strcmp(argv[i], "--count") == 0) count = value;
        if (std::strcmp(argv[i], "--first") == 0) first = value;
    }

    const Clock::time_point tablesStart = Clock::now();
    for (int level = 1; level <= crossed::kLevels; ++level) crossed::generatedGrid(level, 0);
    std::printf("tables and first grid of each level: %.0f us\n\n", microseconds(Clock::now() - tablesStart));

    for (int level = 1; level <= crossed::kLevels; ++level) {
        std::vector<std::pair<double, std::uint32_t>> times;
        std::map<int, long> own, crossing, rounds, operators, timesOrDivide, largest;
        const Clock::time_point start = Clock::now();
        for (std::uint32_t n = first; n - first < count; ++n) {
            const Clock::time_point t = Clock::now();
            const crossed::Grid grid = crossed::generatedGrid(level, n);
            times.emplace_back(microseconds(Clock::now() - t), n);
            const crossed::Difficulty d = crossed::difficulty(grid);
            ++own[d.onTheirOwn];
            ++crossing[d.needCrossing];
            ++rounds[d.rounds];
            ++operators[d.missingOperators];
            int multiplicative = 0;
            long top = 0;
            for (const crossed::Cell& cell : grid.cells) {
                multiplicative += cell.text == "*" || cell.text == "/" ? 1 : 0;
                if (!cell.text.empty() && cell.text[0] >= '0' && cell.text[0] <= '9')
                    top = std::max(top, std::strtol(std::string(cell.text).c_str(), nullptr, 10));
            }
            ++timesOrDivide[multiplicative];
            // The largest number, by tenths of the level's bound.
            ++largest[static_cast<int>((10 * (top - 1)) / crossed::levelRules(level).bound)];
        }
        const double total = microseconds(Clock::now() - start);
        std::sort(times.begin(), times.end());
        const auto at = [&](double q) { return times[static_cast<std::size_t>(q * (times.size() - 1))].first; };
        std::printf("## level %d: %u numbers from %u\n", level, count, first);
        std::printf("grids per second: %.0f; median %.1f us, p99 %.1f us; slowest as run:", 1e6 * count / total,
                    at(0.5), at(0.99));
        for (std::size_t k = 0; k < 5 && k < times.size(); ++k)
            std::printf(" %u (%.0f us)", times[times.size() - 1 - k].second, times[times.size() - 1 - k].first);
        // A single run can be held up by the machine; the 50 slowest numbers
        // timed again, best of 20, give what the number itself costs.
        std::vector<std::pair<double, std::uint32_t>> again;
        for (std::size_t k = 0; k < 50 && k < times.size(); ++k) {
            const std::uint32_t n = times[times.size() - 1 - k].second;
            double best = 1e300;
            for (int r = 0; r < 20; ++r) {
                const Clock::time_point t = Clock::now();
                crossed::generatedGrid(level, n);
                best = std::min(best, microseconds(Clock::now() - t));
            }
            again.emplace_back(best, n);
        }
        std::sort(again.rbegin(), again.rend());
        std::printf("\nslowest timed again:");
        for (std::size_t k = 0; k < 5 && k < again.size(); ++k)
            std::printf(" %u (%.0f us)", again[k].second, again[k].first);
        std::printf("\n\n| measure | share of grids |\n|---|---|\n");
        table("calculations on their own", own, count);
        table("calculations that need a crossing one", crossing, count);
        table("rounds", rounds, count);
        table("missing operators", operators, count);
        table("* and / in the grid", timesOrDivide, count);
        table("largest number, tenth of the bound", largest, count);
        std::printf("\n");
    }
    return 0;
}
