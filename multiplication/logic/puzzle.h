// The multiplication grid as a puzzle of the game table.
#pragma once

#include <vector>

#include "app/logic/puzzle.h"
#include "layout/types.h"

namespace multiplication {

// A new grid for board.number: its border drawn from rng.
void deal(app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(const app::Board& board);
// The corner's X, the border numbers, the products empty, in the layout's colours.
std::vector<layouts::CellView> views(const app::Board& board);
bool solves(const app::Board& board, const std::vector<std::string>& captions);

}  // namespace multiplication
