// Where a game window draws its cells: from the puzzle's geometry, each
// cell's area in grid units (app::PuzzleCell::area) scaled to design pixels,
// so that the window, the page (which draws the same layout) and paper place
// a cell alike.
#pragma once

#include <vector>

#include "app/logic/puzzle.h"
#include "layout/windows.h"

namespace app {

// A grid unit in design pixels, within the panel that holds the cells: the
// grid's top left corner, the pitch of one unit, and the pixels a cell spans
// past its area (1 where neighbours' frames lie over each other).
struct CellPitch {
    int left = 0, top = 0;
    int pitch = 1;
    int spare = 0;
};

// The puzzle's cells as a window lays them out, in the puzzle's order, each
// with its button, row and column, the rectangle its area gives, the font and
// style, and no fixed caption.
std::vector<layouts::Cell> windowCells(const Puzzle& puzzle, const CellPitch& at, layouts::FontSpec font,
                                       layouts::ButtonStyle style);

}  // namespace app
