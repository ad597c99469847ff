#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "layout/contrast.h"
#include "rt/runtime.h"
#include "support/crossed_arithmetic.h"
#include "support/crossed_brute_force.h"
#include "support/scripted_random.h"

namespace {

using crossed::buttonAt;
using testing_support::holds;
using testing_support::number;

// What each level is to give, written down apart from the generator.
struct Level {
    int level;
    long bound;
    std::string_view operators;
    long someAbove;  // the bound of the level below
    int blanks;
    int missingOperatorsMin, missingOperatorsMax;
};
constexpr std::array<Level, 3> kLevels{{
    {1, 20, "+-", 0, 4, 0, 0},
    {2, 100, "+-*/", 20, 5, 0, 0},
    {3, 1000, "+-*/", 100, 6, 1, 2},
}};

void PrintTo(const Level& level, std::ostream* os) { *os << "level " << level.level; }

// The grid on five lines, blanks in brackets: "6 + [12] = 18 / + - - / ...".
std::string shown(const crossed::Grid& grid) {
    std::string text;
    for (int row = 1; row <= 5; ++row) {
        if (row > 1) text += " /";
        for (int col = 1; col <= 5; ++col) {
            const int button = buttonAt(row, col);
            if (button == 0) continue;
            const crossed::Cell& cell = grid.cells[static_cast<std::size_t>(button - 1)];
            if (!text.empty()) text += ' ';
            text += cell.blank ? "[" + std::string(cell.text) + "]" : std::string(cell.text);
        }
    }
    return text;
}

// Every rule of the level, each failure named: numbers within 1 .. bound,
// the level's operators, exact divisions, no factor or divisor 1, the six
// calculations true, blanks as many as the level says and only where the
// window takes entry, readable colours.
::testing::AssertionResult followsTheRules(const crossed::Grid& grid, const Level& level) {
    auto fail = [&] { return ::testing::AssertionFailure() << shown(grid) << ": "; };
    auto at = [&](int row, int col) -> const crossed::Cell& {
        return grid.cells[static_cast<std::size_t>(buttonAt(row, col) - 1)];
    };
    bool timesOrDivide = false, someAbove = false;
    int blanks = 0, missingOperators = 0;
    for (int line : {1, 3, 5}) {
        for (const bool row : {true, false}) {
            auto cell = [&](int along) -> const crossed::Cell& { return row ? at(line, along) : at(along, line); };
            const std::string_view op = cell(2).text;
            const std::string name = (row ? "row " : "column ") + std::to_string(line);
            if (const auto h = holds(cell(1).text, op, cell(3).text, cell(5).text); !h)
                return fail() << name << ": " << h.message();
            const long a = *number(cell(1).text), b = *number(cell(3).text), c = *number(cell(5).text);
            for (long n : {a, b, c}) {
                if (n < 1 || n > level.bound) return fail() << name << ": " << n << " out of 1.." << level.bound;
                someAbove = someAbove || n > level.someAbove;
            }
            if (op.size() != 1 || level.operators.find(op) == std::string_view::npos)
                return fail() << name << ": operator " << op;
            if ((op == "*" && (a == 1 || b == 1)) || (op == "/" && b == 1)) return fail() << name << " by 1";
            timesOrDivide = timesOrDivide || op == "*" || op == "/";
            if (cell(4).text != "=" || cell(4).blank) return fail() << name << ": no given =";
        }
    }
    for (int button = 1; button <= crossed::kCells; ++button) {
        const crossed::Cell& cell = grid.cells[static_cast<std::size_t>(button - 1)];
        if (!cell.blank) continue;
        ++blanks;
        missingOperators += crossed::isOperator(cell.text) ? 1 : 0;
        if (!crossed::blankSomewhere(button)) return fail() << "button " << button << " is blank";
    }
    if (level.level > 1 && !timesOrDivide) return fail() << "no * and no /";
    if (!someAbove) return fail() << "every number is " << level.someAbove << " or less";
    if (blanks != level.blanks) return fail() << blanks << " blanks";
    if (missingOperators < level.missingOperatorsMin || missingOperators > level.missingOperatorsMax)
        return fail() << missingOperators << " missing operators";
    for (const layouts::Colour colour : {grid.given, grid.blank})
        if (layouts::contrastRatio(colour, layouts::kCellFace) < layouts::kHighContrastRatio)
            return fail() << "a colour below 4.5 : 1";
    if (!grid.key.empty()) return fail() << "a key";
    return ::testing::AssertionSuccess();
}

class GeneratedGrids : public ::testing::TestWithParam<Level> {};

TEST_P(GeneratedGrids, FollowTheLevelsRules) {
    const Level& level = GetParam();
    std::set<std::string> operators;
    std::set<int> missingOperators;
    for (std::uint32_t n = 1; n <= 1000; ++n) {
        const crossed::Grid grid = crossed::generatedGrid(level.level, n);
        ASSERT_TRUE(followsTheRules(grid, level)) << "number " << n;
        int missing = 0;
        for (const crossed::Cell& cell : grid.cells) {
            if (crossed::isOperator(cell.text)) operators.insert(std::string(cell.text));
            missing += cell.blank && crossed::isOperator(cell.text) ? 1 : 0;
        }
        missingOperators.insert(missing);
    }
    // Every operator of the level, and every count of missing operators, comes up.
    EXPECT_EQ(operators.size(), level.operators.size());
    EXPECT_EQ(static_cast<int>(missingOperators.size()), level.missingOperatorsMax - level.missingOperatorsMin + 1);
}

// Trying every number up to a hundred times the level's bound in every blank
// finds one filling only.
TEST_P(GeneratedGrids, HaveOneFillingByBruteForce) {
    const Level& level = GetParam();
    for (std::uint32_t n = 1; n <= 25; ++n) {
        const crossed::Grid grid = crossed::generatedGrid(level.level, n * 7919);
        EXPECT_EQ(testing_support::bruteForceFillings(grid, 100 * level.bound), 1) << shown(grid);
    }
}

// The check takes the grid's answers, and no answer changed by one.
TEST_P(GeneratedGrids, PassTheCheckWithTheirAnswersOnly) {
    const Level& level = GetParam();
    for (std::uint32_t n = 1; n <= 50; ++n) {
        const crossed::Grid grid = crossed::generatedGrid(level.level, n);
        std::array<std::string, crossed::kCells> captions;
        for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = std::string(grid.cells[i].text);
        ASSERT_TRUE(crossed::check(grid, captions)) << shown(grid);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (!grid.cells[i].blank || crossed::isOperator(grid.cells[i].text)) continue;
            auto changed = captions;
            for (const long delta : {-1, 1}) {
                changed[i] = std::to_string(*number(captions[i]) + delta);
                EXPECT_FALSE(crossed::check(grid, changed)) << shown(grid) << ", " << changed[i];
            }
        }
    }
}

