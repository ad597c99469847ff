/*
 * Deals a pyramid and works out everything else from the little the deal stores: the four bottom
 * numbers and the mask of given bricks. The other bricks are never stored; puzzle, solves and
 * widestNumber add them up again through numbers, and views reads the cells that puzzle builds.
 * The loops rest on the brick numbering that rowOf, placeOf and brick convert both ways, so those
 * three must change together.
 */
#include <algorithm>
#include <array>

#include "rt/runtime.h"
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace pyramid {

namespace {

using Numbers = std::array<std::int64_t, kBricks + 1>;  // by brick, from 1

// Every brick's number from the bottom row.
Numbers numbers(const app::Board& board) {
    Numbers n{};
    for (int p = 1; p <= kRows; ++p)
        n[static_cast<std::size_t>(brick(kRows, p))] = board.values[static_cast<std::size_t>(p - 1)];
    // Goes upwards, so both bricks under each one are already known: 61 5 7 3 gives 66 12 10, then
    // 78 22, then 100.
    for (int r = kRows - 1; r >= 1; --r)
        for (int p = 1; p <= r; ++p)
            n[static_cast<std::size_t>(brick(r, p))] =
                n[static_cast<std::size_t>(brick(r + 1, p))] + n[static_cast<std::size_t>(brick(r + 1, p + 1))];
    return n;
}

bool given(const app::Board& board, int b) { return !board.own.empty() && ((board.own[0] >> (b - 1)) & 1) != 0; }

// Whether these given bricks lead to every other one, one brick found at a
// time from two of the three bricks of an addition.
bool enough(std::int32_t mask) {
    std::array<bool, kBricks + 1> known{};
    for (int b = 1; b <= kBricks; ++b) known[static_cast<std::size_t>(b)] = ((mask >> (b - 1)) & 1) != 0;
    // Passes repeat until one finds nothing, since a brick found late can open an addition already
    // passed. Bricks 1, 2, 4 and 7 lead to all ten; 1, 2, 3 and 4 leave the bottom row unknown.
    for (bool found = true; found;) {
        found = false;
        for (int r = 1; r < kRows; ++r)
            for (int p = 1; p <= r; ++p) {
                std::array<std::size_t, 3> three{static_cast<std::size_t>(brick(r, p)),
                                                 static_cast<std::size_t>(brick(r + 1, p)),
                                                 static_cast<std::size_t>(brick(r + 1, p + 1))};
                const auto count = std::count_if(three.begin(), three.end(), [&](std::size_t b) { return known[b]; });
                if (count != 2) continue;
                for (std::size_t b : three) known[b] = true;
                found = true;
            }
    }
    return std::all_of(known.begin() + 1, known.end(), [](bool k) { return k; });
}

}  // namespace

int rowOf(int b) {
    // For brick 8 the rows of 1, 2 and 3 bricks are taken off, which leaves 2 in row 4.
    int r = 1;
    while (b > r) b -= r++;
    return r;
}

int placeOf(int b) { return b - (rowOf(b) - 1) * rowOf(b) / 2; }

int brick(int row, int place) { return (row - 1) * row / 2 + place; }

void deal(app::Board& board, rt::RandomSource& rng) {
    const std::int64_t top = std::clamp<std::int64_t>(rt::strToInt(board.number), kLowest, kHighest);
    // The top is a + 3b + 3c + d of the bottom row a b c d: three of them at
    // most an eighth of it leave the fourth at least 1.
    const auto most = static_cast<std::uint16_t>((top - 1) / 8);
    std::array<std::int64_t, kRows> bottom{};
    // For a top of 100 these three lie in 1 to 12, so the remainder is at least 100 - 7 * 12 = 16.
    for (std::size_t i = 1; i < kRows; ++i) bottom[i] = 1 + rng.draw(most);
    bottom[0] = top - 3 * bottom[1] - 3 * bottom[2] - bottom[3];
    // The weights 1 3 3 1 read the same both ways, so reversing keeps the top and lets the
    // remainder fall at either end.
    if (rng.draw(2) == 1) std::reverse(bottom.begin(), bottom.end());
    for (std::size_t i = 0; i < kRows; ++i) board.values[i] = static_cast<std::int16_t>(bottom[i]);
    std::int32_t mask = 0;
    while (!enough(mask)) {
        mask = 1;  // the top
        for (int drawn = 0; drawn < 3;) {
            const int b = 2 + rng.draw(kBricks - 1);
            // A brick already in the mask is drawn again without counting, so exactly three join
            // the top.
            if ((mask >> (b - 1)) & 1) continue;
            mask |= 1 << (b - 1);
            ++drawn;
        }
    }
    board.own = {mask};
}

app::Puzzle puzzle(const app::Board& board) {
    const Numbers n = numbers(board);
    // The number is the summed top, not the typed text: 500 typed is dealt and shown as 200.
    app::Puzzle p{kGame, kRows, kRows, {}, rt::intToStr(n[1]), board};
    for (int b = 1; b <= kBricks; ++b) {
        const int r = rowOf(b);
        const int place = placeOf(b);
        // Centred over the row below: half a brick in from it on each side.
        p.cells.push_back({b, r, place, app::CellKind::Number, given(board, b),
                           rt::intToStr(n[static_cast<std::size_t>(b)]),
                           app::CellArea::inHalves(kRows - r + 2 * (place - 1), 2 * (r - 1), 2, 2)});
    }
    return p;
}

std::vector<layouts::CellView> views(const app::Board& board) {
    const app::Puzzle p = puzzle(board);
    std::vector<layouts::CellView> all;
    for (const layouts::Cell& c : windowLayout().cells) {
        const app::PuzzleCell& cell = p.cells[static_cast<std::size_t>(c.button - 1)];
        all.push_back({cell.given ? cell.solution : std::string(), c.font.colour});
    }
    return all;
}

bool solves(const app::Board& board, const std::vector<std::string>& captions) {
    // Captions are compared as text with the dealt numbers, so "07" does not stand for 7 and an
    // empty brick fails.
    if (captions.size() != static_cast<std::size_t>(kBricks)) return false;
    const Numbers n = numbers(board);
    for (int b = 1; b <= kBricks; ++b)
        if (captions[static_cast<std::size_t>(b - 1)] != rt::intToStr(n[static_cast<std::size_t>(b)])) return false;
    return true;
}

int widestNumber(const app::Board& board) { return static_cast<int>(rt::intToStr(numbers(board)[1]).size()); }

}  // namespace pyramid
