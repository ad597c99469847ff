// How many fillings make a crossed grid hold, and what solving it takes.
//
// A filling gives every blank number cell a whole number from 0 up, and every
// blank operator cell one of + - * /, so that the six calculations hold with
// exact division: what the check accepts. The solver counts the fillings over
// all of them, not over a bound.
#pragma once

#include <array>
#include <cstdint>

#include "crossed/logic/catalogue.h"

namespace crossed {

// A grid as the solver reads it: the value of each cell (a number, or an
// operator as its character '+', '-', '*', '/'; nothing in the "=" cells) and
// the cells to find.
struct Filling {
    std::array<std::int64_t, kCells> values{};  // by button - 1
    std::uint32_t open = 0;                     // bit button - 1 set: the cell is to find

    bool isOpen(int button) const { return (open >> (button - 1)) & 1u; }
    std::int64_t at(int button) const { return values[static_cast<std::size_t>(button - 1)]; }
};

enum class Fillings {
    None,       // no filling makes the grid hold
    One,        // exactly one does
    Several,    // two at least
    Unsettled,  // the solver cannot tell (see solve)
};

struct Solution {
    Fillings fillings = Fillings::None;
    Filling filling;  // the filling found when there is one, every cell known
};

// The fillings of a grid's open cells. The solver works out, again and again,
// a calculation with one open cell: the answers a whole number or an operator
// can give there are worked out exactly (none, one, or a few operators, which
// it tries in turn). A calculation with one open cell that any number fills
// (0 * x = 0), or one whose answer is past 10^18, is left for later. When
// open cells remain and every calculation holding one is left so, or none
// holds just one, the count is Unsettled — unless two fillings were already
// found.
//
// An operator cell is in one calculation only, so the operators it tries lead
// to the same cells elsewhere: a grid with One filling was filled one
// calculation at a time, each with a single answer, the way "Indice" leads.
Solution solve(const Filling& grid);
// The grid's given cells as written, its blank cells open. A given that is no
// number where a number belongs, or no operator where one belongs, holds in
// no filling.
Solution solve(const Grid& grid);

// The blank cells' place in the calculations.
struct Difficulty {
    int blanks = 0;            // cells to fill
    int missingOperators = 0;  // of which operators
    int onTheirOwn = 0;        // calculations with one blank: they can be done at once
    int needCrossing = 0;      // calculations with two blanks or more: a crossing one comes first
    // Rounds of calculations done side by side until the grid is full: the
    // calculations with one blank are the first round, those left with one
    // blank after it the second, and so on. 0 when the blanks cannot all be
    // filled one calculation at a time, or when there is none.
    int rounds = 0;
};
Difficulty difficulty(std::uint32_t open);  // open as in Filling
Difficulty difficulty(const Grid& grid);

}  // namespace crossed
