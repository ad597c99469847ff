#include "magic/logic/levels.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "magic/logic/generator.h"
#include "magic/logic/puzzle.h"

namespace magic {

namespace {

// 0 .. k - 1 in an order drawn from rng (Fisher and Yates).
std::vector<int> shuffled(int k, rt::RandomSource& rng) {
    std::vector<int> order(static_cast<std::size_t>(k));
    std::iota(order.begin(), order.end(), 0);
    for (int i = k - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[rng.draw(static_cast<std::uint16_t>(i + 1))]);
    return order;
}

}  // namespace

std::vector<int> drawBlanks(int k, int level, rt::RandomSource& rng) {
    if (k < 3 || k > 6) throw std::invalid_argument("magic square size must be 3 to 6");
    if (level != 1 && level != 3) throw std::invalid_argument("layouts are drawn for levels 1 and 3");
    const std::vector<int> rows = shuffled(k, rng), cols = shuffled(k, rng);
    std::vector<int> blanks;
    const auto blank = [&](int i, int j) {
        blanks.push_back(rows[static_cast<std::size_t>(i)] * k + cols[static_cast<std::size_t>(j)] + 1);
    };
    for (int i = 0; i < k; ++i) {
        blank(i, i);  // level 1: a permutation of rows to columns
        // Level 3: row i also meets column i - 1, so rows and columns
        // alternate along one path r0 c0 r1 c1 ... r(k-1) c(k-1).
        if (level == 3 && i > 0) blank(i, i - 1);
    }
    std::sort(blanks.begin(), blanks.end());
    return blanks;
}

bool sumHidden(const app::PuzzleChoices& choices) {
    return choices.ladder == app::Ladder::Classes && choices.level == kTotalLevel;
}

app::Puzzle puzzleAtLevel(int k, std::string_view nombre, int level, rt::RandomSource& rng) {
    if (level == kGameLevel) {
        app::Board board{std::string(nombre), {}, 0};
        deal(k, board, rng);
        return puzzle(k, board);
    }
    app::Board board{std::string(nombre), {}, 0};
    squareForText(k, board.number, rng, board.values);
    app::Puzzle p = puzzle(k, board);
    const std::vector<int> blanks = drawBlanks(k, level, rng);
    for (app::PuzzleCell& c : p.cells) c.given = !std::binary_search(blanks.begin(), blanks.end(), c.button);
    return p;
}

}  // namespace magic
