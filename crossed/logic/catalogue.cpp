/*
 * Holds the fixed grids as compile-time tables and answers the questions asked about them. A text
 * selects a grid through findGrid, and the overloads taking a text pass that grid on to those
 * taking a Grid, which also serve grids built elsewhere. Buttons count from 1 while arrays count
 * from 0, so each lookup subtracts 1. The calculations are derived from the button positions, and
 * check falls back on them when an operator differs from the written one. The tables are constant,
 * so references and pointers to them stay valid for the whole run.
 */
#include "crossed/logic/catalogue.h"

#include <cstdint>

#include "rt/runtime.h"

namespace crossed {

namespace {

using layouts::Colour;

// g: a given cell and its caption; b: a blank cell and the answer it expects.
constexpr Cell g(std::string_view text) { return {text, false}; }
constexpr Cell b(std::string_view answer) { return {answer, true}; }
// A given cell, so it takes no entry; the table of calculations leaves its button out.
constexpr Cell eq = g("=");

// clang-format off
// Each grid is written as it appears on screen: five lines of five, three,
// five, three and five cells.
constexpr std::array<Grid, kGrids> kCatalogue{{
    {"1", Colour::clMaroon, Colour::clNavy, {
        g("200"), g("/"), b("4"),   eq, g("50"),
        g("/"),           g("*"),       b("/"),
        g("5"),   g("*"), b("5"),   eq, b("25"),
        eq,               eq,           eq,
        b("40"),  g("/"), g("20"),  eq, b("2"),
    }},
    {"2", Colour::clPurple, Colour::clNavy, {
        g("119"), b("-"), g("24"),  eq, b("95"),
        g("-"),           g("-"),       g("-"),
        b("100"), g("-"), g("11"),  eq, b("89"),
        eq,               eq,           eq,
        g("19"),  g("-"), b("13"),  eq, b("6"),
    }},
    {"3", Colour::clNavy, Colour::clPurple, {
        b("82"),  g("+"), b("79"),  eq, g("161"),
        g("-"),           g("-"),       g("-"),
        b("59"),  b("+"), g("33"),  eq, g("92"),
        eq,               eq,           eq,
        b("23"),  g("+"), g("46"),  eq, b("69"),
    }},
    {"4", Colour::clMaroon, Colour::clPurple, {
        g("6"),   b("-"), b("4"),   eq, b("2"),
        g("*"),           g("*"),       g("+"),
        g("15"),  g("*"), b("8"),   eq, g("120"),
        eq,               eq,           eq,
        b("90"),  g("+"), g("32"),  eq, b("122"),
    }},
    // Column 5 reads 66 - 26 = 40, so (2,5) expects "-" like any blank cell.
    {"5", Colour::clPurple, Colour::clMaroon, {
        g("86"),  g("-"), b("20"),  eq, g("66"),
        g("-"),           g("+"),       b("-"),
        b("24"),  g("+"), g("2"),   eq, b("26"),
        eq,               eq,           eq,
        b("62"),  g("-"), b("22"),  eq, g("40"),
    }},
    {"6", Colour::clMaroon, Colour::clBlue, {
        b("20"),  b("+"), g("25"),  eq, g("45"),
        g("+"),           g("/"),       g("+"),
        b("44"),  g("/"), g("1"),   eq, b("44"),
        eq,               eq,           eq,
        g("64"),  g("+"), b("25"),  eq, b("89"),
    }},
    {"7", Colour::clBlue, Colour::clMaroon, {
        b("83"),  g("-"), g("4"),   eq, b("79"),
        g("-"),           g("+"),       g("-"),
        g("63"),  b("+"), b("6"),   eq, g("69"),
        eq,               eq,           eq,
        b("20"),  g("-"), b("10"),  eq, g("10"),
    }},
    {"8", Colour::clMaroon, Colour::clBlue, {
        b("6"),   g("+"), b("1"),   eq, g("7"),
        g("+"),           b("+"),       g("+"),
        g("10"),  g("+"), g("47"),  eq, b("57"),
        eq,               eq,           eq,
        b("16"),  g("+"), g("48"),  eq, b("64"),
    }},
    {"9", Colour::clBlue, Colour::clMaroon, {
        b("36"),  g("-"), g("17"),  eq, b("19"),
        g("+"),           g("*"),       g("+"),
        b("51"),  b("/"), g("3"),   eq, g("17"),
        eq,               eq,           eq,
        g("87"),  g("-"), b("51"),  eq, b("36"),
    }},
    // The given 141 makes row 3 (169 - 28) and column 5 (57 + 141 = 198) hold.
    {"10", Colour::clMaroon, Colour::clBlue, {
        b("20"),  g("+"), g("37"),  eq, b("57"),
        g("+"),           g("-"),       g("+"),
        b("169"), b("-"), b("28"),  eq, g("141"),
        eq,               eq,           eq,
        g("189"), g("+"), g("9"),   eq, b("198"),
    }},
    {"11", Colour::clBlue, Colour::clMaroon, {
        g("96"),  g("+"), g("4"),   eq, b("100"),
        g("/"),           b("*"),       g("-"),
        b("32"),  g("/"), g("8"),   eq, b("4"),
        eq,               eq,           eq,
        g("3"),   g("*"), b("32"),  eq, b("96"),
    }},
    {"12", Colour::clYellow, Colour::clPurple, {
        b("137"), g("-"), g("94"),  eq, b("43"),
        g("-"),           g("-"),       g("-"),
        g("104"), b("-"), g("91"),  eq, b("13"),
        eq,               eq,           eq,
        b("33"),  g("-"), b("3"),   eq, g("30"),
    }},
    {"13", Colour::clMaroon, Colour::clYellow, {
        b("129"), g("-"), g("61"),  eq, g("68"),
        b("+"),           g("-"),       g("+"),
        b("18"),  g("+"), b("40"),  eq, g("58"),
        eq,               eq,           eq,
        b("147"), g("-"), g("21"),  eq, b("126"),
    }},
    {"14", Colour::clYellow, Colour::clMaroon, {
        g("95"),  g("-"), b("7"),   eq, b("88"),
        g("-"),           g("/"),       g("-"),
        g("63"),  b("/"), g("1"),   eq, b("63"),
        eq,               eq,           eq,
        b("32"),  g("-"), g("7"),   eq, b("25"),
    }},
    {"15", Colour::clPurple, Colour::clNavy, {
        g("7"),   b("-"), b("3"),   eq, g("4"),
        g("*"),           g("*"),       g("+"),
        b("4"),   g("*"), g("24"),  eq, b("96"),
        eq,               eq,           eq,
        g("28"),  g("+"), b("72"),  eq, b("100"),
    }},
    {"16", Colour::clNavy, Colour::clPurple, {
        b("62"),  g("+"), g("2"),   eq, b("64"),
        b("/"),           g("*"),       g("+"),
        g("31"),  b("-"), g("19"),  eq, g("12"),
        eq,               eq,           eq,
        g("2"),   g("*"), b("38"),  eq, b("76"),
    }},
}};

// Position of each button, row by row.
constexpr std::array<Position, kCells> kPositions{{
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
    {2, 1},         {2, 3},         {2, 5},
    {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5},
    {4, 1},         {4, 3},         {4, 5},
    {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5},
}};

// clang-format on

constexpr int buttonOf(int row, int col) {
    // Index 0 is button 1, hence the + 1: (3,3) is found at index 10 and gives button 11.
    for (std::size_t i = 0; i < kPositions.size(); ++i)
        if (kPositions[i].row == row && kPositions[i].col == col) return static_cast<int>(i) + 1;
    // A gap such as (2,2), or a position outside the grid, gives 0, which is no button.
    return 0;
}

// Built from kPositions, so the button numbers are written down in one place. The order, rows then
// columns and a, op, b, c within each, is relied on elsewhere: the generator fills its lines in it
// and hints look for a calculation in it.
constexpr std::array<Calculation, kCalculations> kCalculationsTable = [] {
    std::array<Calculation, kCalculations> table{};
    std::size_t n = 0;
    for (const bool row : {true, false})
        for (const int index : {1, 3, 5}) {
            Calculation& c = table[n++];
            c.row = row;
            c.index = index;
            std::size_t i = 0;
            // Place 4 is skipped because it holds the "=". Row 3 gives buttons 9, 10, 11, 13 and
            // column 3 gives 3, 7, 11, 19; button 11 belongs to both.
            for (const int along : {1, 2, 3, 5}) c.buttons[i++] = row ? buttonOf(index, along) : buttonOf(along, index);
        }
    return table;
}();

// Guards the button - 1 indexing: 0 would otherwise become a huge std::size_t.
bool validButton(int button) { return button >= 1 && button <= kCells; }

}  // namespace

const std::array<Grid, kGrids>& catalogue() { return kCatalogue; }

const Grid* findGrid(std::string_view nombre) {
    // The chooser has already read the text as a number, "01" and "$1" as 1
    // too: the grid is the one of that number.
    std::int32_t value = 0;
    // A text that is no number ends as "no grid" here, so callers handle a null pointer and not a
    // ConvertError.
    try {
        value = rt::strToInt(nombre);
    } catch (const rt::ConvertError&) {
        return nullptr;
    }
    // Writing the number back gives the one spelling the keys use: "01" becomes 1, then "1". A
    // number such as 17 matches no key and falls through to nullptr.
    const std::string key = rt::intToStr(value);
    for (const Grid& grid : kCatalogue)
        if (grid.key == key) return &grid;
    return nullptr;
}

Position positionOf(int button) {
    if (!validButton(button)) return {0, 0};
    return kPositions[static_cast<std::size_t>(button - 1)];
}

int buttonAt(int row, int col) { return buttonOf(row, col); }

const std::array<Calculation, kCalculations>& calculations() { return kCalculationsTable; }

bool acceptsEntry(int button, std::string_view nombre) {
    const Grid* grid = findGrid(nombre);
    // The null test comes first, so the grid is dereferenced only when one was found.
    return grid && acceptsEntry(button, *grid);
}

bool acceptsEntry(int button, const Grid& grid) {
    // Range before index: the order of the two tests keeps an invalid button from reading outside
    // the cells.
    return validButton(button) && grid.cells[static_cast<std::size_t>(button - 1)].blank;
}

// Button 18, the operator of row 5, is given in every grid and so returns false, as do the "="
// cells. The generator picks its blanks among the buttons accepted here: making a new position
// blank in the catalogue lengthens its pattern lists and can change the grid that a level and
// number produce.
bool blankSomewhere(int button) {
    if (!validButton(button)) return false;
    for (const Grid& grid : kCatalogue)
        if (grid.cells[static_cast<std::size_t>(button - 1)].blank) return true;
    return false;
}

std::array<CellView, kCells> cellViews(std::string_view nombre) {
    if (const Grid* grid = findGrid(nombre)) return cellViews(*grid);
    std::array<CellView, kCells> view;
    view.fill(CellView{std::string(), Colour::clBlack});
    return view;
}

std::array<CellView, kCells> cellViews(const Grid& grid) {
    std::array<CellView, kCells> view;
    for (std::size_t i = 0; i < view.size(); ++i) {
        const Cell& cell = grid.cells[i];
        // The expected answer of a blank cell is left out of the view. In grid 1, button 1 shows
        // "200" in maroon, while button 3 is empty, with navy for what is typed there.
        view[i] = cell.blank ? CellView{std::string(), grid.blank} : CellView{std::string(cell.text), grid.given};
    }
    return view;
}

// The whole text must match, so an empty caption or "+ " is no operator.
bool isOperator(std::string_view text) { return text == "+" || text == "-" || text == "*" || text == "/"; }

namespace {

// A number as the grids write it: decimal digits only.
std::optional<std::int64_t> numberOf(std::string_view text) {
    // Nine digits at most keeps the products in holds within 64 bits: 999999999 squared is just
    // under 10^18.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        // Signs and spaces are refused too, so a number read here is never negative.
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Any text that is not a plain number makes the calculation false. A difference below zero also
// fails, since the result has no sign.
bool holds(std::string_view a, std::string_view op, std::string_view b, std::string_view result) {
    const auto x = numberOf(a), y = numberOf(b), z = numberOf(result);
    if (!x || !y || !z) return false;
    if (op == "+") return *x + *y == *z;
    if (op == "-") return *x - *y == *z;
    if (op == "*") return *x * *y == *z;
    // Tested as a product, so the division must be exact: 200 / 4 = 50 because 200 = 50 * 4.
    // Without the zero test, 0 / 0 would hold with any result.
    if (op == "/") return *y != 0 && *x == *z * *y;
    return false;
}

}  // namespace

bool calculationsHold(const std::array<std::string_view, kCells>& texts) {
    auto at = [&](int button) { return texts[static_cast<std::size_t>(button - 1)]; };
    // Crossing cells are read twice: in grid 1 the 200 of button 1 serves both 200 / 4 = 50 and
    // 200 / 5 = 40. One false calculation settles the answer.
    for (const Calculation& c : kCalculationsTable)
        if (!holds(at(c.buttons[0]), at(c.buttons[1]), at(c.buttons[2]), at(c.buttons[3]))) return false;
    return true;
}

bool check(std::string_view nombre, const std::array<std::string, kCells>& captions) {
    const Grid* grid = findGrid(nombre);
    return grid && check(*grid, captions);
}

// Views into the captions and the grid are enough, as texts is not kept after the call.
bool check(const Grid& grid, const std::array<std::string, kCells>& captions) {
    // Numbers are compared as exact text. An operator other than the one
    // written in the catalogue also passes when, with it, every calculation
    // of the grid holds: "63 * 1 = 63" is as true as "63 / 1 = 63".
    std::array<std::string_view, kCells> texts;
    bool asWritten = true;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const Cell& cell = grid.cells[i];
        // Given cells take the catalogue's text, so whatever their caption says has no effect on
        // the result.
        texts[i] = cell.blank ? std::string_view(captions[i]) : cell.text;
        if (!cell.blank || captions[i] == cell.text) continue;
        // A wrong or empty number ends the check at once, even if another set of numbers would
        // make the calculations hold. One operator in place of another is left for the
        // calculations to decide.
        if (!isOperator(cell.text) || !isOperator(captions[i])) return false;
        asWritten = false;
    }
    // In grid 14, "*" at button 10 passes because 63 * 1 = 63, while "+" fails because 63 + 1 is
    // 64. When every blank is as written, the calculations are not evaluated.
    return asWritten || calculationsHold(texts);
}

}  // namespace crossed
