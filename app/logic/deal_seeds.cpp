/*
 * Two generators in a row: one supplies the starting seed of each unnamed deal, the other the
 * numbers drawn within a deal.
 */
#include "app/logic/deal_seeds.h"

#include <utility>

namespace app {

DealSeeds::DealSeeds(std::optional<std::uint64_t> seed) {
    if (seed)
        seeds_.seedWith(*seed);
    else
        seeds_.seed();
}

void DealSeeds::seed() {
    // A named seed serves one deal: exchange clears it, and seeds_ does not advance.
    started_ = named_ ? *std::exchange(named_, std::nullopt) : seeds_.next32();
    rng_.seedWith(started_);
    drawn_ = false;
}

std::uint16_t DealSeeds::draw(std::uint16_t n) {
    drawn_ = true;
    return rng_.draw(n);
}

}  // namespace app
