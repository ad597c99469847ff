// Levels of a magic square on a worksheet: which cells are left blank.
//
// A pupil finds a blank from a line (row or column) whose other cells are
// all known, so a square is solvable from its lines alone exactly while its
// blanks, read as links between their row and their column, form a forest;
// then at most 2k - 1 cells are blank (a tree over all 2k lines). The levels
// differ in how a pupil reaches the blanks, not in having more:
//   1  k blanks, one in each row and each column: each found at once;
//   2  the game's five layouts (variants.h), 2k - 1 blanks;
//   3  2k - 1 blanks in a staircase of alternate rows and columns: the
//      longest chain of deductions there can be, k steps (a blank splits a
//      tree of 2k - 2 other links in two, the shorter side has at most
//      k - 1, and a blank waits for one side only).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/logic/puzzle.h"
#include "rt/random_source.h"

namespace magic {

inline constexpr int kLevels = 3;
// The level of the layouts the game deals.
inline constexpr int kGameLevel = 2;
// What each level gives, for a teacher choosing among them.
inline constexpr std::array<std::string_view, kLevels> kLevelNames{
    "peu de cases, chacune d'un seul calcul", "les cases du jeu", "la plus longue suite de calculs"};

// The blank cells (button numbers, ascending) of a new layout of level 1 or
// 3, its rows and columns drawn from rng. std::invalid_argument for another
// level or size.
std::vector<int> drawBlanks(int k, int level, rt::RandomSource& rng);

// A puzzle of level 1 to 3 for nombre: the game's square, with the blanks of
// the level.
app::Puzzle puzzleAtLevel(int k, std::string_view nombre, int level, rt::RandomSource& rng);

}  // namespace magic
