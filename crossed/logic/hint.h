// "Indice" for a crossed grid.
#pragma once

#include "app/logic/hint.h"
#include "app/logic/puzzle.h"

namespace crossed {

// The first calculation, rows 1, 3, 5 then columns 1, 3, 5, with exactly
// one empty cell, written out as it reads with "?" in place of that cell —
// "Ligne 1 : 200 ÷ ? = 50", "Colonne 5 : 66 ? 26 = 40" — and the focus on
// the empty cell, said in words ("200 divisé par combien égale 50"). The
// numbers are read as written, the operators written as pupils write them
// (+ − × ÷). When no whole number (or no operator) can fill
// the cell — a division that is not exact, a difference below zero — or the
// calculation holds something that is no number or no operator, the hint
// says the calculation does not come out right instead. Where more than one
// operator fits (x * 1 = x / 1), the check takes either. The hint carries
// the calculation as data (app::Calculation), its text made from it.
//
// The blank cells of every grid, of the catalogue or generated, can be filled
// one calculation at a time, so such a calculation exists as long as a cell
// is empty.
app::Hint hint(const app::Board& board, const std::vector<std::string>& captions);

}  // namespace crossed
