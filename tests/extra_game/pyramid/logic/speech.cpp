/*
 * Words where a brick stands and, above the bottom row, which two bricks carry it; the other parts
 * of the speech return as they came.
 */
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace pyramid {

app::CellSpeech cellSpeech(const app::Puzzle&, const app::PuzzleCell& cell, app::CellSpeech said) {
    said.place = "rangée " + std::to_string(cell.row) + ", brique " + std::to_string(cell.col);
    if (cell.row < kRows)
        said.extra = "posée sur les briques " + std::to_string(cell.col) + " et " + std::to_string(cell.col + 1) +
                     " de la rangée " + std::to_string(cell.row + 1);
    return said;
}

}  // namespace pyramid
