// The deals' source of a session whose deals come back from their links (the
// browser edition's, where a link's seed replays its deal): each deal draws
// from a sequence of its own, started from a seed. That seed is the one a
// link names, else the next of the session's seeds, drawn from the clock or
// from a seed given, so that a seeded session replays its deals in turn.
#pragma once

#include <cstdint>
#include <optional>

#include "rt/random_source.h"

namespace app {

class DealSeeds final : public rt::RandomSource {
public:
    // seed: where the session's seeds come from; none: the clock.
    explicit DealSeeds(std::optional<std::uint64_t> seed);

    // The session seeds the source before each deal: a new sequence starts.
    void seed() override;
    std::uint16_t draw(std::uint16_t n) override;

    // The seed the next deal starts from; none: the next of the session's.
    void name(std::optional<std::uint64_t> seed) { named_ = seed; }
    // The seed the last deal started from; none when it drew nothing.
    std::optional<std::uint64_t> lastDeal() const { return drawn_ ? std::optional(started_) : std::nullopt; }

private:
    rt::ClockRandom seeds_;
    rt::ClockRandom rng_;
    std::optional<std::uint64_t> named_;
    std::uint64_t started_ = 0;
    bool drawn_ = false;
};

}  // namespace app
