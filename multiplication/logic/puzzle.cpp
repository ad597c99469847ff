/*
 * Presents the multiplication grid through the puzzle functions deal, puzzle, views and solves.
 * deal writes the border numbers into board.values, and the other three read them from there, so
 * deal or another filler of board.values must run first.
 */
#include "multiplication/logic/puzzle.h"

#include <algorithm>

#include "multiplication/logic/grid.h"
#include "multiplication/logic/window_layout.h"
#include "rt/runtime.h"

namespace multiplication {

void deal(app::Board& board, rt::RandomSource& rng) { bordersForText(board.number, rng, board.values); }

app::Puzzle puzzle(const app::Board& board) {
    // The title number comes from element 0, the bound, and the cells follow in button order, so
    // cell b lands at index b - 1.
    app::Puzzle p{app::Game::Grid, kSize, kSize, {}, rt::intToStr(board.values[0]), board};
    for (int b = 1; b <= kButtons; ++b) {
        const int row = (b - 1) / kSize + 1;
        const int col = (b - 1) % kSize + 1;
        if (b == 1)
            p.cells.push_back({b, row, col, app::CellKind::Corner, true, "X"});
        else if (isProductCell(b))
            p.cells.push_back({b, row, col, app::CellKind::Number, false, expected(row, col, board.values)});
        else
            p.cells.push_back({b, row, col, app::CellKind::Factor, true, borderCaption(b, board.values)});
    }
    return p;
}

std::vector<layouts::CellView> views(const app::Board& board) {
    std::vector<layouts::CellView> all;
    for (const layouts::Cell& c : windowLayout().cells) {
        std::string caption = c.caption;
        // The corner keeps the layout's X and product cells the layout's empty text; only borders
        // depend on the board.
        if (!isProductCell(c.button) && c.button != 1) caption = borderCaption(c.button, board.values);
        all.push_back({std::move(caption), c.font.colour});
    }
    return all;
}

bool solves(const app::Board& board, const std::vector<std::string>& captions) {
    // Tested before the copy, because std::copy into the fixed array would run past its end with
    // more than 100 captions.
    if (captions.size() != static_cast<std::size_t>(kButtons)) return false;
    std::array<std::string, kButtons> all;
    std::copy(captions.begin(), captions.end(), all.begin());
    return firstMismatch(all, board.values) == 0;
}

}  // namespace multiplication
