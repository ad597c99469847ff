// "Indice" for a k x k magic square.
#pragma once

#include "app/logic/hint.h"
#include "app/logic/puzzle.h"

namespace magic {

// The first line, rows 1 to k then columns 1 to k, with exactly one empty
// cell: the subtraction that gives that cell, the sum S (element 0 of
// board.values) less every number written in the line, in reading order —
// "Ligne 2 : 100 − 12 − 35 − 7 = ?", said "Ligne 2 : 100 moins 12 moins 35
// moins 7 égale combien". When the numbers written already reach S, or the
// line holds something that is no number, the hint says the line
// does not come out right instead. The focus goes to the empty cell; the
// calculation is carried as data (app::Calculation), its text made from it.
//
// The blank cells of every variant form a forest over rows and columns, so
// such a line exists as long as a cell is empty.
app::Hint hint(int k, const app::Board& board, const std::vector<std::string>& captions);

}  // namespace magic
