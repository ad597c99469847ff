/*
 * Holds the blank-cell tables of the four square sizes and answers questions about them. The
 * variants function picks the table and rejects a bad size, and the other functions go through it,
 * so the size check lives in one place. Both cellViews and isBlank look cells up in the same
 * sorted lists, which keeps the cells shown blank and the cells open to entry the same. The final
 * check ignores the layout and compares the whole grid.
 */
#include "magic/logic/variants.h"

#include <algorithm>
#include <stdexcept>

#include "rt/runtime.h"

namespace magic {

namespace {

using layouts::Colour;

void checkCell(int k, int cell) {
    if (cell < 1 || cell > k * k) throw std::invalid_argument("no such cell in this magic square");
}

}  // namespace

// The tables are built once and live until the program ends, so callers may keep the reference.
// Each list has 2k - 1 blanks and must stay ascending for the binary searches. In the first 3 x 3
// layout, cell 3 is alone in row 1; once it is known, column 3 gives 9, row 3 gives 7, column 1
// gives 4 and row 2 gives 5.
const SquareVariants& variants(int k) {
    // One table per size: for each variante, the colour of the given cells,
    // the colour of the blank cells, and the blank cells by button number. In
    // every variant the blank cells, read as links between their row and
    // their column, form a tree over all rows and columns, so the given cells
    // and the line sums fix the blanks.
    // clang-format off
    static const SquareVariants square3{3, {{
        {Colour::clNavy, Colour::clMaroon, {3, 4, 5, 7, 9}},
        {Colour::clPurple, Colour::clBlue, {2, 4, 5, 6, 9}},
        {Colour::clNavy, Colour::clPurple, {1, 3, 5, 8, 9}},
        {Colour::clPurple, Colour::clBlue, {2, 3, 4, 5, 8}},
        {Colour::clPurple, Colour::clNavy, {3, 4, 7, 8, 9}},
    }}};

    static const SquareVariants square4{4, {{
        {Colour::clMaroon, Colour::clNavy, {1, 2, 6, 8, 9, 11, 15}},
        {Colour::clPurple, Colour::clBlue, {3, 6, 8, 9, 11, 13, 16}},
        {Colour::clNavy, Colour::clPurple, {1, 4, 6, 10, 11, 15, 16}},
        {Colour::clPurple, Colour::clBlue, {4, 5, 8, 10, 11, 13, 14}},
        {Colour::clNavy, Colour::clPurple, {1, 3, 6, 11, 12, 14, 16}},
    }}};

    static const SquareVariants square5{5, {{
        {Colour::clMaroon, Colour::clNavy, {1, 2, 8, 9, 13, 15, 16, 20, 22}},
        {Colour::clPurple, Colour::clBlue, {3, 5, 6, 10, 12, 14, 20, 21, 24}},
        {Colour::clNavy, Colour::clPurple, {3, 5, 8, 9, 12, 15, 16, 17, 24}},
        {Colour::clPurple, Colour::clBlue, {2, 6, 10, 12, 13, 18, 20, 21, 24}},
        {Colour::clNavy, Colour::clPurple, {1, 4, 7, 10, 13, 18, 20, 22, 24}},
    }}};

    static const SquareVariants square6{6, {{
        {Colour::clMaroon, Colour::clNavy, {3, 8, 12, 13, 17, 21, 23, 25, 26, 34, 36}},
        {Colour::clPurple, Colour::clBlue, {5, 6, 10, 15, 17, 20, 22, 26, 27, 31, 36}},
        {Colour::clPurple, Colour::clNavy, {3, 5, 8, 12, 17, 20, 21, 25, 30, 31, 34}},
        {Colour::clPurple, Colour::clBlue, {4, 9, 11, 13, 23, 24, 25, 27, 32, 34, 36}},
        {Colour::clPurple, Colour::clNavy, {1, 3, 8, 15, 18, 20, 22, 25, 29, 34, 36}},
    }}};
    // clang-format on

    switch (k) {
    case 3: return square3;
    case 4: return square4;
    case 5: return square5;
    case 6: return square6;
    }
    throw std::invalid_argument("magic square size must be 3 to 6");
}

bool isBlank(int k, int cell, int variante) {
    const SquareVariants& l = variants(k);
    // Checked before the variante, so a bad cell number throws even when the variante is out of
    // range.
    checkCell(k, cell);
    if (variante < 1 || variante > 5) return false;
    const std::vector<int>& blanks = l.variants[static_cast<std::size_t>(variante - 1)].blankCells;
    return std::binary_search(blanks.begin(), blanks.end(), cell);
}

bool acceptsEntry(int k, int cell, int variante) { return isBlank(k, cell, variante); }

// Some cells are given in all five layouts, such as cell 7 of the 4 x 4 square.
bool blankSomewhere(int k, int cell) {
    for (int v = 1; v <= 5; ++v)
        if (isBlank(k, cell, v)) return true;
    return false;
}

std::optional<std::vector<CellView>> cellViews(int k, int variante, const Cases& cases) {
    const SquareVariants& l = variants(k);
    if (variante < 1 || variante > 5) return std::nullopt;
    const Variant& v = l.variants[static_cast<std::size_t>(variante - 1)];
    std::vector<CellView> view;
    view.reserve(static_cast<std::size_t>(k * k));
    for (int n = 1; n <= k * k; ++n) {
        if (std::binary_search(v.blankCells.begin(), v.blankCells.end(), n))
            view.push_back({std::string(), v.blank});
        else
            view.push_back({rt::intToStr(cases[static_cast<std::size_t>(n)]), v.given});
    }
    return view;
}

int firstMismatch(int k, const std::vector<std::string>& captions, const Cases& cases) {
    // Called only for its exception on a bad size; the result is not needed.
    variants(k);
    if (captions.size() != static_cast<std::size_t>(k * k))
        throw std::invalid_argument("one caption per cell expected");
    // Text is compared, not numbers: "07" does not match 7, and a cell left empty never matches,
    // so an unfinished grid fails at its first gap.
    for (int n = 1; n <= k * k; ++n)
        if (captions[static_cast<std::size_t>(n - 1)] != rt::intToStr(cases[static_cast<std::size_t>(n)])) return n;
    return 0;
}

}  // namespace magic
