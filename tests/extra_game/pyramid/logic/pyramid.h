// « Pyramide », a game made for the tests alone, never in the program: a
// pyramid of additions, 4 bricks at the bottom, then 3, 2 and 1, each brick
// the sum of the two it rests on, its rows centred over the one below. What
// the suite checks a game of another shape against: every feature over the
// game table reaches it from its table entry (tests/extra_game/games.cpp) and
// this folder alone.
//
// Its board: board.number the top brick as typed; values[0] to values[3] the
// bottom row, left to right; own[0] the mask of the given bricks, bit b - 1
// for brick b. Bricks are numbered from the top, left to right in each row:
// 1 the top, 7 to 10 the bottom row.
#pragma once

#include <string>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/hint.h"
#include "app/logic/puzzle.h"
#include "layout/windows.h"

namespace pyramid {

inline constexpr int kRows = 4;
inline constexpr int kBricks = kRows * (kRows + 1) / 2;
// The first place past the program's games: its place in the tests' table.
inline constexpr app::Game kGame = static_cast<app::Game>(static_cast<int>(app::Game::Grid) + 1);

// The top brick from 20 to 200, which the chooser asks for.
inline constexpr int kLowest = 20;
inline constexpr int kHighest = 200;

// Brick b's row (1 the top) and place in its row, from 1; and back.
int rowOf(int brick);
int placeOf(int brick);
int brick(int row, int place);

// A new pyramid for board.number: its bottom row, then which bricks are
// given, the top always and three more, enough to find every other brick
// one addition or subtraction at a time.
void deal(app::Board& board, rt::RandomSource& rng);
app::Puzzle puzzle(const app::Board& board);
std::vector<layouts::CellView> views(const app::Board& board);
bool solves(const app::Board& board, const std::vector<std::string>& captions);
// The first empty brick whose addition has its two other numbers written.
app::Hint hint(const app::Board& board, const std::vector<std::string>& captions);
int widestNumber(const app::Board& board);

// A brick is said by its row and its place in it, and one that rests on two
// names them, never their numbers: "rangée 2, brique 1, posée sur les
// briques 1 et 2 de la rangée 3, à remplir, vide".
app::CellSpeech cellSpeech(const app::Puzzle& puzzle, const app::PuzzleCell& cell, app::CellSpeech said);

const layouts::GameLayout& windowLayout();

}  // namespace pyramid
