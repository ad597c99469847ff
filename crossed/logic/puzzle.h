// A crossed grid as a puzzle of the game table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/puzzle.h"
#include "crossed/logic/catalogue.h"
#include "layout/types.h"

namespace crossed {

// The numbers a new generated grid is drawn among: 1 to this, short enough
// for a teacher to read out.
inline constexpr std::uint32_t kDrawnNumbers = 9999;

// The grid of a board: a catalogue grid, the one board.number selects, or at
// board.level the generated grid of its ladder and number (board.seed); none for
// a number of no grid, or a level without a number.
std::optional<Grid> gridOf(const app::Board& board);

// A catalogue grid draws nothing: it is the one board.number selects. A
// generated grid (a board.level of its ladder) draws its number from rng when the
// board has none, and writes it in board.number as well; a rt::RangeError
// for any other level.
void deal(app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(const app::Board& board);
// The grid's cells; every one empty when the board has no grid.
std::vector<layouts::CellView> views(const app::Board& board);
bool solves(const app::Board& board, const std::vector<std::string>& captions);
// The widest number the window may have to show: the grid's widest, or for
// a generated grid its level's bound, which any answer may reach.
int widestNumber(const app::Board& board);
// What names the grid for the player and the teacher: "grille 5", or
// "grille au hasard n° 4821, niveau 2".
std::string gridName(const app::Board& board);

// The puzzle of any grid, a generated one as well as one of the catalogue's;
// its number is the grid's key, or board.number for a grid without one.
app::Puzzle puzzleOf(const Grid& grid, const app::Board& board);
bool solves(const Grid& grid, const std::vector<std::string>& captions);

}  // namespace crossed
