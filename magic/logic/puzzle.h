// A magic square as a puzzle of the game table: its deal, its cells, its check.
#pragma once

#include <vector>

#include "app/logic/puzzle.h"
#include "layout/types.h"

namespace magic {

// The layout variant 1 to 5 of a new game, as the chooser draws it.
std::int16_t drawVariante(rt::RandomSource& rng);
// A new k x k game for board.number: its variant, then its square.
void deal(int k, app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(int k, const app::Board& board);
// The cells of the board's variant; none for a variant outside 1 to 5.
std::vector<layouts::CellView> views(int k, const app::Board& board);
bool solves(int k, const app::Board& board, const std::vector<std::string>& captions);

}  // namespace magic
