// The multiplication grid on a worksheet: its borders (from the bound as the
// game draws them, or from tables) and its levels.
//
// Level 1 is the game's grid, « classique »: every product to find. Levels 2
// and 3 are « à trous »: factors of the borders are left blank, each found by
// a division from a product given in its row or column, so that the grid has
// one filling (all factors being whole numbers from 1 up, a product and one of
// its factors give the other):
//   2  three factors blank, each with two products given across from a factor
//      shown: each found at once, and checked by the other;
//   3  three factors of each border blank, one product given for each, in a
//      chain: the first found from a factor shown, each next one only from
//      the one found before it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/logic/puzzle.h"
#include "rt/random_source.h"

namespace multiplication {

inline constexpr int kLevels = 3;
// The level of the grids the game deals.
inline constexpr int kGameLevel = 1;
// What each level gives, for a teacher choosing among them.
inline constexpr std::array<std::string_view, kLevels> kLevelNames{
    "classique : tous les produits à trouver", "à trous : trois facteurs à trouver, chacun d'une division",
    "à trous : six facteurs à trouver, l'un après l'autre"};

// What a grid's label says before its bound: « Facteurs de 1 à 9 ».
inline constexpr std::string_view kFactorsLabel = "Facteurs de 1 à ";

// Where a sheet's grid took its borders from, in the board's element
// kBordersFrom (the game's window uses elements 0 to 18 only).
inline constexpr std::size_t kBordersFrom = 19;
enum class Borders : std::int16_t {
    Bound = 0,        // drawn from 1 .. the bound, as the game draws them
    BothEdges = 1,    // both from the tables (the sheets printed before)
    DownTheSide = 2,  // the tables down the first column, 2 .. 10 along the first row
};

// The factors left blank, and the products given, of level 2 or 3
// (std::invalid_argument for another level).
void makeHoles(app::Puzzle& puzzle, int level, rt::RandomSource& rng);

// A sheet's grid for the choices (SheetChoices::puzzle): borders from the
// tables (on both edges for choices.tablesOnBothEdges) or, without tables,
// from the number as the game draws them; then the level's holes.
app::Puzzle sheetPuzzle(std::string_view number, const app::PuzzleChoices& choices, rt::RandomSource& rng);

// The text above a sheet's grid of choices (SheetChoices::label): « Tables
// de 6, 7 et 8 », « Facteurs de 1 à 9 », followed at a level with holes by
// what else to find.
std::string sheetLabel(const app::Puzzle& puzzle);

}  // namespace multiplication
