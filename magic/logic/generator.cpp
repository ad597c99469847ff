#include "magic/logic/generator.h"

#include <stdexcept>

#include "rt/runtime.h"

namespace magic {

namespace {

using rt::sub16;

// The random source as the generators see it: a bound below 1 is a range
// fault, and the drawn value is range-checked into a 16-bit cell.
class Draws {
public:
    Draws(rt::RandomSource& rng, GenStats& stats) : rng_(rng), stats_(stats) {}

    std::int16_t operator()(std::int16_t bound) {
        if (bound < 1) throw rt::RangeError();
        ++stats_.draws;
        return rt::to16(rng_.draw(static_cast<std::uint16_t>(bound)));
    }

    void restart() { ++stats_.restarts; }

private:
    rt::RandomSource& rng_;
    GenStats& stats_;
};

// 3 x 3: c1, c2 and c4 are drawn, c5 is drawn against what column 2 leaves,
// the rest is computed. c6 < c3 is part of the game's rules.
void generate3(std::int16_t S, Draws& draw, Cases& cases) {
    const std::int16_t sMinus1 = sub16(S, 1);
    for (;;) {
        std::int16_t c1;
        do {
            c1 = cases[1] = draw(S);
        } while (c1 == 0 || c1 == sMinus1);

        const std::int16_t bound2 = sub16(S, c1);
        std::int16_t c2;
        do {
            c2 = cases[2] = draw(bound2);
        } while (c2 == 0);
        const std::int16_t c3 = cases[3] = sub16(bound2, c2);

        std::int16_t c4;
        do {
            c4 = cases[4] = draw(bound2);
        } while (c4 == 0);

        // Bounded by column 2, tested against row 2: c5 < min(S - c2, S - c4).
        const std::int16_t bound5 = sub16(S, c2);
        const std::int16_t row2Left = sub16(S, c4);
        std::int16_t c5;
        do {
            c5 = cases[5] = draw(bound5);
        } while (c5 == 0 || sub16(row2Left, c5) < 1);

        const std::int16_t c6 = cases[6] = sub16(row2Left, c5);
        if (c6 >= c3) {
            draw.restart();
            continue;
        }
        cases[7] = sub16(sub16(S, c1), c4);
        cases[8] = sub16(bound5, c5);
        const std::int16_t c9 = cases[9] = sub16(sub16(S, c3), c6);
        if (c9 <= 0) {
            draw.restart();
            continue;
        }
        return;
    }
}

// 4 x 4 to 6 x 6, one rule for every size. Rows 1 to k - 1 are built left to
// right: cells 1 to k - 1 drawn, cell k the row's remainder; row k is the
// columns' remainders. A drawn cell's bound is its column remainder in column
// 1 and its row remainder elsewhere; the cell is kept when it is at least 1
// and leaves at least 1 for every cell still to come below it and to its right
// (else it is drawn again, with the same bound). The last cell of a row must
// be at least 1 and leave at least 1 for every cell below it, else the square
// starts again from (1, 1). The tests of row k - 1 leave every column
// remainder at least 1, so row k needs no test; before each drawn cell the
// bound is at least 2 and the value 1 passes, so every redraw loop ends.
//
// Two of these tests are more than a cell strictly needs, and cost nothing:
// - c3's column test S - c3 >= 3 (4 x 4) already follows from its row test
//   S - c1 - c2 - c3 >= 1, since c1, c2 >= 1.
// - In the 4 x 4 square, a c12 that breaks S - c4 - c8 - c12 >= 1 would
//   otherwise only show at c16 < 1; c13 to c15 are computed, not drawn, so
//   restarting at c12 spends the same draws as restarting at c16 would.
void generateBig(int k, std::int16_t S, Draws& draw, Cases& cases) {
    std::array<std::int16_t, 7> colLeft{};  // indexed by column, 1 to k
    for (;;) {
        colLeft.fill(S);
        bool restart = false;
        for (int r = 1; r < k; ++r) {
            const int first = k * (r - 1);
            std::int16_t rowLeft = S;
            for (int c = 1; c < k; ++c) {
                const std::int16_t bound = c == 1 ? colLeft[1] : rowLeft;
                std::int16_t v;
                do {
                    v = cases[first + c] = draw(bound);
                } while (v < 1 || sub16(colLeft[c], v) < k - r || sub16(rowLeft, v) < k - c);
                colLeft[c] = sub16(colLeft[c], v);
                rowLeft = sub16(rowLeft, v);
            }
            const std::int16_t last = cases[first + k] = rowLeft;
            if (last < 1 || sub16(colLeft[k], last) < k - r) {
                restart = true;
                break;
            }
            colLeft[k] = sub16(colLeft[k], last);
        }
        if (restart) {
            draw.restart();
            continue;
        }
        for (int c = 1; c <= k; ++c) cases[k * (k - 1) + c] = colLeft[c];
        return;
    }
}

void checkSize(int k) {
    if (k < 3 || k > 6) throw std::invalid_argument("magic square size must be 3 to 6");
}

}  // namespace

std::int16_t smallestSum(int k) {
    checkSize(k);
    return static_cast<std::int16_t>(k == 3 ? 4 : k);
}

void generate(int k, std::int16_t S, rt::RandomSource& rng, Cases& cases, GenStats* stats) {
    checkSize(k);
    GenStats local;
    GenStats& counts = stats ? *stats : local;
    counts = GenStats{};
    cases[0] = S;
    if (S < smallestSum(k)) throw rt::RangeError();
    Draws draw(rng, counts);
    if (k == 3)
        generate3(S, draw, cases);
    else
        generateBig(k, S, draw, cases);
}

void squareForText(int k, const std::string& nombre, rt::RandomSource& rng, Cases& cases, GenStats* stats) {
    checkSize(k);
    const std::int16_t S = rt::to16(rt::strToInt(nombre));
    generate(k, S, rng, cases, stats);
}

}  // namespace magic
