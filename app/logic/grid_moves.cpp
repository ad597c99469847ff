#include "app/logic/grid_moves.h"

#include "app/logic/speech.h"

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

struct Step {
    int dr = 0, dc = 0;
};

Step stepOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return {-1, 0};
    case Direction::Down: return {1, 0};
    case Direction::Left: return {0, -1};
    case Direction::Right: return {0, 1};
    }
    return {};
}

bool inside(const Puzzle& puzzle, int row, int col) {
    return row >= 1 && row <= puzzle.rows && col >= 1 && col <= puzzle.cols;
}

}  // namespace

bool takesEntry(const Puzzle& puzzle, int button) {
    const PuzzleCell* c = cellOf(puzzle, button);
    return c && !c->given;
}

int firstCellToFill(const Puzzle& puzzle) {
    for (const PuzzleCell& c : puzzle.cells)
        if (!c.given) return c.button;
    return 0;
}

std::optional<Direction> directionOf(Key::Name name) {
    switch (name) {
    case Key::Name::Up: return Direction::Up;
    case Key::Name::Down: return Direction::Down;
    case Key::Name::Left: return Direction::Left;
    case Key::Name::Right: return Direction::Right;
    default: return std::nullopt;
    }
}

int moveFrom(const Puzzle& puzzle, int from, Direction direction, bool toEntry) {
    const PuzzleCell* start = cellOf(puzzle, from);
    if (!start) return 0;
    const auto [dr, dc] = stepOf(direction);
    for (int r = start->row + dr, c = start->col + dc; inside(puzzle, r, c); r += dr, c += dc) {
        const PuzzleCell* there = cellAt(puzzle, r, c);
        if (there && (!toEntry || !there->given)) return there->button;
    }
    return 0;
}

std::string moveNotice(const Puzzle& puzzle, int from, Direction direction, bool toEntry) {
    const PuzzleCell* start = cellOf(puzzle, from);
    if (!start) return {};
    const auto [dr, dc] = stepOf(direction);
    const int to = moveFrom(puzzle, from, direction, toEntry);
    if (to == 0) {
        const bool anyCell = inside(puzzle, start->row + dr, start->col + dc);
        return std::string(toEntry && anyCell ? kNoCellToFillNotice : kEdgeNotice);
    }
    const PuzzleCell* end = cellOf(puzzle, to);
    int holes = 0;
    for (int r = start->row + dr, c = start->col + dc; r != end->row || c != end->col; r += dr, c += dc)
        if (!cellAt(puzzle, r, c)) ++holes;
    if (holes == 0) return {};
    return holes == 1 ? std::string(kHoleNotice) : std::to_string(holes) + " cases noires sautées";
}

bool opensEntry(std::string_view typed) {
    return typed.size() == 1 && std::string_view("0123456789+-*/").find(typed[0]) != std::string_view::npos;
}

}  // namespace app
