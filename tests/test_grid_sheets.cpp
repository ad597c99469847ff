// The multiplication grid on a worksheet: the school's tables, every product
// of each asked; its levels, each grid with one filling, found by a solver of
// its own that knows nothing of how the holes were made; and its labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "app/logic/games.h"
#include "print/logic/sheet.h"

namespace {

// The game whose sheets take tables, from the table of games.
const app::GameInfo& gridGame() {
    const auto all = app::games();
    const auto it = std::find_if(all.begin(), all.end(), [](const app::GameInfo& g) { return g.sheetChoices.tables; });
    EXPECT_NE(it, all.end());
    return *it;
}

// A grid as printed: the first row's and first column's factors (none where
// blank), and the products given, by row and column 2 .. 10.
struct Printed {
    std::map<int, std::int64_t> top, side;  // by column, by row
    std::map<std::pair<int, int>, std::int64_t> products;
    std::map<int, std::int64_t> topKey, sideKey;
};

Printed printedOf(const app::Puzzle& p) {
    Printed out;
    for (const app::PuzzleCell& c : p.cells) {
        if (c.kind == app::CellKind::Factor) {
            (c.row == 1 ? out.topKey : out.sideKey)[c.row == 1 ? c.col : c.row] = std::stoll(c.solution);
            if (c.given) (c.row == 1 ? out.top : out.side)[c.row == 1 ? c.col : c.row] = std::stoll(c.solution);
        } else if (c.kind == app::CellKind::Number && c.given) {
            out.products[{c.row, c.col}] = std::stoll(c.solution);
        }
    }
    return out;
}

// Every filling of the blank factors by whole numbers from 1 up under which
// each product given is its row's factor times its column's, counted up to
// two. A blank factor whose row or column shows no product could be anything:
// many. Each blank is tried over the divisors of the products of its line.
int fillings(const Printed& g) {
    struct Blank {
        bool top;
        int place;
        std::vector<std::int64_t> candidates;
    };
    std::vector<Blank> blanks;
    for (int place = 2; place <= 10; ++place)
        for (const bool top : {true, false}) {
            if ((top ? g.top : g.side).count(place)) continue;
            std::int64_t common = 0;
            for (const auto& [at, product] : g.products)
                if ((top ? at.second : at.first) == place) common = std::gcd(common, product);
            if (common == 0) return 2;
            Blank b{top, place, {}};
            for (std::int64_t d = 1; d <= common; ++d)
                if (common % d == 0) b.candidates.push_back(d);
            blanks.push_back(b);
        }
    std::map<int, std::int64_t> top = g.top, side = g.side;
    int found = 0;
    const auto agrees = [&] {
        for (const auto& [at, product] : g.products) {
            const auto t = top.find(at.second), s = side.find(at.first);
            if (t != top.end() && s != side.end() && t->second * s->second != product) return false;
        }
        return true;
    };
    const auto search = [&](auto& self, std::size_t i) -> void {
        if (found >= 2) return;
        if (i == blanks.size()) {
            ++found;
            return;
        }
        auto& line = blanks[i].top ? top : side;
        for (std::int64_t v : blanks[i].candidates) {
            line[blanks[i].place] = v;
            if (agrees()) self(self, i + 1);
        }
        line.erase(blanks[i].place);
    };
    search(search, 0);
    return found;
}

// How many factors are blank, and the rounds a pupil needs: in each, every
// blank across from a factor known through a product given is found.
struct Holes {
    int blanks = 0;
    int rounds = 0;
};
Holes holesOf(const Printed& g) {
    std::map<int, std::int64_t> top = g.top, side = g.side;
    Holes h;
    h.blanks = 18 - static_cast<int>(top.size() + side.size());
    while (top.size() + side.size() < 18) {
        std::map<int, std::int64_t> newTop, newSide;
        for (const auto& [at, product] : g.products) {
            const auto [row, col] = at;
            if (!top.count(col) && side.count(row)) newTop[col] = product / side[row];
            if (!side.count(row) && top.count(col)) newSide[row] = product / top[col];
        }
        if (newTop.empty() && newSide.empty()) return {h.blanks, -1};
        top.insert(newTop.begin(), newTop.end());
        side.insert(newSide.begin(), newSide.end());
        ++h.rounds;
    }
    EXPECT_EQ(top, g.topKey);
    EXPECT_EQ(side, g.sideKey);
    return h;
}

std::vector<std::int32_t> range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

// « La table de 6 » is 6 × 2 … 6 × 10: the tables down the first column, the
// multipliers 2 to 10 along the first row, so that a grid asks every product
// of every table it holds, and of every table chosen up to nine of them.
TEST(GridSheets, EveryProductOfEveryTableIsAsked) {
    const app::GameInfo& grid = gridGame();
    rt::ClockRandom rng;
    rng.seedWith(7);
    for (const auto& tables : std::vector<std::vector<std::int32_t>>{
             {6}, {6, 7, 8}, {2, 5}, range(2, 9), range(2, 10), range(1, 12), {3, 7, 11, 12, 15, 20, 25, 30, 40, 90}}) {
        SCOPED_TRACE(::testing::PrintToString(tables));
        std::set<std::vector<std::int64_t>> firstRows;
        for (int draw = 0; draw < 100; ++draw) {
            const app::Puzzle p = app::newPuzzle(grid.game, "", {0, tables}, rng);
            const Printed g = printedOf(p);
            std::vector<std::int64_t> row;
            for (const auto& [col, f] : g.topKey) row.push_back(f);
            firstRows.insert(row);
            std::vector<std::int64_t> sorted = row;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
            std::set<std::int64_t> down;
            for (const auto& [r, f] : g.sideKey) {
                EXPECT_TRUE(std::binary_search(tables.begin(), tables.end(), f)) << f << " is no table asked for";
                down.insert(f);
            }
            EXPECT_EQ(down.size(), std::min<std::size_t>(tables.size(), 9)) << "each table a row, the fewest repeated";
            std::vector<std::string> key;
            for (const app::PuzzleCell& c : p.cells) key.push_back(c.solution);
            EXPECT_TRUE(app::solves(p, key));
        }
        EXPECT_GT(firstRows.size(), 90u) << "the multipliers come in a shuffled order";
    }
}

// Level 1 asks every product; levels 2 and 3 leave factors blank, each found
// by a division, the grid's filling the only one: level 2 three, each at
// once; level 3 six, in a chain of six rounds, a product given for each.
// From tables and from a number alike.
TEST(GridSheets, EveryLevelHasOneFillingOverManyDraws) {
    const app::GameInfo& grid = gridGame();
    ASSERT_EQ(grid.sheetChoices.levels, 3);
    struct Expected {
        int blanks, products, rounds;
    };
    const std::map<int, Expected> levels{{1, {0, 0, 0}}, {2, {3, 6, 1}}, {3, {6, 6, 6}}};
    rt::ClockRandom rng;
    rng.seedWith(11);
    for (const auto& [level, expected] : levels) {
        for (const std::string number : {"", "9", "90"}) {
            SCOPED_TRACE("level " + std::to_string(level) + (number.empty() ? ", tables 6,7,8" : ", " + number));
            app::PuzzleChoices choices{level == grid.sheetChoices.gameLevel ? 0 : level, {}};
            if (number.empty()) choices.tables = {6, 7, 8};
            for (int draw = 0; draw < 300; ++draw) {
                const app::Puzzle p = app::newPuzzle(grid.game, number, choices, rng);
                const Printed g = printedOf(p);
                const Holes h = holesOf(g);
                ASSERT_EQ(h.blanks, expected.blanks);
                ASSERT_EQ(static_cast<int>(g.products.size()), expected.products);
                ASSERT_EQ(h.rounds, expected.rounds);
                ASSERT_EQ(fillings(g), 1);
            }
        }
    }
}

// The solver above finds a grid with two fillings, and one it cannot tell.
TEST(GridSheets, TheSolverTellsAGridOfManyFillings) {
    Printed g;
    for (int place = 3; place <= 10; ++place) g.top[place] = place, g.side[place] = place;
    g.side[2] = 2;
    g.products[{2, 2}] = 12;  // 2 × 6: the top factor of column 2 is 6
    EXPECT_EQ(fillings(g), 1);
    g.side.erase(2);
    EXPECT_EQ(fillings(g), 2) << "12 is 1 × 12, 2 × 6, 3 × 4 …";
    g.products.clear();
    EXPECT_EQ(fillings(g), 2) << "nothing tells the blanks";
}

// The label says what the grid is: tables in the school's sense, factors up
// to a number where the game draws them, and what else a grid with holes asks.
TEST(GridSheets, TheLabelSaysWhatTheGridHolds) {
    const app::GameInfo& grid = gridGame();
    struct LabelCase {
        print::SheetSection section;
        std::string label;
    };
    const std::vector<LabelCase> cases{
        {{grid.game, {9}, 1, {}}, "Facteurs de 1 à 9"},
        {{grid.game, {90}, 1, {}}, "Facteurs de 1 à 90"},
        {{grid.game, {}, 1, {0, {6}}}, "Table de 6"},
        {{grid.game, {}, 1, {0, {6, 7, 9}}}, "Tables de 6, 7 et 9"},
        {{grid.game, {}, 1, {0, range(2, 9)}}, "Tables de 2 à 9"},
        {{grid.game, {}, 1, {0, {6, 7, 8}, true}}, "Tables de 6 à 8"},
        {{grid.game, {}, 1, {2, {4}}}, "Table de 4 — trouve aussi les facteurs effacés"},
        {{grid.game, {12}, 1, {3, {}}}, "Facteurs de 1 à 12 — trouve aussi les facteurs effacés"},
    };
    for (const LabelCase& c : cases) {
        print::SheetRequest r;
        print::setFirstSection(r, c.section);
        const print::Sheet sheet = print::makeSheet(r);
        EXPECT_EQ(print::puzzleLabel(c.section, sheet.puzzles.at(0).puzzle), c.label);
    }
    // From ten tables on, each grid names the nine it holds.
    const print::SheetSection many{grid.game, {}, 1, {0, range(1, 12)}};
    print::SheetRequest r;
    print::setFirstSection(r, many);
    const std::string label = print::puzzleLabel(many, print::makeSheet(r).puzzles.at(0).puzzle);
    EXPECT_EQ(std::count(label.begin(), label.end(), ','), 7) << label;
}

}  // namespace
