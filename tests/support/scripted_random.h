// A random source for tests, with no Qt: it answers draws from a script and
// records every call, so a test replays exact draws and sees what was asked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/logic/shared.h"
#include "rt/random_source.h"

namespace testing_support {

class ScriptedRandom final : public rt::RandomSource {
public:
    // What calls records for a seeding; a draw records its bound.
    static constexpr int kSeeding = -1;

    // Answers past the script: fail (a fault of the test's script), or go on
    // with a fixed pseudo-random sequence.
    enum class Past { Fails, Continues };

    // The queued answers, then a fixed sequence.
    ScriptedRandom() : past_(Past::Continues) { fallback.seedWith(12345); }
    // Exactly these answers; a value outside its bound is a fault of the script.
    explicit ScriptedRandom(std::vector<std::uint16_t> script, Past past = Past::Fails)
        : draws(script.begin(), script.end()), past_(past) {
        fallback.seedWith(12345);
    }
    // Every answer from a function of the bound and the draw's index.
    explicit ScriptedRandom(std::function<std::uint16_t(std::uint16_t bound, int index)> answer)
        : answer_(std::move(answer)) {}

    // Keeps a copy of these cases at every draw.
    void watch(const app::Cases* cases) { watched_ = cases; }

    void seed() override {
        ++seedings;
        calls.push_back(kSeeding);
    }
    std::uint16_t draw(std::uint16_t n) override {
        bounds.push_back(n);
        calls.push_back(n);
        if (watched_) seen.push_back(*watched_);
        const std::uint16_t v = answer(n);
        log.push_back({n, v});
        return v;
    }
    // Drops what was recorded so far (long runs).
    void forget() {
        calls.clear();
        bounds.clear();
        log.clear();
        seen.clear();
    }
    // Whether every queued answer was drawn.
    bool used() const { return draws.empty(); }

    std::deque<std::uint16_t> draws;  // answers still queued
    rt::ClockRandom fallback;         // past the queue, when it continues
    int seedings = 0;
    std::vector<int> calls;                                    // in order: bounds, and kSeeding
    std::vector<std::uint16_t> bounds;                         // of every draw
    std::vector<std::pair<std::uint16_t, std::uint16_t>> log;  // bound and answer of every draw
    std::vector<app::Cases> seen;                              // the watched cases at each draw

private:
    std::uint16_t answer(std::uint16_t n) {
        if (answer_) return answer_(n, index_++);
        if (draws.empty()) {
            if (past_ == Past::Fails) throw std::logic_error("script exhausted");
            return fallback.draw(n);
        }
        const std::uint16_t v = draws.front();
        draws.pop_front();
        if (past_ == Past::Fails && v >= n) throw std::logic_error("scripted value outside its bound");
        return v;
    }

    std::function<std::uint16_t(std::uint16_t, int)> answer_;
    Past past_ = Past::Fails;
    int index_ = 0;
    const app::Cases* watched_ = nullptr;
};

// Draws from a seeded generator and records them.
inline ScriptedRandom recording(std::uint64_t seed) {
    rt::ClockRandom rng;
    rng.seedWith(seed);
    return ScriptedRandom([rng](std::uint16_t n, int) mutable { return rng.draw(n); });
}

}  // namespace testing_support
