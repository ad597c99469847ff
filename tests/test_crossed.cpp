/*
 * Checks the catalogue of crossed calculations and the functions that look up, show and check its
 * grids. The catalogue tests run once for each grid and prove its entries by arithmetic; later
 * tests build on that, comparing entry, display and checking with tables and solutions written out
 * here. Cells are addressed in two ways, by row and column or by button number from 1, and
 * buttonAt and positionOf convert between them. Arrays of cells are in button order, so button n
 * stands at index n - 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "crossed/logic/catalogue.h"
#include "support/crossed_arithmetic.h"

namespace {

using crossed::buttonAt;
using layouts::Colour;
using testing_support::holds;

// A hole gives button 0. The failed EXPECT does not stop here, but the index then wraps round to a
// huge value and at throws, which ends the test.
const crossed::Cell& cellAt(const crossed::Grid& grid, int row, int col) {
    const int button = buttonAt(row, col);
    EXPECT_NE(button, 0) << "no cell at (" << row << "," << col << ")";
    return grid.cells.at(static_cast<std::size_t>(button - 1));
}

class CatalogueGrid : public ::testing::TestWithParam<int> {
protected:
    // The parameter is the index in the catalogue, from 0, while the grid's key counts from 1.
    const crossed::Grid& grid() const { return crossed::catalogue().at(static_cast<std::size_t>(GetParam())); }
};

// With the expected answers in the blank cells, all three rows and all three
// columns of every grid add up; a mistyped entry anywhere breaks one of them.
TEST_P(CatalogueGrid, AllSixCalculationsHoldWithTheExpectedAnswers) {
    const crossed::Grid& g = grid();
    for (int line : {1, 3, 5}) {
        EXPECT_TRUE(
            holds(cellAt(g, line, 1).text, cellAt(g, line, 2).text, cellAt(g, line, 3).text, cellAt(g, line, 5).text))
            << "grid " << g.key << ", row " << line;
        EXPECT_TRUE(
            holds(cellAt(g, 1, line).text, cellAt(g, 2, line).text, cellAt(g, 3, line).text, cellAt(g, 5, line).text))
            << "grid " << g.key << ", column " << line;
    }
}

TEST_P(CatalogueGrid, KeyFollowsItsPlaceInTheCatalogue) {
    EXPECT_EQ(grid().key, std::to_string(GetParam() + 1));
    // Compares addresses: findGrid must return the catalogue's own entry and not a copy or another
    // grid with equal contents.
    EXPECT_EQ(crossed::findGrid(grid().key), &grid());
}

TEST_P(CatalogueGrid, HasSixBlankCellsEachWithAnAnswer) {
    int blanks = 0;
    // The text of a blank cell is its expected answer, which cellViews hides, so an empty one
    // would leave the grid without a solution.
    for (const crossed::Cell& cell : grid().cells)
        if (cell.blank) {
            ++blanks;
            EXPECT_FALSE(cell.text.empty()) << "grid " << grid().key;
        }
    EXPECT_EQ(blanks, 6) << "grid " << grid().key;
}

TEST_P(CatalogueGrid, EqualsCellsAndLastRowOperatorAreGiven) {
    // Column 4 of the three calculation rows and row 4 of the three calculation columns.
    const std::pair<int, int> equals[] = {{1, 4}, {3, 4}, {5, 4}, {4, 1}, {4, 3}, {4, 5}};
    for (const auto& [row, col] : equals) {
        const crossed::Cell& cell = cellAt(grid(), row, col);
        EXPECT_FALSE(cell.blank) << "grid " << grid().key << " (" << row << "," << col << ")";
        EXPECT_EQ(cell.text, "=") << "grid " << grid().key << " (" << row << "," << col << ")";
    }
    // The operator of the last row, button 18, which accordingly has no line in entryTable.
    EXPECT_FALSE(cellAt(grid(), 5, 2).blank) << "grid " << grid().key;
}

TEST_P(CatalogueGrid, GivenAndBlankColoursDiffer) { EXPECT_NE(grid().given, grid().blank) << "grid " << grid().key; }

// Range leaves out its end, so the indexes run from 0 to kGrids - 1; the name adds 1 to agree with
// the key, index 0 being Grid1.
INSTANTIATE_TEST_SUITE_P(AllGrids, CatalogueGrid, ::testing::Range(0, crossed::kGrids),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Grid" + std::to_string(info.param + 1);
                         });

TEST(CrossedPositions, ButtonsFollowTheGridRowByRow) {
    // Rows 1, 3 and 5 have five cells and rows 2 and 4 have three, in columns 1, 3 and 5: 5 + 3 +
    // 5 + 3 + 5 = 21. Button 7 is thus the second cell of row 2, in column 3.
    const struct {
        int button, row, col;
    } cases[] = {
        {1, 1, 1},  {5, 1, 5},  {6, 2, 1},  {7, 2, 3},  {8, 2, 5},  {9, 3, 1},  {10, 3, 2},
        {13, 3, 5}, {14, 4, 1}, {15, 4, 3}, {16, 4, 5}, {17, 5, 1}, {18, 5, 2}, {21, 5, 5},
    };
    for (const auto& c : cases) {
        const crossed::Position p = crossed::positionOf(c.button);
        EXPECT_EQ(p.row, c.row) << "button " << c.button;
        EXPECT_EQ(p.col, c.col) << "button " << c.button;
    }
    // The round trip covers the buttons that the table above leaves out.
    for (int button = 1; button <= crossed::kCells; ++button) {
        const crossed::Position p = crossed::positionOf(button);
        EXPECT_EQ(buttonAt(p.row, p.col), button);
    }
}

TEST(CrossedPositions, HolesAndOutsidePositionsHaveNoButton) {
    // The first four are the holes, where row and column are both even; the others lie just
    // outside the grid.
    for (const auto& [row, col] : {std::pair{2, 2}, {2, 4}, {4, 2}, {4, 4}, {0, 1}, {1, 6}, {6, 1}})
        EXPECT_EQ(buttonAt(row, col), 0) << "(" << row << "," << col << ")";
    // Row 0 marks a button that does not exist; 22 is the first one past the last cell.
    EXPECT_EQ(crossed::positionOf(0).row, 0);
    EXPECT_EQ(crossed::positionOf(22).row, 0);
}

// Which grids each cell accepts entry in, written down independently of the
// catalogue; the guard derived from the blank cells must agree with it.
const std::map<int, std::set<std::string>>& entryTable() {
    // The outer key is the button, the set holds the keys of the grids where that cell is blank.
    // The sets hold 96 entries in all, six for each of 16 grids. Buttons 4, 12, 14, 15, 16 and 20,
    // the equals signs, and 18, the last row's operator, are missing because they are given in
    // every grid. A change of blank cells in the catalogue needs the same change here.
    static const std::map<int, std::set<std::string>> table{
        {1, {"3", "6", "7", "8", "9", "10", "12", "13", "16"}},
        {2, {"2", "4", "6", "15"}},
        {3, {"1", "3", "4", "5", "8", "14", "15"}},
        {5, {"2", "4", "7", "9", "10", "11", "12", "14", "16"}},
        {6, {"13", "16"}},
        {7, {"8", "11"}},
        {8, {"1", "5"}},
        {9, {"2", "3", "5", "6", "9", "10", "11", "13", "15"}},
        {10, {"3", "7", "9", "10", "12", "14", "16"}},
        {11, {"1", "4", "7", "10", "13"}},
        {13, {"1", "2", "5", "6", "8", "11", "12", "14", "15"}},
        {17, {"1", "3", "4", "5", "7", "8", "12", "13", "14"}},
        {19, {"2", "5", "6", "7", "9", "11", "12", "15", "16"}},
        {21, {"1", "2", "3", "4", "6", "8", "9", "10", "11", "13", "14", "15", "16"}},
    };
    return table;
}

TEST(CrossedEntry, AcceptsEntryExactlyAsTheEntryTable) {
    for (int button = 1; button <= crossed::kCells; ++button) {
        const auto row = entryTable().find(button);
        for (int k = 1; k <= crossed::kGrids; ++k) {
            const std::string key = std::to_string(k);
            // A button without a line counts as not listed for any grid, so an entry accepted
            // where the table has none fails as well as one wrongly refused.
            const bool listed = row != entryTable().end() && row->second.count(key) > 0;
            EXPECT_EQ(crossed::acceptsEntry(button, key), listed) << "button " << button << ", grid " << key;
        }
    }
}

TEST(CrossedEntry, FourteenCellsHaveAHandler) {
    int withHandler = 0;
    for (int button = 1; button <= crossed::kCells; ++button) {
        EXPECT_EQ(crossed::blankSomewhere(button), entryTable().count(button) > 0) << "button " << button;
        // Counted apart from the table, so that the total of 14 would also catch a cell dropped
        // from both.
        withHandler += crossed::blankSomewhere(button) ? 1 : 0;
    }
    EXPECT_EQ(withHandler, 14);
    EXPECT_FALSE(crossed::blankSomewhere(0));
    EXPECT_FALSE(crossed::blankSomewhere(22));
}

TEST(CrossedDisplay, SevenShowsGridSeven) {
    // The views come in button order, like the catalogue's cells.
    const auto view = crossed::cellViews("7");
    auto at = [&](int row, int col) -> const crossed::CellView& {
        return view.at(static_cast<std::size_t>(buttonAt(row, col) - 1));
    };
    EXPECT_EQ(at(1, 2).caption, "-");
    EXPECT_EQ(at(1, 3).caption, "4");
    EXPECT_EQ(at(3, 1).caption, "63");
    EXPECT_EQ(at(3, 5).caption, "69");
    EXPECT_EQ(at(5, 5).caption, "10");

    // The same six cells as buttons 1, 5, 10, 11, 17 and 19, which entryTable lists for "7".
    const std::set<std::pair<int, int>> blanks{{1, 1}, {1, 5}, {3, 2}, {3, 3}, {5, 1}, {5, 3}};
    for (int button = 1; button <= crossed::kCells; ++button) {
        const crossed::Position p = crossed::positionOf(button);
        const crossed::CellView& cell = view.at(static_cast<std::size_t>(button - 1));
        // A blank cell hides its answer but already has the blank colour, so the player can see
        // where to type.
        if (blanks.count({p.row, p.col})) {
            EXPECT_EQ(cell.caption, "") << "button " << button;
            EXPECT_EQ(cell.colour, Colour::clMaroon) << "button " << button;
        } else {
            EXPECT_NE(cell.caption, "") << "button " << button;
            EXPECT_EQ(cell.colour, Colour::clBlue) << "button " << button;
        }
    }
}

TEST(CrossedDisplay, GridTenShowsTheSumThatCompletesRowThree) {
    const auto view = crossed::cellViews("10");
    // The blanks of row three are 169, - and 28 (see kGrid10), and 169 - 28 = 141.
    EXPECT_EQ(view.at(static_cast<std::size_t>(buttonAt(3, 5) - 1)).caption, "141");
}

// Texts that the chooser accepts as the number 1 open grid 1, as "1" does.
class KeyOfGridOne : public ::testing::TestWithParam<std::string> {};

TEST_P(KeyOfGridOne, OpensGridOneAndItsSolutionPasses) {
    const std::string& nombre = GetParam();
    EXPECT_EQ(crossed::findGrid(nombre), crossed::findGrid("1"));
    EXPECT_EQ(crossed::cellViews(nombre)[0].caption, "200");
    EXPECT_TRUE(crossed::acceptsEntry(3, nombre));
    // Just the six blank cells are filled; the rest stay empty, which check must put up with
    // because it does not read given cells.
    std::array<std::string, crossed::kCells> captions;
    for (const auto& [button, text] : {std::pair{3, "4"}, {8, "/"}, {11, "5"}, {13, "25"}, {17, "40"}, {21, "2"}})
        captions[static_cast<std::size_t>(button - 1)] = text;
    EXPECT_TRUE(crossed::check(nombre, captions));
}

// Leading blanks, leading zeros, a plus sign and the hexadecimal prefix $ are all accepted.
INSTANTIATE_TEST_SUITE_P(Texts, KeyOfGridOne, ::testing::Values("1", "01", " 1", "+1", "$1", "$01", "  001"));

TEST(GridKeys, AreReadAsNumbers) {
    // $10 is hexadecimal for 16, hence index 15.
    EXPECT_EQ(crossed::findGrid("$10"), &crossed::catalogue()[15]);
    // A leading zero does not mean octal: read that way, 016 would be 14.
    EXPECT_EQ(crossed::findGrid("016"), &crossed::catalogue()[15]);
    EXPECT_EQ(crossed::findGrid("+7"), &crossed::catalogue()[6]);
}

// Texts of no grid: no number at all, or a number outside 1 to 16.
class UnknownKey : public ::testing::TestWithParam<std::string> {};

TEST_P(UnknownKey, MatchesNoGridAndEmptiesEveryCell) {
    const std::string& nombre = GetParam();
    EXPECT_EQ(crossed::findGrid(nombre), nullptr);
    // An unknown key still yields views, with empty captions, so a caller can draw the grid
    // without a special case.
    for (const crossed::CellView& cell : crossed::cellViews(nombre)) EXPECT_EQ(cell.caption, "");
    for (int button = 1; button <= crossed::kCells; ++button)
        EXPECT_FALSE(crossed::acceptsEntry(button, nombre)) << "button " << button;
    std::array<std::string, crossed::kCells> captions;
    EXPECT_FALSE(crossed::check(nombre, captions));
}

// A blank is refused after the number though accepted before it. 17 and $11, which is also 17, are
// just past the last grid; the full-width digit is no ASCII digit, and 99999999999 does not fit in
// 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownKey,
                         ::testing::Values("", "1 ", "0", "-1", "17", "$11", "１", "x", "99999999999"));

// The answers typed into a grid's blank cells, as button and text; the other
// cells keep what affichcases showed.
using Entries = std::vector<std::pair<int, std::string>>;

// Starts from what the grid shows, where blank cells are empty, and writes the entries over it. A
// button outside 1 to kCells makes at throw.
std::array<std::string, crossed::kCells> captionsAfter(std::string_view key, const Entries& entries) {
    std::array<std::string, crossed::kCells> captions;
    const auto view = crossed::cellViews(key);
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = view.at(i).caption;
    for (const auto& [button, text] : entries) captions.at(static_cast<std::size_t>(button - 1)) = text;
    return captions;
}

// Works on its own copy, so the solutions below stay intact. A button that is not among the
// entries changes nothing, and the case would then check the plain solution; name one of the
// grid's blank cells.
Entries with(Entries entries, int button, std::string text) {
    for (auto& entry : entries)
        if (entry.first == button) entry.second = std::move(text);
    return entries;
}

// Complete solutions, each naming the grid's six blank cells. The cases below change one or two of
// them to make a wrong or an alternative answer.
const Entries kGrid1{{3, "4"}, {8, "/"}, {11, "5"}, {13, "25"}, {17, "40"}, {21, "2"}};
const Entries kGrid3{{1, "82"}, {3, "79"}, {9, "59"}, {10, "+"}, {17, "23"}, {21, "69"}};
const Entries kGrid5{{3, "20"}, {8, "-"}, {9, "24"}, {13, "26"}, {17, "62"}, {19, "22"}};
// Row three gives 169 - 28 = 141, and column five 57 + 141 = 198.
const Entries kGrid10{{1, "20"}, {5, "57"}, {9, "169"}, {10, "-"}, {11, "28"}, {21, "198"}};
const Entries kGrid14{{3, "7"}, {5, "88"}, {10, "/"}, {13, "63"}, {17, "32"}, {21, "25"}};

struct CheckCase {
    const char* name;
    const char* key;
    Entries entries;
    bool solved;
};

// googletest finds this by argument type and prints the case's name in a failure message instead
// of the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CrossedCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CrossedCheck, ComparesNumbersAsExactTextAndAcceptsOperatorsThatHold) {
    const CheckCase& c = GetParam();
    // The entries go over the captions of the grid named by the key, so Grid1AnswersUnderKey2 puts
    // grid 1's answers on grid 2.
    EXPECT_EQ(crossed::check(c.key, captionsAfter(c.key, c.entries)), c.solved);
}

// Numbers must match as text: "04", "4 " and "+4" all fail where "4" is expected. An operator may
// differ from the catalogue's if the calculations still hold: in grid 14, 63 / 1 and 63 * 1 both
// give 63, while 63 + 1 gives 64. Such an operator does not excuse a wrong number, and the letter
// x is no operator.
INSTANTIATE_TEST_SUITE_P(
    Grids, CrossedCheck,
    ::testing::Values(CheckCase{"Grid1Solved", "1", kGrid1, true},
                      CheckCase{"Grid1LetterXForDivision", "1", with(kGrid1, 8, "x"), false},
                      CheckCase{"Grid1LeadingZero", "1", with(kGrid1, 3, "04"), false},
                      CheckCase{"Grid1TrailingBlank", "1", with(kGrid1, 3, "4 "), false},
                      CheckCase{"Grid1LastCellEmpty", "1", with(kGrid1, 21, ""), false},
                      CheckCase{"Grid1AnswersUnderKey2", "2", kGrid1, false},
                      CheckCase{"Grid3Solved", "3", kGrid3, true},
                      CheckCase{"Grid3OperatorEmpty", "3", with(kGrid3, 10, ""), false},
                      CheckCase{"Grid5Solved", "5", kGrid5, true},
                      CheckCase{"Grid5ColumnOperatorEmpty", "5", with(kGrid5, 8, ""), false},
                      CheckCase{"Grid5ColumnOperatorPlus", "5", with(kGrid5, 8, "+"), false},
                      CheckCase{"Grid10Solved", "10", kGrid10, true}, CheckCase{"Grid14Solved", "14", kGrid14, true},
                      CheckCase{"Grid14TimesOneAlsoHolds", "14", with(kGrid14, 10, "*"), true},
                      CheckCase{"Grid14PlusBreaksRowThree", "14", with(kGrid14, 10, "+"), false},
                      CheckCase{"Grid14TimesWithAWrongNumber", "14", with(with(kGrid14, 10, "*"), 13, "64"), false},
                      CheckCase{"Grid14LetterXForTimes", "14", with(kGrid14, 10, "x"), false},
                      CheckCase{"Grid1PlusSignedNumber", "1", with(kGrid1, 3, "+4"), false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CrossedCheckGivenCells, AreNotRead) {
    auto captions = captionsAfter("1", kGrid1);
    // Both changes are to given cells, so the six right answers must still pass.
    captions[0] = "";   // the given 200
    captions[3] = "?";  // an equals cell
    EXPECT_TRUE(crossed::check("1", captions));
}

// Every operator in every blank operator cell of every grid: the check takes
// it exactly when, with it, all six calculations hold (by the test's own
// arithmetic above), and the catalogue's own operator always.
TEST(CrossedCheckOperators, PassExactlyWhenEveryCalculationHolds) {
    // Counts operators that pass without being the catalogue's own. Without it, a check that took
    // nothing but the catalogue's operator could go unnoticed if no grid had an alternative.
    int alternatives = 0;
    for (const crossed::Grid& g : crossed::catalogue()) {
        for (int button = 1; button <= crossed::kCells; ++button) {
            const crossed::Cell& cell = g.cells[static_cast<std::size_t>(button - 1)];
            // Blank cells that hold numbers are passed over, since those allow one text alone.
            if (!cell.blank || !crossed::isOperator(cell.text)) continue;
            for (const char* op : {"+", "-", "*", "/"}) {
                std::array<std::string, crossed::kCells> texts;
                // Starts from the full solution, blank cells included, so the operator put in next
                // is the one thing that can break a calculation.
                for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(g.cells[i].text);
                texts[static_cast<std::size_t>(button - 1)] = op;
                auto at = [&](int row, int col) -> const std::string& {
                    return texts[static_cast<std::size_t>(buttonAt(row, col) - 1)];
                };
                bool all = true;
                // The operator belongs to a single row or column, but all six calculations are
                // worked out, so the expected result does not depend on knowing which.
                for (int line : {1, 3, 5})
                    all = all && holds(at(line, 1), at(line, 2), at(line, 3), at(line, 5)) &&
                          holds(at(1, line), at(2, line), at(3, line), at(5, line));
                // Compared both ways: an operator that breaks a calculation must be refused, and
                // one that keeps them all must be accepted.
                EXPECT_EQ(crossed::check(g.key, texts), all) << "grid " << g.key << ", button " << button << " " << op;
                // The catalogue's own operator must hold by the test's arithmetic too; otherwise
                // check and catalogue could share a mistake.
                if (op == cell.text) {
                    EXPECT_TRUE(all) << "grid " << g.key;
                }
                if (all && op != cell.text) ++alternatives;
            }
        }
    }
    EXPECT_GE(alternatives, 1) << "grid 14's 63 * 1 = 63 at least";
}

}  // namespace
