// The multiplication grid drawn from chosen tables (a worksheet's "tables de
// 2 à 9"): each border's nine factors come from the tables only.
#pragma once

#include <cstdint>
#include <vector>

#include "app/logic/puzzle.h"

namespace multiplication {

// Draws both borders from the tables (ascending, distinct, each 1 .. 90; at
// least one; std::invalid_argument otherwise): with nine tables or more, the
// nine factors of a border are distinct; with fewer, every table stands
// along a border as often as any other, give or take one. Element 0 is the
// largest table, the bound the grid's numbers are sized for.
void bordersFromTables(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases);

// A grid of those borders.
app::Puzzle tablesPuzzle(const std::vector<std::int32_t>& tables, rt::RandomSource& rng);

}  // namespace multiplication
