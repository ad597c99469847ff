/*
 * Adapts the magic-square generator and layouts to the common puzzle interface. A board is filled
 * by deal, then puzzle, views and solves read its variant and values without changing them.
 */
#include "magic/logic/puzzle.h"

#include "magic/logic/generator.h"
#include "magic/logic/variants.h"
#include "rt/runtime.h"

namespace magic {

namespace {

// Holds only while Magic3 to Magic6 are consecutive enumerators in that order.
app::Game gameOf(int k) { return static_cast<app::Game>(static_cast<int>(app::Game::Magic3) + k - 3); }

}  // namespace

std::int16_t drawVariante(rt::RandomSource& rng) { return rt::to16(rng.draw(5) + 1); }

void deal(int k, app::Board& board, rt::RandomSource& rng) {
    // The variant takes the first draw; swapping the two steps would change the game a given
    // random sequence produces.
    board.variant = drawVariante(rng);
    squareForText(k, board.number, rng, board.values);
}

app::Puzzle puzzle(int k, const app::Board& board) {
    app::Puzzle p{gameOf(k), k, k, {}, rt::intToStr(board.values[0]), board};
    // For k = 4, n = 6 gives row 2, column 2.
    for (int n = 1; n <= k * k; ++n)
        p.cells.push_back({n, (n - 1) / k + 1, (n - 1) % k + 1, app::CellKind::Number, !isBlank(k, n, board.variant),
                           rt::intToStr(board.values[static_cast<std::size_t>(n)])});
    return p;
}

std::vector<layouts::CellView> views(int k, const app::Board& board) {
    return cellViews(k, board.variant, board.values).value_or(std::vector<layouts::CellView>{});
}

bool solves(int k, const app::Board& board, const std::vector<std::string>& captions) {
    return firstMismatch(k, captions, board.values) == 0;
}

}  // namespace magic
