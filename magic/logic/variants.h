// The five layouts of each magic square: which cells are blank, the colours of
// given and blank cells, and what follows from them — the cells' views, the
// entry guard, and the check of the player's grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "layout/types.h"
#include "magic/logic/generator.h"

namespace magic {

struct Variant {
    layouts::Colour given;        // font colour of the given cells
    layouts::Colour blank;        // font colour of the blank cells and of what is typed into them
    std::vector<int> blankCells;  // button numbers, ascending
};

struct SquareVariants {
    int k;
    std::array<Variant, 5> variants;  // variante 1 to 5
};

// The layouts of size k (3 to 6; std::invalid_argument otherwise).
const SquareVariants& variants(int k);

// Whether cell (button number 1 to k * k) is blank in variante; false for a
// variante outside 1 to 5. A cell number outside 1 to k * k is
// std::invalid_argument.
bool isBlank(int k, int cell, int variante);
// The entry guard: a cell accepts entry exactly in the variants in which it is blank.
bool acceptsEntry(int k, int cell, int variante);
// Whether the cell has a click handler at all: blank in at least one variant.
bool blankSomewhere(int k, int cell);

using layouts::CellView;

// The captions and colours of all k * k cells, in button order, for variante
// 1 to 5: a given cell shows the decimal text of its value in the given
// colour, a blank cell the empty text in the blank colour. std::nullopt for
// another variante, whose cells stay as they are.
std::optional<std::vector<CellView>> cellViews(int k, int variante, const Cases& cases);

// The check: captions[i] is the caption of cell i + 1, compared as exact text
// with the decimal text of cases[i + 1], in cell order. Returns the first cell
// that differs (1-based), or 0 when all k * k match. captions must hold k * k
// texts (std::invalid_argument otherwise).
int firstMismatch(int k, const std::vector<std::string>& captions, const Cases& cases);

}  // namespace magic
