// Random magic squares (rows and columns only) of size 3 to 6, by rejection
// sampling: cells are drawn one at a time in reading order, a draw that breaks
// a test is drawn again, and a computed cell that breaks a test starts the
// square again from its first cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/logic/shared.h"
#include "rt/random_source.h"

namespace magic {

// What one generation cost: calls to the random source and restarts from the
// first cell.
struct GenStats {
    long draws = 0;
    long restarts = 0;
};

// Element 0 is the magic sum S; cell (r, c) of a k x k square is element
// k(r - 1) + c. Elements past k * k are left alone.
using app::Cases;

// The smallest sum for which the generator of size k ends: k (all ones) for
// 4 to 6; 4 for 3 x 3, whose right column needs c6 < c3.
std::int16_t smallestSum(int k);

// A new square of size k (3, 4, 5 or 6) whose rows and columns all sum to S,
// every cell at least 1. Writes cases[0] = S first, then every cell the moment
// it is drawn or computed (a restart overwrites them). Every draw is
// rng.draw(bound); all arithmetic is checked 16-bit.
//
// Throws std::invalid_argument for another k, and rt::RangeError (after
// writing cases[0], before any draw) for S below smallestSum(k): there the
// rejection loops could never end, and for S < 1 the first bound would be
// below 1. When stats is given it receives the counts of this call.
void generate(int k, std::int16_t S, rt::RandomSource& rng, Cases& cases, GenStats* stats = nullptr);

// The game's calculcases without the display: S is the text as converted by
// rt::strToInt (rt::ConvertError) and range-checked to 16 bits
// (rt::RangeError), then generate. On a conversion fault cases is untouched.
void squareForText(int k, const std::string& nombre, rt::RandomSource& rng, Cases& cases, GenStats* stats = nullptr);

}  // namespace magic
