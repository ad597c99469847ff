// New crossed grids of the catalogue's shape, at levels, each with exactly
// one filling, and fixed by its ladder, its level and a number. The first
// ladder's three levels are those the game window deals and the codes
// printed before name; the classes' four climb from CE1 to CM2.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/logic/puzzle.h"
#include "crossed/logic/catalogue.h"
#include "rt/random_source.h"

namespace crossed {

// The first ladder's levels.
inline constexpr int kLevels = 3;
// The classes' levels: CE1, CE2, CM1, CM2.
inline constexpr int kClassLevels = 4;
int levelCount(app::Ladder ladder);

// What a level's grids are made of. Every number of a grid, given or to
// find, lies in 1 .. bound; divisions are exact; no number is multiplied by
// 1 or divided by 1. The fields after missingOperatorsMax are the classes'
// own; their defaults leave a grid as the first ladder makes it.
struct LevelRules {
    int bound;
    std::string_view operators;  // those the calculations use
    bool timesOrDivide;          // at least one calculation multiplies or divides
    int someAbove;               // at least one number is above this: the bound of the level below
    int blanks;                  // cells to fill
    int missingOperatorsMin;     // of which operators
    int missingOperatorsMax;
    // A multiplication's one factor is in 2 .. table, the other in
    // 2 .. tableTimes (0: any); a division's divisor in 2 .. table, its
    // quotient in 2 .. tableTimes (0: any). 0: any factor and divisor but 1.
    int table = 0;
    int tableTimes = 0;
    bool quotientOne = true;  // n / n = 1 is allowed
    int mostTimesTwo = -1;    // multiplications by 2 in a grid; -1: any
    int roundsMin = 1;        // the grid's rounds (Difficulty::rounds)
    int roundsMax = 6;
    // Some calculation has its one blank in its result, a op b = ?, so that
    // the grid starts with a calculation done as it is written.
    bool directFirst = false;
};

// The rules of level 1 .. levelCount(ladder); a rt::RangeError for any
// other level. Without a ladder, the first's.
const LevelRules& levelRules(app::Ladder ladder, int level);
const LevelRules& levelRules(int level);

// What the grids of each of the classes' levels ask, in a few words for a
// teacher choosing among them: "tables de 2 à 5, nombres jusqu'à 100 (CE2)".
// The one text the sheet dialog, the command line, the manual page and the
// page name the levels by.
std::span<const std::string_view> levelNames();

// A new grid of the level, drawn from rng (never seeded here). Its blanks
// are cells blank somewhere in the catalogue (blankSomewhere), so the window
// takes entry in every one; the solver proves exactly one filling over every
// whole number and every operator, found one calculation at a time, so that
// "Indice" leads to it. Given and blank cells
// take colours of a catalogue grid that both reach layouts::kHighContrastRatio
// on the cell face. The grid has no key; its texts live as long as the
// program.
Grid generate(app::Ladder ladder, int level, rt::RandomSource& rng);
Grid generate(int level, rt::RandomSource& rng);  // the first ladder's

// The grid of a level and a number: generate over a ClockRandom seeded from
// both, so that the same level and number give the same grid everywhere.
// The first ladder's seeds stay as they were; the classes' take the ladder
// in as well.
Grid generatedGrid(app::Ladder ladder, int level, std::uint32_t number);
Grid generatedGrid(int level, std::uint32_t number);  // the first ladder's

}  // namespace crossed
