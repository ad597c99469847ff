/*
 * Checks the logic of a 10 by 10 multiplication grid: how a text becomes the bound for eighteen
 * random border numbers, how button numbers map to cells, which product an inner cell expects and
 * which cell is reported as the first wrong one. The tests share one array layout: element 0 holds
 * the bound, 1 to 9 the top row, 10 to 18 the left column. Draw tests fill it through
 * bordersForText from a scripted or clock-based source; the others fill it by hand, so that the
 * right captions are known beforehand.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "multiplication/logic/grid.h"
#include "rt/random_source.h"
#include "rt/runtime.h"
#include "support/scripted_random.h"

namespace {

using multiplication::button;
using multiplication::Cases;
using multiplication::expected;
using multiplication::firstMismatch;

using testing_support::ScriptedRandom;

// A known value in every element lets a test see which ones were written.
Cases filled(std::int16_t value) {
    Cases cases;
    cases.fill(value);
    return cases;
}

// The caller seeds the source (the window's calculcases, a sheet); the
// border only draws from it.
TEST(Calculcases, StoresEighteenDrawsPlusOneWithoutSeeding) {
    // Draws for a bound of 10 lie in 0 to 9. Both ends occur here, so the stored borders reach 1
    // and 10.
    const std::vector<std::uint16_t> script{4, 0, 9, 2, 2, 7, 1, 8, 3, 5, 6, 0, 9, 9, 4, 1, 7, 3};
    // The second argument counts the draws from 0; at() throws on a nineteenth draw instead of
    // reading past the script.
    ScriptedRandom rng([&](std::uint16_t, int i) { return script.at(static_cast<std::size_t>(i)); });
    Cases cases = filled(-7);

    multiplication::bordersForText("10", rng, cases);

    // calls keeps the bound passed to each draw, so this checks both the number of draws and their
    // bound.
    EXPECT_EQ(rng.calls, std::vector<int>(18, 10));
    EXPECT_EQ(cases[0], 10);
    for (std::size_t i = 1; i <= 18; ++i) EXPECT_EQ(cases[i], script[i - 1] + 1) << "element " << i;
    for (std::size_t i = 19; i < cases.size(); ++i) EXPECT_EQ(cases[i], -7) << "element " << i;
}

// A leading blank, a plus sign and a $ for hexadecimal are accepted: "$5A" is 5 * 16 + 10 = 90.
// The bound must reach both element 0 and the draws, hence the two checks.
TEST(Calculcases, ConvertsTheTextAsTheChooserDoes) {
    const struct {
        const char* nombre;
        int bound;
    } cases[] = {{"90", 90}, {"$5A", 90}, {" 7", 7}, {"+3", 3}};
    for (const auto& c : cases) {
        ScriptedRandom rng([](std::uint16_t, int) { return std::uint16_t{0}; });
        Cases out = filled(0);
        multiplication::bordersForText(c.nombre, rng, out);
        EXPECT_EQ(out[0], c.bound) << c.nombre;
        EXPECT_EQ(rng.calls.back(), c.bound) << c.nombre;
    }
}

// Two kinds of failure are kept apart. A text that does not convert, even for a blank after the
// digits, raises ConvertError. A number that converts but cannot be a bound raises RangeError;
// 40000 is past 32767, the most a signed 16-bit element holds.
TEST(Calculcases, RejectsTextsThatGiveNoUsableBound) {
    auto run = [](const char* nombre) {
        ScriptedRandom rng([](std::uint16_t, int) { return std::uint16_t{0}; });
        Cases cases = filled(0);
        multiplication::bordersForText(nombre, rng, cases);
    };
    EXPECT_THROW(run("abc"), rt::ConvertError);
    EXPECT_THROW(run(""), rt::ConvertError);
    EXPECT_THROW(run("5 "), rt::ConvertError);
    EXPECT_THROW(run("0"), rt::RangeError);
    EXPECT_THROW(run("-3"), rt::RangeError);
    EXPECT_THROW(run("40000"), rt::RangeError);
}

// Border captions and the largest product stay within the bound, whatever
// the clock-seeded generator draws.
class ClockDraws : public ::testing::TestWithParam<int> {};

TEST_P(ClockDraws, BordersLieWithinOneToN) {
    const int n = GetParam();
    // Captions are compared as text, so an empty one or a leading zero fails as well as a number
    // out of range.
    std::set<std::string> allowed;
    for (int v = 1; v <= n; ++v) allowed.insert(std::to_string(v));

    rt::ClockRandom rng;
    for (int game = 0; game < 20; ++game) {
        Cases cases = filled(0);
        multiplication::bordersForText(std::to_string(n), rng, cases);
        // k starts at 2 because button(1, 1) is the corner, whose caption is empty.
        for (int k = 2; k <= multiplication::kSize; ++k) {
            EXPECT_TRUE(allowed.count(multiplication::borderCaption(button(1, k), cases)));
            EXPECT_TRUE(allowed.count(multiplication::borderCaption(button(k, 1), cases)));
        }
        for (int row = 2; row <= 10; ++row)
            for (int col = 2; col <= 10; ++col) EXPECT_LE(std::stoi(expected(row, col, cases)), n * n);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, ClockDraws, ::testing::Values(1, 10, 90));

// A draw below 1 can only be 0, so each border is 0 + 1 and each product 1 * 1.
TEST(Calculcases, OneGivesATableOfOnes) {
    rt::ClockRandom rng;
    Cases cases = filled(0);
    multiplication::bordersForText("1", rng, cases);
    for (int row = 2; row <= 10; ++row)
        for (int col = 2; col <= 10; ++col) EXPECT_EQ(expected(row, col, cases), "1");
}

TEST(Calculcases, LargestDrawsAtNinetyGive8100) {
    // n - 1 is the largest draw for a bound n: 89 here, stored as 90.
    ScriptedRandom rng([](std::uint16_t n, int) { return static_cast<std::uint16_t>(n - 1); });
    Cases cases = filled(0);
    multiplication::bordersForText("90", rng, cases);
    EXPECT_EQ(multiplication::borderCaption(button(1, 10), cases), "90");
    EXPECT_EQ(expected(10, 10, cases), "8100");
}

// Buttons count from 1 along each row: (row - 1) * 10 + col, so row 2, column 2 is 10 + 2 = 12.
TEST(GridCells, ButtonNumbersRunRowByRow) {
    EXPECT_EQ(button(1, 1), 1);
    EXPECT_EQ(button(1, 10), 10);
    EXPECT_EQ(button(2, 1), 11);
    EXPECT_EQ(button(2, 2), 12);
    EXPECT_EQ(button(10, 1), 91);
    EXPECT_EQ(button(10, 10), 100);
}

// A product cell has both row and column from 2 to 10. Button 20 is row 2, column 10 and counts;
// 21 is row 3, column 1, on the border. 0 and 101 lie just outside the grid and must give false.
TEST(GridCells, EightyOneProductCells) {
    for (int b : {12, 20, 22, 55, 92, 100}) EXPECT_TRUE(multiplication::isProductCell(b)) << b;
    for (int b : {0, 1, 2, 10, 11, 21, 91, 101}) EXPECT_FALSE(multiplication::isProductCell(b)) << b;
    int count = 0;
    for (int b = 1; b <= multiplication::kButtons; ++b) count += multiplication::isProductCell(b);
    EXPECT_EQ(count, 81);
}

TEST(GridCells, BorderCaptionsShowTheirElements) {
    Cases cases = filled(0);
    // Each element holds 100 plus its index, so a caption names the element it came from: "118" on
    // button 91 is element 18, row 10 plus 8.
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = static_cast<std::int16_t>(100 + i);
    const struct {
        int button;
        const char* caption;
    } table[] = {
        {2, "101"},  {3, "102"},  {10, "109"},  // top row: element c - 1
        {11, "110"}, {21, "111"}, {91, "118"},  // left column: element r + 8
        {1, ""},     {12, ""},    {100, ""},    // corner and product cells
    };
    for (const auto& t : table)
        EXPECT_EQ(multiplication::borderCaption(t.button, cases), t.caption) << "button " << t.button;
}

// Distinct primes on the borders, so that every product tells which two
// elements it came from.
constexpr std::array<int, 9> kTop{2, 3, 5, 7, 11, 13, 17, 19, 23};
constexpr std::array<int, 9> kLeft{29, 31, 37, 41, 43, 47, 53, 59, 61};

Cases primeBorders() {
    Cases cases = filled(0);
    cases[0] = 61;
    for (std::size_t k = 0; k < 9; ++k) {
        cases[1 + k] = static_cast<std::int16_t>(kTop[k]);
        cases[10 + k] = static_cast<std::int16_t>(kLeft[k]);
    }
    return cases;
}

// The solved grid for primeBorders(), with the products worked out here.
std::array<std::string, 100> solvedCaptions() {
    // Corner and border entries stay empty, since firstMismatch does not read them.
    std::array<std::string, 100> captions;
    for (int row = 2; row <= 10; ++row)
        for (int col = 2; col <= 10; ++col)
            captions[static_cast<std::size_t>(button(row, col) - 1)] =
                std::to_string(kTop[static_cast<std::size_t>(col - 2)] * kLeft[static_cast<std::size_t>(row - 2)]);
    return captions;
}

// Column c takes element c - 1 and row r element r + 8. Row 7, column 4 uses elements 3 and 15,
// which hold 5 and 47.
TEST(Expected, TopOfColumnTimesLeftOfRow) {
    const Cases cases = primeBorders();
    EXPECT_EQ(expected(2, 2, cases), "58");    // 2 * 29
    EXPECT_EQ(expected(2, 10, cases), "667");  // 23 * 29
    EXPECT_EQ(expected(10, 2, cases), "122");  // 2 * 61
    EXPECT_EQ(expected(7, 4, cases), "235");   // 5 * 47
}

TEST(Expected, OnlyForProductCells) {
    const Cases cases = primeBorders();
    EXPECT_THROW(expected(1, 2, cases), std::out_of_range);
    EXPECT_THROW(expected(2, 1, cases), std::out_of_range);
    EXPECT_THROW(expected(11, 2, cases), std::out_of_range);
}

// 181 * 181 = 32761 still fits a signed 16-bit value, up to 32767; 182 * 182 = 33124 does not,
// though an int would hold it.
TEST(Expected, ProductIsChecked16BitArithmetic) {
    Cases cases = filled(0);
    cases[1] = 181;
    cases[10] = 181;
    EXPECT_EQ(expected(2, 2, cases), "32761");
    cases[1] = 182;
    cases[10] = 182;
    EXPECT_THROW(expected(2, 2, cases), rt::OverflowError);
    cases[1] = 200;
    cases[10] = 200;
    EXPECT_THROW(expected(2, 2, cases), rt::OverflowError);
    // Every caption is empty, yet the overflow must come out as an exception and not as a mismatch
    // at button 12.
    EXPECT_THROW(firstMismatch(std::array<std::string, 100>{}, cases), rt::OverflowError);
}

// 0 can mean no mismatch because button numbers start at 1.
TEST(FirstMismatch, RightGridPasses) { EXPECT_EQ(firstMismatch(solvedCaptions(), primeBorders()), 0); }

TEST(FirstMismatch, CornerAndBorderCaptionsAreNotRead) {
    auto captions = solvedCaptions();
    captions[0] = "X";
    captions[1] = "?";
    captions[10] = "";
    EXPECT_EQ(firstMismatch(captions, primeBorders()), 0);
}

struct Fault {
    std::vector<std::pair<int, std::string>> entries;  // button, caption
    int reported;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a failing
// case.
void PrintTo(const Fault& f, std::ostream* os) {
    for (const auto& [b, text] : f.entries) *os << "button " << b << " \"" << text << "\" ";
}

class FirstMismatchFault : public ::testing::TestWithParam<Fault> {};

TEST_P(FirstMismatchFault, ReportsTheFirstWrongCellRowByRow) {
    auto captions = solvedCaptions();
    for (const auto& [b, text] : GetParam().entries) captions[static_cast<std::size_t>(b - 1)] = text;
    EXPECT_EQ(firstMismatch(captions, primeBorders()), GetParam().reported);
}

// In the last case button 19 is row 2, column 9 and button 32 is row 4, column 2; a scan down the
// columns would report 32.
INSTANTIATE_TEST_SUITE_P(Cells, FirstMismatchFault,
                         ::testing::Values(Fault{{{12, ""}}, 12},           // first cell empty
                                           Fault{{{12, "59"}}, 12},         // first cell wrong
                                           Fault{{{55, ""}}, 55},           // middle cell empty
                                           Fault{{{55, "1"}}, 55},          // middle cell wrong
                                           Fault{{{100, ""}}, 100},         // last cell empty
                                           Fault{{{100, "1402"}}, 100},     // last cell wrong
                                           Fault{{{32, ""}, {19, ""}}, 19}  // row 2 before column 2
                                           ));

// Cell (2,2) expects "56" with 7 at the top of column 2 and 8 at the left of
// row 2; only that exact text passes.
class FiftySix : public ::testing::TestWithParam<std::string> {};

TEST_P(FiftySix, OtherwiseWrittenFails) {
    Cases cases = filled(1);
    cases[1] = 7;
    cases[10] = 8;
    // Row 2 is 8 times its top values, column 2 is 7 times its left values,
    // every other product is 1 * 1.
    std::array<std::string, 100> captions;
    for (int row = 2; row <= 10; ++row)
        for (int col = 2; col <= 10; ++col)
            captions[static_cast<std::size_t>(button(row, col) - 1)] = row == 2 && col == 2 ? "56"
                                                                       : row == 2           ? "8"
                                                                       : col == 2           ? "7"
                                                                                            : "1";
    // Index 11 is button 12. The grid has to pass before the change, so that the later 12 is due
    // to the new text alone.
    ASSERT_EQ(captions[11], "56");
    ASSERT_EQ(firstMismatch(captions, cases), 0);

    captions[11] = GetParam();
    EXPECT_EQ(firstMismatch(captions, cases), 12);
}

// Compared as numbers, "056", " 56" and "+56" would all equal 56 and pass.
INSTANTIATE_TEST_SUITE_P(Texts, FiftySix, ::testing::Values("056", " 56", "56 ", "+56", "5 6"));

// Each call scans from the first cell again, so the fault at button 100 shows only once button 55
// is put right.
TEST(FirstMismatch, CorrectingAfterAFailurePasses) {
    const Cases cases = primeBorders();
    auto captions = solvedCaptions();
    captions[54] = "";
    captions[99] = "12";
    ASSERT_EQ(firstMismatch(captions, cases), 55);
    captions[54] = "301";  // 7 * 43
    ASSERT_EQ(firstMismatch(captions, cases), 100);
    captions[99] = "1403";  // 23 * 61
    EXPECT_EQ(firstMismatch(captions, cases), 0);
}

}  // namespace