// A grid is fixed by its level and number: the same twice, and others for
// other numbers.
TEST_P(GeneratedGrids, AreFixedByLevelAndNumber) {
    const Level& level = GetParam();
    std::set<std::string> seen;
    for (std::uint32_t n = 1; n <= 200; ++n) {
        const std::string grid = shown(crossed::generatedGrid(level.level, n));
        EXPECT_EQ(shown(crossed::generatedGrid(level.level, n)), grid);
        seen.insert(grid);
    }
    EXPECT_GE(seen.size(), 195u);
}

// The generator draws from the source it is given and never seeds it again,
// which would lose the number's grid.
TEST_P(GeneratedGrids, DrawFromTheInjectedSourceWithoutSeeding) {
    testing_support::ScriptedRandom rng;
    crossed::generate(GetParam().level, rng);
    EXPECT_EQ(rng.seedings, 0);
    EXPECT_FALSE(rng.bounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedGrids, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The grids a teacher names by their number stay those grids, on every
// platform and after every change of the program.
TEST(GeneratedGridNumbers, NameTheSameGridsEverywhere) {
    EXPECT_EQ(shown(crossed::generatedGrid(1, 4821)), "5 + [11] = 16 / - - - / 4 + [2] = [6] / = = = / [1] + 9 = 10");
    EXPECT_EQ(shown(crossed::generatedGrid(2, 4821)),
              "96 + [3] = [99] / + / - / 3 / [3] = 1 / = = = / [99] - [1] = 98");
    EXPECT_EQ(shown(crossed::generatedGrid(3, 4821)),
              "148 + 744 = [892] / / [/] [-] / [2] * 372 = [744] / = = = / 74 * 2 = [148]");
}

TEST(GeneratedGridLevels, OutsideOneToThreeAreARangeFault) {
    testing_support::ScriptedRandom rng;
    for (const int level : {0, 4, -1}) {
        EXPECT_THROW(crossed::levelRules(level), rt::RangeError);
        EXPECT_THROW(crossed::generate(level, rng), rt::RangeError);
        EXPECT_THROW(crossed::generatedGrid(level, 1), rt::RangeError);
    }
}

}  // namespace
