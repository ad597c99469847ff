#include "multiplication/logic/speech.h"

#include "app/logic/speech.h"

namespace multiplication {

namespace {

// The border number at a place of the puzzle, "" where there is none.
std::string factorAt(const app::Puzzle& puzzle, int row, int col) {
    for (const app::PuzzleCell& c : puzzle.cells)
        if (c.row == row && c.col == col) return c.solution;
    return {};
}

}  // namespace

app::CellSpeech cellSpeech(const app::Puzzle& puzzle, const app::PuzzleCell& cell, app::CellSpeech said) {
    if (cell.kind == app::CellKind::Number)
        said.extra = factorAt(puzzle, 1, cell.col) + " " + std::string(app::operationWord("*")) + " " +
                     factorAt(puzzle, cell.row, 1);
    return said;
}

}  // namespace multiplication
