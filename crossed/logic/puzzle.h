// A crossed grid as a puzzle of the game table.
#pragma once

#include "app/logic/puzzle.h"

namespace crossed {

// Nothing to draw: the grid is the one board.number selects.
void deal(app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(const app::Board& board);
bool solves(const app::Board& board, const std::vector<std::string>& captions);

}  // namespace crossed
