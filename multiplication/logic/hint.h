// "Indice" for the multiplication grid.
#pragma once

#include "app/logic/hint.h"
#include "app/logic/puzzle.h"

namespace multiplication {

// The first empty product cell, row by row: its place and the
// multiplication that fills it, the top border number times the left one,
// as the rule reads — "Ligne 5, colonne 7 : 8 × 5 = ?", said "8 multiplié
// par 5 égale combien" — and the focus on
// the cell, the calculation carried as data (app::Calculation). The border
// numbers come from board.values.
app::Hint hint(const app::Board& board, const std::vector<std::string>& captions);

}  // namespace multiplication
