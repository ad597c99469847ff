#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "crossed/logic/catalogue.h"
#include "crossed/logic/solver.h"
#include "rt/random_source.h"
#include "support/crossed_brute_force.h"

namespace {

using crossed::Fillings;
using testing_support::bruteForceFillings;

using Texts = std::array<std::string_view, crossed::kCells>;

// A grid written as the catalogue writes it, five lines of five, three, five,
// three and five cells; "[x]" is a blank cell whose answer is x.
crossed::Grid gridOf(const Texts& texts) {
    crossed::Grid grid{{}, layouts::Colour::clMaroon, layouts::Colour::clNavy, {}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view t = texts[i];
        const bool blank = t.size() > 2 && t.front() == '[' && t.back() == ']';
        grid.cells[i] = {blank ? t.substr(1, t.size() - 2) : t, blank};
    }
    return grid;
}

// clang-format off
// 0 * 0 = 0, and every other calculation a sum.
constexpr Texts kZeros{
    "0", "*", "0", "=", "0",
    "+",      "+",      "+",
    "3", "+", "5", "=", "8",
    "=",      "=",      "=",
    "3", "+", "5", "=", "8",
};
// 2 + 2 = 4, where 2 * 2 = 4 holds as well.
constexpr Texts kTwos{
    "2", "[+]", "2", "=", "4",
    "+",        "+",      "+",
    "3", "+",   "5", "=", "8",
    "=",        "=",      "=",
    "5", "+",   "7", "=", "12",
};
// Grid 1 of the catalogue.
constexpr Texts kGrid1{
    "200",  "/", "[4]", "=", "50",
    "/",         "*",        "[/]",
    "5",    "*", "[5]", "=", "[25]",
    "=",         "=",        "=",
    "[40]", "/", "20",  "=", "[2]",
};
// clang-format on

// The texts with some cells changed: button and new text.
Texts with(Texts texts, std::initializer_list<std::pair<int, std::string_view>> changes) {
    for (const auto& [button, text] : changes) texts[static_cast<std::size_t>(button - 1)] = text;
    return texts;
}

// Grid 1 with a, b, d and e blank and the rest given: two blanks in each of
// rows 1 and 3 and columns 1 and 3, none elsewhere.
const Texts kRing = with(kGrid1, {{1, "[200]"}, {8, "/"}, {9, "[5]"}, {13, "25"}, {17, "40"}, {21, "2"}});

struct SolverCase {
    const char* name;
    Texts texts;
    Fillings fillings;
    int bruteForce;  // fillings with numbers up to 1000, counted up to two
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class Solver : public ::testing::TestWithParam<SolverCase> {};

// The solver's count, and the fillings a brute force finds with numbers up to
// 1000: where the solver says Unsettled there are indeed several here.
TEST_P(Solver, CountsTheFillings) {
    const SolverCase& c = GetParam();
    const crossed::Grid grid = gridOf(c.texts);
    EXPECT_EQ(crossed::solve(grid).fillings, c.fillings);
    EXPECT_EQ(bruteForceFillings(grid, 1000), c.bruteForce);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, Solver,
    ::testing::Values(SolverCase{"GridOne", kGrid1, Fillings::One, 1},
                      SolverCase{"TwoOperatorsFitTwoAndTwo", kTwos, Fillings::Several, 2},
                      SolverCase{"TwoOperatorsFitOnceItsResultIsFound", with(kTwos, {{5, "[4]"}}), Fillings::Several,
                                 2},
                      SolverCase{"AGivenNoAnswerFits", with(kGrid1, {{5, "51"}}), Fillings::None, 0},
                      SolverCase{"AContradictionFoundLate", with(kGrid1, {{19, "10"}}), Fillings::None, 0},
                      SolverCase{"AGivenThatIsNoNumber", with(kGrid1, {{9, "x"}}), Fillings::None, 0},
                      SolverCase{"AGivenThatIsNoOperator", with(kGrid1, {{2, "x"}}), Fillings::None, 0},
                      // 0 * x = 0 takes any x; column 3 pins it.
                      SolverCase{"TimesZeroSettledByItsCrossing", with(kZeros, {{3, "[0]"}}), Fillings::One, 1},
                      // 0 * x = 0 again, and column 3 reads x ? 5 = 5: 0 + 5, 0 - 5, 1 * 5, 25 / 5.
                      SolverCase{"TimesZeroWithItsCrossingOpen", with(kZeros, {{3, "[0]"}, {7, "[+]"}, {19, "[5]"}}),
                                 Fillings::Unsettled, 2},
                      // No calculation with a single blank: 200 / 4 and 1000 / 20 both fit.
                      SolverCase{"BlanksInARing", kRing, Fillings::Unsettled, 2}),
    [](const ::testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });

// Every grid of the catalogue has one filling, its own, but grid 14, where
// 63 / 1 and 63 * 1 both hold; the brute force counts the same.
TEST(SolverOnTheCatalogue, FindsEachGridsOwnFillingAndTwoForGridFourteen) {
    for (const crossed::Grid& grid : crossed::catalogue()) {
        SCOPED_TRACE("grid " + std::string(grid.key));
        const crossed::Solution solution = crossed::solve(grid);
        const bool fourteen = grid.key == "14";
        EXPECT_EQ(solution.fillings, fourteen ? Fillings::Several : Fillings::One);
        EXPECT_EQ(bruteForceFillings(grid, 10'000), fourteen ? 2 : 1);
        if (fourteen) continue;
        for (int button = 1; button <= crossed::kCells; ++button) {
            const crossed::Cell& cell = grid.cells[static_cast<std::size_t>(button - 1)];
            if (!cell.blank) continue;
            const std::int64_t found = solution.filling.at(button);
            EXPECT_EQ(crossed::isOperator(cell.text) ? std::string(1, static_cast<char>(found)) : std::to_string(found),
                      cell.text)
                << "button " << button;
        }
    }
}

// Small grids with zeros, where 0 * x = 0 and 0 / x = 0 take any x, their
// blanks drawn at random and, in one grid of four, a given changed by one:
// what the solver proves, the brute force confirms with numbers up to 400.
TEST(SolverAgainstTheBruteForce, AgreesOnSmallGridsWithZeros) {
    const std::string_view operators = "+-*/";
    auto calc = [](long x, char op, long y) -> std::optional<long> {
        if (op == '+') return x + y;
        if (op == '-' && x >= y) return x - y;
        if (op == '*') return x * y;
        if (op == '/' && y != 0 && x % y == 0) return x / y;
        return std::nullopt;
    };
    constexpr long kLimit = 400;
    rt::ClockRandom rng;
    rng.seedWith(20261222);
    int checked = 0;
    std::map<Fillings, int> seen;
    while (checked < 1500) {
        auto draw = [&](int n) { return static_cast<long>(rng.draw(static_cast<std::uint16_t>(n))); };
        const char r1 = operators[draw(4)], r3 = operators[draw(4)], r5 = operators[draw(4)];
        const char c1 = operators[draw(4)], c3 = operators[draw(4)];
        const long a = draw(5), b = draw(5), d = draw(5), e = draw(5);
        const auto c = calc(a, r1, b), f = calc(d, r3, e), g = calc(a, c1, d), h = calc(b, c3, e);
        if (!c || !f || !g || !h) continue;
        const auto i = calc(*g, r5, *h);
        if (!i) continue;
        std::optional<char> c5;
        for (const char op : operators)
            if (calc(*c, op, *f) == i) c5 = op;
        if (!c5) continue;

        // clang-format off
        std::array<std::string, crossed::kCells> texts{
            std::to_string(a),  std::string(1, r1), std::to_string(b),  "=", std::to_string(*c),
            std::string(1, c1),                     std::string(1, c3),      std::string(1, *c5),
            std::to_string(d),  std::string(1, r3), std::to_string(e),  "=", std::to_string(*f),
            "=",                                    "=",                     "=",
            std::to_string(*g), std::string(1, r5), std::to_string(*h), "=", std::to_string(*i),
        };
        // clang-format on
        crossed::Grid grid{{}, layouts::Colour::clMaroon, layouts::Colour::clNavy, {}};
        int blanks = 0;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const bool blank = texts[k] != "=" && draw(3) == 0;
            blanks += blank ? 1 : 0;
            grid.cells[k] = {texts[k], blank};
        }
        if (blanks > 6) continue;
        if (draw(4) == 0) {
            const std::size_t k = static_cast<std::size_t>(std::array{0, 2, 4, 8, 10, 12, 16, 18, 20}[draw(9)]);
            texts[k] = std::to_string(std::stol(texts[k]) + 1);
            grid.cells[k].text = texts[k];
        }

        const crossed::Solution solution = crossed::solve(grid);
        ++seen[solution.fillings];
        if (solution.fillings == Fillings::Unsettled) continue;
        ++checked;
        long largest = 0;
        for (int button = 1; button <= crossed::kCells; ++button)
            if (!crossed::isOperator(texts[static_cast<std::size_t>(button - 1)]))
                largest = std::max<long>(largest, solution.filling.at(button));
        const int found = bruteForceFillings(grid, kLimit);
        std::string shown;
        for (const crossed::Cell& cell : grid.cells)
            shown += (cell.blank ? "[" + std::string(cell.text) + "]" : std::string(cell.text)) + " ";
        if (solution.fillings == Fillings::None) {
            EXPECT_EQ(found, 0) << shown;
        } else if (largest <= kLimit) {
            EXPECT_EQ(found, solution.fillings == Fillings::One ? 1 : 2) << shown;
        }
    }
    // The draws reach every answer.
    EXPECT_EQ(seen.size(), 4u);
}

struct DifficultyCase {
    const char* name;
    crossed::Grid grid;
    crossed::Difficulty expected;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class Difficulty : public ::testing::TestWithParam<DifficultyCase> {};

// Worked out by hand. Grid 1: row 1 and column 1 have one blank each; then
// column 3 and row 5, then row 3, then column 5's operator.
TEST_P(Difficulty, IsMeasuredFromTheBlanks) {
    const DifficultyCase& c = GetParam();
    const crossed::Difficulty d = crossed::difficulty(c.grid);
    EXPECT_EQ(d.blanks, c.expected.blanks);
    EXPECT_EQ(d.missingOperators, c.expected.missingOperators);
    EXPECT_EQ(d.onTheirOwn, c.expected.onTheirOwn);
    EXPECT_EQ(d.needCrossing, c.expected.needCrossing);
    EXPECT_EQ(d.rounds, c.expected.rounds);
}

INSTANTIATE_TEST_SUITE_P(Grids, Difficulty,
                         ::testing::Values(DifficultyCase{"GridOne", gridOf(kGrid1), {6, 1, 2, 4, 4}},
                                           DifficultyCase{"GridThirteen", *crossed::findGrid("13"), {6, 1, 3, 3, 3}},
                                           DifficultyCase{"GridFive", *crossed::findGrid("5"), {6, 1, 1, 5, 6}},
                                           DifficultyCase{"BlanksInARing", gridOf(kRing), {4, 0, 0, 4, 0}},
                                           DifficultyCase{"NoBlank", gridOf(kZeros), {0, 0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
