// A crossed grid as a puzzle of the game table.
#pragma once

#include <vector>

#include "app/logic/puzzle.h"
#include "layout/types.h"

namespace crossed {

struct Grid;

// Nothing to draw: the grid is the one board.number selects.
void deal(app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(const app::Board& board);
// The grid's cells; every one empty when the number selects no grid.
std::vector<layouts::CellView> views(const app::Board& board);
bool solves(const app::Board& board, const std::vector<std::string>& captions);

// The puzzle of any grid, a generated one as well as one of the catalogue's;
// its number is the grid's key, or board.number for a grid without one.
app::Puzzle puzzleOf(const Grid& grid, const app::Board& board);
bool solves(const Grid& grid, const std::vector<std::string>& captions);

}  // namespace crossed
