#include "app/logic/grid_moves.h"

namespace app {

namespace {

const PuzzleCell* cellOf(const Puzzle& puzzle, int button) {
    for (const PuzzleCell& c : puzzle.cells)
        if (c.button == button) return &c;
    return nullptr;
}

const PuzzleCell* cellAt(const Puzzle& puzzle, int row, int col) {
    for (const PuzzleCell& c : puzzle.cells)
        if (c.row == row && c.col == col) return &c;
    return nullptr;
}

}  // namespace

bool takesEntry(const Puzzle& puzzle, int button) {
    const PuzzleCell* c = cellOf(puzzle, button);
    return c && !c->given;
}

int moveFrom(const Puzzle& puzzle, int from, Direction direction, bool toEntry) {
    const PuzzleCell* start = cellOf(puzzle, from);
    if (!start) return 0;
    int dr = 0, dc = 0;
    switch (direction) {
    case Direction::Up: dr = -1; break;
    case Direction::Down: dr = 1; break;
    case Direction::Left: dc = -1; break;
    case Direction::Right: dc = 1; break;
    }
    for (int r = start->row + dr, c = start->col + dc; r >= 1 && r <= puzzle.rows && c >= 1 && c <= puzzle.cols;
         r += dr, c += dc) {
        const PuzzleCell* there = cellAt(puzzle, r, c);
        if (there && (!toEntry || !there->given)) return there->button;
    }
    return 0;
}

}  // namespace app
