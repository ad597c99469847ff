// What a worksheet may choose beyond a puzzle's number: the magic squares'
// levels, checked by a pupil's way of solving over many draws, and the
// multiplication grid's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/logic/games.h"
#include "magic/logic/levels.h"
#include "magic/logic/variants.h"
#include "multiplication/logic/tables.h"
#include "rt/runtime.h"

namespace {

// A pupil's way with a square: in each round, every blank alone in its row
// or its column is found from the line's sum; the rounds until every blank
// is found are the longest chain of deductions. nullopt when some blank
// can never be found so.
struct Solved {
    int rounds;
    std::vector<std::int64_t> cells;  // in button order
};
std::optional<Solved> solveByLines(int k, std::int64_t sum, const std::vector<std::optional<std::int64_t>>& given) {
    std::vector<std::optional<std::int64_t>> cells = given;
    int rounds = 0;
    const auto at = [&](int r, int c) -> std::optional<std::int64_t>& { return cells[std::size_t(r * k + c)]; };
    while (std::any_of(cells.begin(), cells.end(), [](const auto& c) { return !c; })) {
        std::vector<std::pair<int, std::int64_t>> found;
        for (int line = 0; line < 2 * k; ++line) {
            int unknown = -1, unknowns = 0;
            std::int64_t rest = sum;
            for (int i = 0; i < k; ++i) {
                const int r = line < k ? line : i, c = line < k ? i : line - k;
                if (at(r, c))
                    rest -= *at(r, c);
                else
                    ++unknowns, unknown = r * k + c;
            }
            if (unknowns == 1) found.emplace_back(unknown, rest);
        }
        if (found.empty()) return std::nullopt;
        for (const auto& [cell, value] : found) cells[std::size_t(cell)] = value;
        ++rounds;
    }
    Solved s{rounds, {}};
    for (const auto& c : cells) s.cells.push_back(*c);
    return s;
}

std::vector<int> blanksOf(const app::Puzzle& p) {
    std::vector<int> b;
    for (const app::PuzzleCell& c : p.cells)
        if (!c.given) b.push_back(c.button);
    return b;
}

// Solves the printed puzzle as a pupil would, and checks that what comes out
// is the key, which the game's own check accepts.
int roundsToSolve(const app::Puzzle& p) {
    const int k = p.rows;
    std::vector<std::optional<std::int64_t>> given;
    std::vector<std::string> key;
    for (const app::PuzzleCell& c : p.cells) {
        given.push_back(c.given ? std::optional<std::int64_t>(std::stoll(c.solution)) : std::nullopt);
        key.push_back(c.solution);
    }
    const auto solved = solveByLines(k, std::stoll(p.number), given);
    if (!solved) return 0;
    std::vector<std::string> found;
    for (std::int64_t v : solved->cells) found.push_back(std::to_string(v));
    EXPECT_EQ(found, key) << "the lines give another square than the key";
    EXPECT_TRUE(app::solves(p, found));
    return solved->rounds;
}

app::Game squareOf(int k) { return static_cast<app::Game>(static_cast<int>(app::Game::Magic3) + k - 3); }

TEST(MagicLevels, EveryLevelSolvesFromItsLinesOverManyDraws) {
    rt::ClockRandom rng;
    rng.seedWith(2027);
    for (int k = 3; k <= 6; ++k) {
        SCOPED_TRACE("k = " + std::to_string(k));
        const std::set<std::vector<int>> gameLayouts = [&] {
            std::set<std::vector<int>> s;
            for (const magic::Variant& v : magic::variants(k).variants) s.insert(v.blankCells);
            return s;
        }();
        std::map<int, std::set<std::vector<int>>> seen;
        for (int draw = 0; draw < 300; ++draw)
            for (int level = 1; level <= magic::kLevels; ++level) {
                const int sum = 10 + static_cast<int>(rng.draw(991));
                const app::Puzzle p = app::newPuzzle(squareOf(k), rt::intToStr(sum), {level, {}}, rng);
                const std::vector<int> blanks = blanksOf(p);
                seen[level].insert(blanks);
                const int rounds = roundsToSolve(p);
                ASSERT_GT(rounds, 0) << "level " << level << ": not solvable from its lines";
                switch (level) {
                case 1:
                    EXPECT_EQ(blanks.size(), std::size_t(k));
                    EXPECT_EQ(rounds, 1) << "each blank found at once";
                    break;
                case 2: EXPECT_TRUE(gameLayouts.count(blanks)) << "one of the game's layouts"; break;
                case 3:
                    EXPECT_EQ(blanks.size(), std::size_t(2 * k - 1));
                    EXPECT_EQ(rounds, k) << "the longest chain";
                    break;
                }
            }
        // The layouts of the drawn levels are drawn, not one fixed layout.
        EXPECT_GT(seen[1].size(), 5u);
        EXPECT_GT(seen[3].size(), 5u);
        EXPECT_EQ(seen[2].size(), 5u);
    }
}

// Level 3's chain is as long as any layout of 2k - 1 blanks can give: every
// such layout, tried by the same pupil's solving.
TEST(MagicLevels, NoLayoutOfAsManyBlanksHasALongerChain) {
    for (int k = 3; k <= 4; ++k) {
        const int cells = k * k, blanks = 2 * k - 1;
        int longest = 0;
        std::vector<bool> pick(std::size_t(cells), false);
        std::fill(pick.end() - blanks, pick.end(), true);
        do {
            std::vector<std::optional<std::int64_t>> given(std::size_t(cells), 1);
            for (int c = 0; c < cells; ++c)
                if (pick[std::size_t(c)]) given[std::size_t(c)] = std::nullopt;
            if (const auto solved = solveByLines(k, k, given)) longest = std::max(longest, solved->rounds);
        } while (std::next_permutation(pick.begin(), pick.end()));
        EXPECT_EQ(longest, k) << "k = " << k;
        rt::ClockRandom rng;
        rng.seedWith(static_cast<std::uint64_t>(k));
        const app::Puzzle p = app::newPuzzle(squareOf(k), "100", {3, {}}, rng);
        EXPECT_EQ(roundsToSolve(p), longest);
    }
}

TEST(MagicLevels, OnlyLevelsOneAndThreeAreDrawn) {
    rt::ClockRandom rng;
    for (int level : {0, 2, 4}) EXPECT_THROW(magic::drawBlanks(4, level, rng), std::invalid_argument) << level;
    EXPECT_THROW(magic::drawBlanks(7, 1, rng), std::invalid_argument);
}

struct TablesCase {
    std::vector<std::int32_t> tables;
    bool distinct;  // the nine factors of a border are distinct
};

std::vector<std::int32_t> range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> v;
    for (std::int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Each border's factors from the tables only, distinct from nine tables on,
// else each table as often as another give or take one; the products right.
TEST(MultiplicationTables, FactorsComeFromTheTablesAsEvenlyAsTheyCan) {
    rt::ClockRandom rng;
    rng.seedWith(99);
    for (const TablesCase& t : std::vector<TablesCase>{{range(2, 9), false},
                                                       {{6, 7, 8}, false},
                                                       {{7}, false},
                                                       {{2, 5}, false},
                                                       {range(2, 10), true},
                                                       {range(1, 12), true},
                                                       {{3, 4, 6, 7, 8, 9, 11, 12, 15, 20}, true}}) {
        std::string name;
        for (std::int32_t n : t.tables) name += std::to_string(n) + " ";
        SCOPED_TRACE("tables " + name);
        std::map<std::int32_t, int> mostOften;  // how often each table was the one doubled (2..9)
        for (int draw = 0; draw < 200; ++draw) {
            const app::Puzzle p = app::newPuzzle(app::Game::Grid, "", {0, t.tables, true}, rng);
            std::vector<std::string> key;
            std::map<std::int32_t, int> top, left;
            for (const app::PuzzleCell& c : p.cells) {
                key.push_back(c.solution);
                if (c.kind != app::CellKind::Factor) continue;
                const std::int32_t f = std::stoi(c.solution);
                ASSERT_TRUE(std::binary_search(t.tables.begin(), t.tables.end(), f)) << f << " is no table asked for";
                ++(c.row == 1 ? top : left)[f];
            }
            EXPECT_TRUE(app::solves(p, key));
            for (auto* border : {&top, &left}) {
                int sum = 0, least = 9, most = 0;
                for (std::int32_t table : t.tables) {
                    const int n = (*border)[table];
                    sum += n, least = std::min(least, n), most = std::max(most, n);
                    if (n == 2 && t.tables.size() == 8) ++mostOften[table];
                }
                EXPECT_EQ(sum, 9);
                if (t.distinct) {
                    EXPECT_EQ(most, 1);
                } else {
                    EXPECT_LE(most - least, 1);
                }
            }
        }
        if (t.tables.size() == 8) {
            EXPECT_EQ(mostOften.size(), 8u) << "the table that comes twice is drawn, not always the same";
        }
    }
}

TEST(MultiplicationTables, ATableListThatIsNoneIsRefused) {
    rt::ClockRandom rng;
    app::Cases cases{};
    for (const auto& tables : std::vector<std::vector<std::int32_t>>{{}, {0, 2}, {3, 3}, {5, 4}, {2, 91}})
        EXPECT_THROW(multiplication::bordersFromTables(tables, rng, cases), std::invalid_argument);
}

}  // namespace
