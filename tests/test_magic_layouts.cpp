/*
 * Checks the tables that say which cells of a 3 x 3 to 6 x 6 square are left blank in variants 1
 * to 5, and the functions that answer from them. The tables are first tested as puzzles with one
 * solution, then against the captions, colours and entry guard derived from them, then against
 * lists written out by hand. The last part tests the comparison of typed captions with the square.
 * Cells are numbered from 1, row by row, and Cases uses the same numbers with the line sum at
 * index 0, while vectors of views and captions start at 0, hence the many n - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "magic/logic/variants.h"

namespace {

using layouts::Colour;

// variante counts from 1, as the tested functions expect; the table of variants is indexed with
// variante - 1.
struct SizeVariant {
    int k;
    int variante;
};
void PrintTo(const SizeVariant& p, std::ostream* os) { *os << p.k << "x" << p.k << " variante " << p.variante; }

std::vector<SizeVariant> allVariants() {
    std::vector<SizeVariant> all;
    for (int k = 3; k <= 6; ++k)
        for (int v = 1; v <= 5; ++v) all.push_back({k, v});
    return all;
}

class EveryVariant : public ::testing::TestWithParam<SizeVariant> {};

// Each blank cell links its row to its column. The given cells and the 2k
// line sums fix the blanks exactly when these links form a spanning tree of
// the k rows and k columns: 2k - 1 links, all nodes joined, no loop.
TEST_P(EveryVariant, BlankCellsFormASpanningTreeOfRowsAndColumns) {
    const auto [k, v] = GetParam();
    const std::vector<int>& blanks = magic::variants(k).variants[static_cast<std::size_t>(v - 1)].blankCells;
    ASSERT_EQ(magic::variants(k).k, k);
    // Sorted order is what lets adjacent_find see a repeated cell, and without repeats the size
    // below counts distinct cells.
    ASSERT_TRUE(std::is_sorted(blanks.begin(), blanks.end()));
    ASSERT_EQ(std::adjacent_find(blanks.begin(), blanks.end()), blanks.end()) << "a cell listed twice";
    ASSERT_EQ(blanks.size(), static_cast<std::size_t>(2 * k - 1));

    // A union-find forest: each node starts as its own root, and two nodes are joined when their
    // roots are equal.
    std::vector<int> parent(static_cast<std::size_t>(2 * k));  // rows 0..k-1, columns k..2k-1
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int x) {
        while (parent[static_cast<std::size_t>(x)] != x) x = parent[static_cast<std::size_t>(x)];
        return x;
    };
    for (int cell : blanks) {
        ASSERT_GE(cell, 1);
        ASSERT_LE(cell, k * k);
        // For k = 4, cell 7 gives row 6 / 4 = 1 and column node 4 + 6 % 4 = 6, the third column.
        const int row = (cell - 1) / k, col = k + (cell - 1) % k;
        const int a = root(row), b = root(col);
        // With k = 3, blanks 1, 2, 4 and 5 would fail at cell 5, as row 1 and column node 4 are
        // already joined through 4, 1 and 2. Adding 1 to cells 1 and 5 and taking 1 from 2 and 4
        // would keep all sums, so the solution would not be unique.
        ASSERT_NE(a, b) << "cell " << cell << " closes a loop";
        // Links root to root, not row to column, so that the whole trees merge and no earlier link
        // is lost.
        parent[static_cast<std::size_t>(a)] = b;
    }
    // 2k - 1 links without a loop over 2k nodes join them all.
}

// The derived guard: a cell accepts entry in exactly the variants in which
// affichcases leaves it blank; it then shows "" in the blank colour, and a
// given cell its value in the given colour.
TEST_P(EveryVariant, AffichcasesAndTheGuardAgree) {
    const auto [k, v] = GetParam();
    magic::Cases cases{};
    // Each cell gets a value of its own, so a caption taken from the wrong cell cannot pass by
    // chance.
    for (int n = 1; n <= k * k; ++n) cases[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(100 + n);
    const auto view = magic::cellViews(k, v, cases);
    ASSERT_TRUE(view.has_value());
    ASSERT_EQ(view->size(), static_cast<std::size_t>(k * k));
    const magic::Variant& variant = magic::variants(k).variants[static_cast<std::size_t>(v - 1)];
    // If both colours were equal, the colour checks below could not tell a blank cell from a given
    // one.
    EXPECT_NE(variant.given, variant.blank);
    int blanks = 0;
    for (int n = 1; n <= k * k; ++n) {
        const magic::CellView& cell = (*view)[static_cast<std::size_t>(n - 1)];
        const bool blank = magic::acceptsEntry(k, n, v);
        EXPECT_EQ(blank, magic::isBlank(k, n, v));
        blanks += blank;
        if (blank) {
            EXPECT_EQ(cell.caption, "") << "cell " << n;
            EXPECT_EQ(cell.colour, variant.blank) << "cell " << n;
            // Tests one direction only: blank here implies blank somewhere. The converse is
            // covered by CellsWithoutHandler.
            EXPECT_TRUE(magic::blankSomewhere(k, n)) << "cell " << n;
        } else {
            EXPECT_EQ(cell.caption, std::to_string(100 + n)) << "cell " << n;
            EXPECT_EQ(cell.colour, variant.given) << "cell " << n;
        }
    }
    EXPECT_EQ(blanks, 2 * k - 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryVariant, ::testing::ValuesIn(allVariants()), [](const auto& info) {
    return "K" + std::to_string(info.param.k) + "V" + std::to_string(info.param.variante);
});

// The cells that are given in every variant, and so have no click handler.
struct NoHandler {
    int k;
    std::set<int> cells;
};
void PrintTo(const NoHandler& p, std::ostream* os) { *os << p.k << "x" << p.k; }

class CellsWithoutHandler : public ::testing::TestWithParam<NoHandler> {};

// Comparing whole sets catches a missing cell as well as an extra one. For 3 x 3 the expected set
// is empty, since each cell is blank in at least one variant.
TEST_P(CellsWithoutHandler, AreExactlyTheCellsGivenInEveryVariant) {
    const auto& [k, expected] = GetParam();
    std::set<int> without;
    for (int n = 1; n <= k * k; ++n)
        if (!magic::blankSomewhere(k, n)) without.insert(n);
    EXPECT_EQ(without, expected);
}

// The 6 x 6 set holds the cells with an empty entry in byCell below, so the two must change
// together.
INSTANTIATE_TEST_SUITE_P(Sizes, CellsWithoutHandler,
                         ::testing::Values(NoHandler{3, {}}, NoHandler{4, {7}}, NoHandler{5, {11, 19, 23, 25}},
                                           NoHandler{6, {2, 7, 14, 16, 19, 28, 33, 35}}));

TEST(Layouts, SixBySixGuardMatchesTheGameCellTable) {
    // The 6 x 6 game also lists, cell by cell, the variants in which a cell is
    // blank; that list and the per-variant table must say the same.
    // clang-format off
    const std::vector<std::vector<int>> byCell = {
        {5}, {}, {1, 3, 5}, {4}, {2, 3}, {2},
        {}, {1, 3, 5}, {4}, {2}, {4}, {1, 3},
        {1, 4}, {}, {2, 5}, {}, {1, 2, 3}, {5},
        {}, {2, 3, 5}, {1, 3}, {2, 5}, {1, 4}, {4},
        {1, 3, 4, 5}, {1, 2}, {2, 4}, {}, {5}, {3},
        {2, 3}, {4}, {}, {1, 3, 4, 5}, {}, {1, 2, 4, 5},
    };
    // clang-format on
    for (int n = 1; n <= 36; ++n) {
        // Filled in rising order of v, and vectors compare in order, so each entry of byCell must
        // be ascending too.
        std::vector<int> accepts;
        for (int v = 1; v <= 5; ++v)
            if (magic::acceptsEntry(6, n, v)) accepts.push_back(v);
        EXPECT_EQ(accepts, byCell[static_cast<std::size_t>(n - 1)]) << "BitBtn" << n;
    }
}

TEST(Layouts, FiveByFiveUsesTheColourPairsOfFourByFour) {
    // v starts at 0 here because it indexes the tables directly.
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(magic::variants(5).variants[static_cast<std::size_t>(v)].given,
                  magic::variants(4).variants[static_cast<std::size_t>(v)].given);
        EXPECT_EQ(magic::variants(5).variants[static_cast<std::size_t>(v)].blank,
                  magic::variants(4).variants[static_cast<std::size_t>(v)].blank);
    }
}

// A bad variante yields an empty optional or false, whereas a bad size or cell number throws, as
// the next test shows.
TEST(Layouts, AVarianteOutsideOneToFiveShowsNothingAndAcceptsNothing) {
    magic::Cases cases{};
    for (int k = 3; k <= 6; ++k)
        for (int v : {0, 6, -1}) {
            EXPECT_FALSE(magic::cellViews(k, v, cases).has_value()) << k << " " << v;
            for (int n = 1; n <= k * k; ++n) EXPECT_FALSE(magic::acceptsEntry(k, n, v));
        }
}

TEST(Layouts, UnknownSizesAndCellsAreRejected) {
    magic::Cases cases{};
    EXPECT_THROW(magic::variants(2), std::invalid_argument);
    EXPECT_THROW(magic::variants(7), std::invalid_argument);
    EXPECT_THROW(magic::cellViews(7, 1, cases), std::invalid_argument);
    // 0 is rejected because cells start at 1; 17 and, for 3 x 3, 10 are one past k * k.
    EXPECT_THROW(magic::isBlank(4, 0, 1), std::invalid_argument);
    EXPECT_THROW(magic::isBlank(4, 17, 1), std::invalid_argument);
    EXPECT_THROW(magic::blankSomewhere(3, 10), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// The 3 x 3 example: 2, 3, 5 / 4, 2, 4 / 4, 5, 1.

magic::Cases example3() {
    magic::Cases cases{};
    // The leading 10 is the line sum for index 0, which puts the nine cells at 1 to 9.
    const std::int16_t square[] = {10, 2, 3, 5, 4, 2, 4, 4, 5, 1};
    std::copy(std::begin(square), std::end(square), cases.begin());
    return cases;
}

TEST(Affichcases, VariantOneOfTheExampleShowsFourNavyValuesAndFiveEmptyMaroonCells) {
    const auto view = magic::cellViews(3, 1, example3());
    ASSERT_TRUE(view.has_value());
    // An empty string marks a blank cell and also selects the expected colour in the loop.
    const std::vector<std::string> captions = {"2", "3", "", "", "", "4", "", "5", ""};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ((*view)[i].caption, captions[i]) << "cell " << i + 1;
        EXPECT_EQ((*view)[i].colour, captions[i].empty() ? Colour::clMaroon : Colour::clNavy) << "cell " << i + 1;
    }
    EXPECT_FALSE(magic::acceptsEntry(3, 1, 1));
    EXPECT_TRUE(magic::acceptsEntry(3, 3, 1));
}

TEST(Affichcases, NegativeAndLargeValuesShowAsPlainDecimalText) {
    // Cells 1 and 2 are used because variant 1 of 3 x 3 gives them; a blank cell would show ""
    // whatever its value.
    magic::Cases cases{};
    cases[1] = 1000;
    cases[2] = -5;
    const auto view = magic::cellViews(3, 1, cases);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ((*view)[0].caption, "1000");
    EXPECT_EQ((*view)[1].caption, "-5");
}

// ---------------------------------------------------------------------------
// The check: exact text, cell order, first difference.

struct Captions {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;  // cell, caption, over the right grid
    // The number of the first wrong cell, or 0 when all captions match.
    int expected;
};
void PrintTo(const Captions& p, std::ostream* os) { *os << p.name; }

class FirstMismatch : public ::testing::TestWithParam<Captions> {};

TEST_P(FirstMismatch, ComparesExactTextInCellOrder) {
    const magic::Cases cases = example3();
    std::vector<std::string> captions;
    for (int n = 1; n <= 9; ++n) captions.push_back(std::to_string(cases[static_cast<std::size_t>(n)]));
    // Edits overwrite captions of the solved grid, so cells not listed stay right.
    for (const auto& [cell, text] : GetParam().edits) captions[static_cast<std::size_t>(cell - 1)] = text;
    EXPECT_EQ(magic::firstMismatch(3, captions, cases), GetParam().expected);
}

// FirstOfSeveral lists its edits as 7, 4, 2 but expects 2: cell order decides. AnotherMagicFilling
// makes 3, 2, 5 / 3, 3, 4 / 4, 5, 1, which differs from the example at cell 1.
INSTANTIATE_TEST_SUITE_P(
    Grids, FirstMismatch,
    ::testing::Values(Captions{"AllRight", {}, 0}, Captions{"LeadingZero", {{3, "05"}}, 3},
                      Captions{"EmptyCell", {{9, ""}}, 9}, Captions{"LeadingBlank", {{8, " 5"}}, 8},
                      Captions{"TrailingBlank", {{8, "5 "}}, 8}, Captions{"PlusSign", {{3, "+5"}}, 3},
                      Captions{"FirstOfSeveral", {{7, "9"}, {4, ""}, {2, "1"}}, 2},
                      // Rows and columns still sum to 10, but it is not the square.
                      Captions{"AnotherMagicFilling", {{1, "3"}, {2, "2"}, {4, "3"}, {5, "3"}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstMismatchSizes, EveryCellOfASixBySixIsChecked) {
    magic::Cases cases{};
    for (int n = 1; n <= 36; ++n) cases[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
    std::vector<std::string> captions;
    for (int n = 1; n <= 36; ++n) captions.push_back(std::to_string(n));
    EXPECT_EQ(magic::firstMismatch(6, captions, cases), 0);
    // Only the last cell is wrong, so a comparison that stopped early would return 0.
    captions[35] = "";
    EXPECT_EQ(magic::firstMismatch(6, captions, cases), 36);
    // The 35 captions left all match, so the exception can only come from their number.
    captions.pop_back();
    EXPECT_THROW(magic::firstMismatch(6, captions, cases), std::invalid_argument);
}

}  // namespace
