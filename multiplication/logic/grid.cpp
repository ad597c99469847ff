/*
 * Draws the border numbers of a 10 x 10 multiplication grid and derives captions, expected
 * products and the check from them. Cases is the one source: nothing stores a product, so expected
 * recomputes it on each call and firstMismatch compares the captions with that.
 */
#include "multiplication/logic/grid.h"

#include <stdexcept>

#include "rt/runtime.h"

namespace multiplication {

namespace {

constexpr int kBorderValues = 18;

bool inProductRange(int i) { return i >= 2 && i <= kSize; }

std::string caption(std::int16_t value) { return rt::intToStr(value); }

}  // namespace

void bordersForText(const std::string& nombre, rt::RandomSource& rng, Cases& cases) {
    const std::int16_t n = rt::to16(rt::strToInt(nombre));
    // Stored before the bound is tested, so a bound of 0 leaves 0 here even though the call
    // throws.
    cases[0] = n;
    // The bound is passed on as an unsigned count; zero or a negative bound
    // fails its range check.
    if (n < 1) throw rt::RangeError();
    for (int i = 1; i <= kBorderValues; ++i) {
        const std::int16_t drawn = rt::to16(rng.draw(static_cast<std::uint16_t>(n)));
        cases[static_cast<std::size_t>(i)] = rt::add16(drawn, 1);
    }
}

int button(int row, int col) { return kSize * (row - 1) + col; }

bool isProductCell(int b) {
    if (b < 1 || b > kButtons) return false;
    return inProductRange((b - 1) / kSize + 1) && inProductRange((b - 1) % kSize + 1);
}

std::string borderCaption(int b, const Cases& cases) {
    if (b < 1 || b > kButtons) return {};
    // Inverse of button(): 47 gives 46 / 10 + 1 = row 5 and 46 % 10 + 1 = column 7.
    const int row = (b - 1) / kSize + 1;
    const int col = (b - 1) % kSize + 1;
    if (row == 1 && col >= 2) return caption(cases[static_cast<std::size_t>(col - 1)]);
    // The left border follows the top's elements 1 to 9: row 2 reads element 10, row 10 element
    // 18.
    if (col == 1 && row >= 2) return caption(cases[static_cast<std::size_t>(row + 8)]);
    return {};
}

std::string expected(int row, int col, const Cases& cases) {
    if (!inProductRange(row) || !inProductRange(col)) throw std::out_of_range("not a product cell");
    const std::int16_t top = cases[static_cast<std::size_t>(col - 1)];
    const std::int16_t left = cases[static_cast<std::size_t>(row + 8)];
    return caption(rt::mul16(top, left));
}

int firstMismatch(const std::array<std::string, kButtons>& captions, const Cases& cases) {
    for (int row = 2; row <= kSize; ++row)
        for (int col = 2; col <= kSize; ++col) {
            const int b = button(row, col);
            // Text must match exactly, so "035" is wrong for 35, and so is an empty caption.
            if (captions[static_cast<std::size_t>(b - 1)] != expected(row, col, cases)) return b;
        }
    return 0;
}

}  // namespace multiplication
