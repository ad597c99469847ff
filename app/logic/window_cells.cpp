/*
 * Turns each puzzle cell's area in grid units into a pixel rectangle, keeping the puzzle's order.
 */
#include "app/logic/window_cells.h"

#include <cmath>

namespace app {

std::vector<layouts::Cell> windowCells(const Puzzle& puzzle, const CellPitch& at, layouts::FontSpec font,
                                       layouts::ButtonStyle style) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * at.pitch)); };
    std::vector<layouts::Cell> cells;
    cells.reserve(puzzle.cells.size());
    for (const PuzzleCell& c : puzzle.cells) {
        // spare enlarges a cell without moving it: at pitch 40 and spare 1, unit cells start at 0
        // and 40 but span 41, sharing one pixel.
        const layouts::Rect rect{at.left + pixels(c.area.x()), at.top + pixels(c.area.y()),
                                 pixels(c.area.width()) + at.spare, pixels(c.area.height()) + at.spare};
        cells.push_back({c.button, c.row, c.col, rect, font, style, ""});
    }
    return cells;
}

}  // namespace app
