// Cost of new crossed grids: grids per second at each level, each the grid
// of a level and a number (its source seeded from both, as the game does),
// and the solver's share of it.
//
// BM_GeneratedGrid/<level>: one grid per iteration, the numbers 1, 2, 3, ...
// (the first ladder's levels, which the game window deals).
// BM_ClassGrid/<level>: the same at the classes' levels, which sheets draw.
// BM_Solve/<level>: the solver over one of 1000 grids of the level, made
// beforehand.
// The slowest numbers over a long run are bench/crossed_seeds' task.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "crossed/logic/generator.h"
#include "crossed/logic/solver.h"

namespace {

void BM_GeneratedGrid(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::uint32_t number = 1;
    for (auto _ : state) benchmark::DoNotOptimize(crossed::generatedGrid(level, number++));
    state.counters["grids_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratedGrid)->DenseRange(1, crossed::kLevels)->Unit(benchmark::kMicrosecond);

void BM_ClassGrid(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::uint32_t number = 1;
    for (auto _ : state) benchmark::DoNotOptimize(crossed::generatedGrid(app::Ladder::Classes, level, number++));
    state.counters["grids_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassGrid)->DenseRange(1, crossed::kClassLevels)->Unit(benchmark::kMicrosecond);

void BM_Solve(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::vector<crossed::Grid> grids;
    for (std::uint32_t n = 1; n <= 1000; ++n) grids.push_back(crossed::generatedGrid(level, n));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(crossed::solve(grids[i]));
        i = (i + 1) % grids.size();
    }
}
BENCHMARK(BM_Solve)->DenseRange(1, crossed::kLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
