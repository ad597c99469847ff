// Cost of the magic-square generators: time per square for each size and sum,
// the draws and restarts a square takes, and the time of the same draws made
// bare, without the generator around them.
//
// Counters of BM_Generate/k/S:
//   draws_med, draws_mean, draws_p99  draws per square
//   restarts                          restarts per square (mean)
//   no_restart                        share of squares built without a restart
//   over_draws                        time of the squares / time of their draws made bare
// BM_BareDraws/k/S makes, per iteration, the draws of one square of the same
// size and sum (cycling over 20000 recorded squares), replayed bound for bound
// on a second source; its counter `draws` is the draws per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "magic/logic/generator.h"
#include "rt/random_source.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

// Keeps the bound of every draw, for replaying them bare.
class RecordingRandom final : public rt::RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) { rng_.seedWith(seed); }
    void seed() override {}
    std::uint16_t draw(std::uint16_t n) override {
        bounds.push_back(n);
        return rng_.draw(n);
    }
    std::vector<std::uint16_t> bounds;

private:
    rt::ClockRandom rng_;
};

// The draws of the first `count` squares from kSeed: every bound in order,
// and where each square's draws start.
struct Recorded {
    std::vector<std::uint16_t> bounds;
    std::vector<std::size_t> starts;
};

Recorded boundsOf(int k, std::int16_t S, std::size_t count) {
    RecordingRandom rec(kSeed);
    magic::Cases cases{};
    Recorded r;
    for (std::size_t i = 0; i < count; ++i) {
        r.starts.push_back(rec.bounds.size());
        magic::generate(k, S, rec, cases);
    }
    r.starts.push_back(rec.bounds.size());
    r.bounds = std::move(rec.bounds);
    return r;
}

// Nanoseconds for the given bounds drawn bare: ClockRandom::draw called
// directly, which the compiler may inline (the generator reaches it through
// the RandomSource interface, and that call is part of its overhead).
double bareNanos(const std::vector<std::uint16_t>& bounds) {
    rt::ClockRandom clock;
    clock.seedWith(kSeed + 1);
    unsigned sink = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (std::uint16_t b : bounds) sink += clock.draw(b);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

void BM_Generate(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const auto S = static_cast<std::int16_t>(state.range(1));
    rt::ClockRandom rng;
    rng.seedWith(kSeed);
    magic::Cases cases{};
    std::vector<long> draws;
    draws.reserve(static_cast<std::size_t>(state.max_iterations));
    long restarts = 0, noRestart = 0;

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        magic::GenStats stats;
        magic::generate(k, S, rng, cases, &stats);
        benchmark::DoNotOptimize(cases.data());
        draws.push_back(stats.draws);
        restarts += stats.restarts;
        noRestart += stats.restarts == 0;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double generateNanos = std::chrono::duration<double, std::nano>(t1 - t0).count();

    const auto n = draws.size();
    double total = 0;
    for (long d : draws) total += static_cast<double>(d);
    std::vector<long> sorted = draws;
    std::sort(sorted.begin(), sorted.end());
    state.counters["draws_med"] = static_cast<double>(sorted[n / 2]);
    state.counters["draws_mean"] = total / static_cast<double>(n);
    state.counters["draws_p99"] = static_cast<double>(sorted[std::min(n - 1, n * 99 / 100)]);
    state.counters["restarts"] = static_cast<double>(restarts) / static_cast<double>(n);
    state.counters["no_restart"] = static_cast<double>(noRestart) / static_cast<double>(n);

    // The same squares from the same seed draw the same bounds: replay them
    // (after the timed loop, so not part of the time per square).
    state.counters["over_draws"] = generateNanos / bareNanos(boundsOf(k, S, n).bounds);
}

void BM_BareDraws(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const auto S = static_cast<std::int16_t>(state.range(1));
    const std::size_t count = 20000;
    const Recorded squares = boundsOf(k, S, count);
    rt::ClockRandom clock;
    clock.seedWith(kSeed + 1);
    std::size_t next = 0;
    double made = 0;
    for (auto _ : state) {
        unsigned sink = 0;
        const std::size_t from = squares.starts[next], to = squares.starts[next + 1];
        for (std::size_t i = from; i < to; ++i) sink += clock.draw(squares.bounds[i]);
        benchmark::DoNotOptimize(sink);
        made += static_cast<double>(to - from);
        if (++next == count) next = 0;
    }
    state.counters["draws"] = made / static_cast<double>(state.iterations());
}

// A fixed number of squares, so that the draw and restart figures are those
// of the same squares at every run.
BENCHMARK(BM_Generate)->ArgNames({"k", "S"})->ArgsProduct({{3, 4, 5, 6}, {10, 100, 1000}})->Iterations(200000);
BENCHMARK(BM_BareDraws)->ArgNames({"k", "S"})->ArgsProduct({{3, 4, 5, 6}, {10, 100, 1000}});

}  // namespace
