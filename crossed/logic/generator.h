// New crossed grids of the catalogue's shape, at three levels, each with
// exactly one filling, and fixed by its level and a number.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "crossed/logic/catalogue.h"
#include "rt/random_source.h"

namespace crossed {

inline constexpr int kLevels = 3;

// What a level's grids are made of. Every number of a grid, given or to
// find, lies in 1 .. bound; divisions are exact; no number is multiplied by
// 1 or divided by 1.
struct LevelRules {
    int bound;
    std::string_view operators;  // those the calculations use
    bool timesOrDivide;          // at least one calculation multiplies or divides
    int someAbove;               // at least one number is above this: the bound of the level below
    int blanks;                  // cells to fill
    int missingOperatorsMin;     // of which operators
    int missingOperatorsMax;
};

// The rules of level 1 .. kLevels; a rt::RangeError for any other level.
const LevelRules& levelRules(int level);

// What the grids of each level 1 .. kLevels are made of, in a few words for
// a teacher choosing among them: "+ et −, nombres jusqu'à 20".
std::span<const std::string_view> levelNames();

// A new grid of the level, drawn from rng (never seeded here). Its blanks
// are cells blank somewhere in the catalogue (blankSomewhere), so the window
// takes entry in every one; the solver proves exactly one filling over every
// whole number and every operator, found one calculation at a time, so that
// "Indice" leads to it. Given and blank cells
// take colours of a catalogue grid that both reach layouts::kHighContrastRatio
// on the cell face. The grid has no key; its texts live as long as the
// program.
Grid generate(int level, rt::RandomSource& rng);

// The grid of a level and a number: generate over a ClockRandom seeded from
// both, so that the same level and number give the same grid everywhere.
Grid generatedGrid(int level, std::uint32_t number);

}  // namespace crossed
