#include "crossed/logic/puzzle.h"

#include <algorithm>

#include "crossed/logic/catalogue.h"

namespace crossed {

namespace {

// Calculations run along odd rows and odd columns: a op b = c.
app::CellKind kindAt(Position p) {
    const bool across = p.row % 2 == 1;
    const int along = across ? p.col : p.row;
    if (along == 2) return app::CellKind::Operation;
    if (along == 4) return app::CellKind::Equals;
    return app::CellKind::Number;
}

}  // namespace

void deal(app::Board&, rt::RandomSource&) {}

namespace {

app::Puzzle puzzleFor(const Grid* grid, const app::Board& board) {
    app::Puzzle p{app::Game::Crossed, 5, 5, {}, board.number, board};
    for (int button = 1; button <= kCells; ++button) {
        const Position at = positionOf(button);
        const Cell* cell = grid ? &grid->cells[static_cast<std::size_t>(button - 1)] : nullptr;
        // A number of no grid leaves nothing to fill: every cell is given, and empty.
        p.cells.push_back({button, at.row, at.col, kindAt(at), !cell || !cell->blank,
                           cell ? std::string(cell->text) : std::string()});
    }
    if (grid && !grid->key.empty()) p.number = std::string(grid->key);
    return p;
}

}  // namespace

app::Puzzle puzzle(const app::Board& board) { return puzzleFor(findGrid(board.number), board); }

app::Puzzle puzzleOf(const Grid& grid, const app::Board& board) { return puzzleFor(&grid, board); }

std::vector<layouts::CellView> views(const app::Board& board) {
    const auto all = cellViews(board.number);
    return {all.begin(), all.end()};
}

bool solves(const app::Board& board, const std::vector<std::string>& captions) {
    const Grid* grid = findGrid(board.number);
    return grid && solves(*grid, captions);
}

bool solves(const Grid& grid, const std::vector<std::string>& captions) {
    if (captions.size() != static_cast<std::size_t>(kCells)) return false;
    std::array<std::string, kCells> all;
    std::copy(captions.begin(), captions.end(), all.begin());
    return check(grid, all);
}

}  // namespace crossed
