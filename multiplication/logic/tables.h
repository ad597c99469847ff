// The multiplication grid drawn from chosen tables (a worksheet's "tables de
// 2 à 9").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/logic/puzzle.h"

namespace multiplication {

// Tables as a sheet lists them: ascending, distinct, each 1 .. 90, at least
// one; std::invalid_argument otherwise.
void checkTables(const std::vector<std::int32_t>& tables);

// Draws both borders from the tables, as the sheets printed before the
// school's tables did (their codes still give them): with nine tables or
// more, the nine factors of a border are distinct; with fewer, every table
// stands along a border as often as any other, give or take one. Element 0
// is the largest table, the bound the grid's numbers are sized for.
void bordersFromTables(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases);

// The school's tables, « la table de 6 » being 6 × 2 … 6 × 10: the tables down
// the first column, drawn as a border of bordersFromTables (from ten tables
// on, nine of them), and along the first row the multipliers 2 to 10 in a
// shuffled order, so that every product of every table of the grid is asked.
// Element 0 is the largest table or 10, whichever is larger.
void tablesDownTheSide(const std::vector<std::int32_t>& tables, rt::RandomSource& rng, app::Cases& cases);

// The tables as a sheet's label names them: « Table de 6 », « Tables de 2 à 9 »,
// « Tables de 6, 7 et 8 ».
std::string tablesLabel(const std::vector<std::int32_t>& tables);

}  // namespace multiplication
