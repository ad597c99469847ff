/*
 * Turns a board into its grid, and that grid into puzzle cells, window views, a name and the check
 * of the player's texts. Level 0 looks the grid up by board.number; any other level generates it
 * from ladder, level and seed. No grid is kept between calls: gridOf works it out afresh from the
 * board alone. A generated board without a seed therefore goes through deal first, or gridOf finds
 * nothing.
 */
#include "crossed/logic/puzzle.h"

#include <algorithm>
#include <limits>

#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "rt/runtime.h"

namespace crossed {

namespace {

// Calculations run along odd rows and odd columns: a op b = c.
app::CellKind kindAt(Position p) {
    // On an odd row the column tells the place in the calculation; on an even row, crossed only by
    // column calculations, the row does. Row 3, column 4 and row 4, column 3 both give 4, an
    // equals sign.
    const bool across = p.row % 2 == 1;
    const int along = across ? p.col : p.row;
    if (along == 2) return app::CellKind::Operation;
    if (along == 4) return app::CellKind::Equals;
    return app::CellKind::Number;
}

}  // namespace

std::optional<Grid> gridOf(const app::Board& board) {
    if (board.level != 0) {
        // Refused rather than narrowed: 4294967297 would wrap to 1 and give another number's grid.
        if (!board.seed || *board.seed > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return generatedGrid(board.ladder, board.level, static_cast<std::uint32_t>(*board.seed));
    }
    if (const Grid* grid = findGrid(board.number)) return *grid;
    return std::nullopt;
}

void deal(app::Board& board, rt::RandomSource& rng) {
    if (board.level == 0) return;
    // Called only for the RangeError of an unknown level, before anything is drawn or written.
    levelRules(board.ladder, board.level);
    // draw gives 0 to 9998, so the seed is 1 to 9999; a seed already set is kept, which brings the
    // same grid back.
    if (!board.seed) board.seed = 1 + rng.draw(static_cast<std::uint16_t>(kDrawnNumbers));
    if (*board.seed > std::numeric_limits<std::uint32_t>::max()) throw rt::RangeError();
    board.number = rt::intToStr(static_cast<std::int64_t>(*board.seed));
}

std::string gridName(const app::Board& board) {
    if (board.level == 0) {
        const Grid* grid = findGrid(board.number);
        return "grille " + (grid ? std::string(grid->key) : board.number);
    }
    return "grille au hasard n° " + board.number + ", niveau " + std::to_string(board.level);
}

namespace {

app::Puzzle puzzleFor(const Grid* grid, const app::Board& board) {
    app::Puzzle p{app::Game::Crossed, 5, 5, {}, board.number, board};
    p.holes = true;  // the four places between the calculations are black squares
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

app::Puzzle puzzle(const app::Board& board) {
    const std::optional<Grid> grid = gridOf(board);
    // The pointer into this local grid need not outlive the call: puzzleFor copies the texts it
    // keeps into strings.
    return puzzleFor(grid ? &*grid : nullptr, board);
}

app::Puzzle puzzleOf(const Grid& grid, const app::Board& board) { return puzzleFor(&grid, board); }

std::vector<layouts::CellView> views(const app::Board& board) {
    const std::optional<Grid> grid = gridOf(board);
    const auto all = grid ? cellViews(*grid) : cellViews(std::string_view());
    return {all.begin(), all.end()};
}

bool solves(const app::Board& board, const std::vector<std::string>& captions) {
    const std::optional<Grid> grid = gridOf(board);
    return grid && solves(*grid, captions);
}

int widestNumber(const app::Board& board) {
    // Any number up to its level's bound may be a generated grid's answer.
    if (board.level != 0) return static_cast<int>(rt::intToStr(levelRules(board.ladder, board.level).bound).size());
    std::size_t widest = 1;
    if (const std::optional<Grid> grid = gridOf(board))
        for (const Cell& cell : grid->cells) widest = std::max(widest, cell.text.size());
    return static_cast<int>(widest);
}

bool solves(const Grid& grid, const std::vector<std::string>& captions) {
    // The array below has room for exactly kCells texts, so any other count fails here.
    if (captions.size() != static_cast<std::size_t>(kCells)) return false;
    std::array<std::string, kCells> all;
    std::copy(captions.begin(), captions.end(), all.begin());
    return check(grid, all);
}

}  // namespace crossed
