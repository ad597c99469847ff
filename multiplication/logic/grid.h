// The window-free part of "Grille chiffrée": drawing the border numbers,
// their captions, the expected products and the check.
//
// The grid is 10 x 10 cells; cell (r, c) is button 10 (r - 1) + c. Cell (1,1)
// is the corner, (1, 2..10) the top border, (2..10, 1) the left border, and
// the 81 cells with r and c in 2..10 hold products.
//
// Use of cases: element 0 is the bound n; element c - 1 is shown at (1, c)
// and element r + 8 at (r, 1); product cell (r, c) expects element c - 1
// times element r + 8.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/logic/shared.h"
#include "rt/random_source.h"

namespace multiplication {

using app::Cases;

inline constexpr int kSize = 10;
inline constexpr int kButtons = kSize * kSize;

// Seeds rng, converts nombre to the bound n (rt::ConvertError for a text
// that is no integer, rt::RangeError outside the 16-bit range), stores n in
// element 0, then draws elements 1 .. 18 in order, each draw(n) + 1.
// A bound below 1 raises rt::RangeError at the first draw.
void bordersForText(const std::string& nombre, rt::RandomSource& rng, Cases& cases);

// Button number of cell (row, col).
int button(int row, int col);
// Whether the button is one of the 81 product cells.
bool isProductCell(int button);
// Decimal text shown by a border button; "" for the corner, the product
// cells and anything else.
std::string borderCaption(int button, const Cases& cases);
// Decimal text expected in product cell (row, col), rows and columns 2..10
// (std::out_of_range otherwise). The product is checked signed 16-bit
// arithmetic: rt::OverflowError when it does not fit.
std::string expected(int row, int col, const Cases& cases);

// The check: product cells row by row (rows 2..10, columns 2..10) compared as
// exact text with their expected products; captions indexed by button - 1.
// The first button whose caption differs, or 0 when all are right.
int firstMismatch(const std::array<std::string, kButtons>& captions, const Cases& cases);

}  // namespace multiplication
