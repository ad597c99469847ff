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
// Level 3 is the first ladder's, which the codes printed before name: the
// game's layouts are staircases of 2k - 1 blanks as well, with as long a
// chain, so a pupil cannot tell it from level 2. The classes' level 3 asks
// for one more step at the head of the chain: the sum is not given but the
// total of all k * k cells, which the pupil shares among the k rows first,
// then fills the staircase.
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
// What each of the classes' levels asks, for a teacher choosing among them:
// the one text the sheet dialog, the command line, the manual page and the
// page name the levels by.
inline constexpr std::array<std::string_view, kLevels> kLevelNames{
    "une case à trouver par ligne et par colonne (CE1)", "les cases du jeu, l'une après l'autre (CE2)",
    "la somme à trouver d'abord, du total des cases (CM1)"};
// The level of the classes' ladder whose sum is found from the total.
inline constexpr int kTotalLevel = 3;

// The blank cells (button numbers, ascending) of a new layout of level 1 or
// 3, its rows and columns drawn from rng. std::invalid_argument for another
// level or size.
std::vector<int> drawBlanks(int k, int level, rt::RandomSource& rng);

// A puzzle of level 1 to 3 for nombre: the game's square, with the blanks of
// the level. The classes' level 3 is the first's, whose sum the sheet gives
// as the total of the square (sumHidden).
app::Puzzle puzzleAtLevel(int k, std::string_view nombre, int level, rt::RandomSource& rng);
bool sumHidden(const app::PuzzleChoices& choices);

}  // namespace magic
