#include "app/logic/grid_moves.h"

#include <utility>

#include "app/logic/speech.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

const PuzzleCell* cellOf(const Puzzle& puzzle, int button) {
    for (const PuzzleCell& c : puzzle.cells)
        if (c.button == button) return &c;
    return nullptr;
}

// Another cell seen from a cell along a direction: how far it starts beyond
// the cell's edge that way (negative when it does not lie wholly beyond), how
// much of the two face each other across the direction, and where its centre
// lies across, growing to the right or down.
struct Seen {
    double gap, facing, across;
};

double facing(double a1, double a2, double b1, double b2) { return std::min(a2, b2) - std::max(a1, b1); }

Seen seen(const CellArea& a, const CellArea& b, Direction direction) {
    const double horizontally = facing(a.x(), a.right(), b.x(), b.right());
    const double vertically = facing(a.y(), a.bottom(), b.y(), b.bottom());
    switch (direction) {
    case Direction::Up: return {a.y() - b.bottom(), horizontally, b.x() + b.width() / 2};
    case Direction::Down: return {b.y() - a.bottom(), horizontally, b.x() + b.width() / 2};
    case Direction::Left: return {a.x() - b.right(), vertically, b.y() + b.height() / 2};
    case Direction::Right: return {b.x() - a.right(), vertically, b.y() + b.height() / 2};
    }
    return {-1, 0, 0};
}

// Whether b, seen from the same cell, is a better next cell than a: nearer;
// as near, facing it more; as much, first across going Up or Left, last
// going Down or Right.
bool better(const Seen& b, const Seen& a, Direction direction) {
    if (b.gap != a.gap) return b.gap < a.gap;
    if (b.facing != a.facing) return b.facing > a.facing;
    const bool back = direction == Direction::Up || direction == Direction::Left;
    return back ? b.across < a.across : b.across > a.across;
}

// The cell next to `from` that way, and the grid units between them; none
// past the grid's edge.
struct Next {
    const PuzzleCell* cell = nullptr;
    double gap = 0;
};

Next nextCell(const Puzzle& puzzle, const PuzzleCell& from, Direction direction) {
    Next next;
    Seen best{};
    for (const PuzzleCell& c : puzzle.cells) {
        if (&c == &from) continue;
        const Seen s = seen(from.area, c.area, direction);
        if (s.gap < 0 || s.facing <= 0) continue;
        if (!next.cell || better(s, best, direction)) {
            next = {&c, s.gap};
            best = s;
        }
    }
    return next;
}

// Where a move ends, and how many holes (black squares) it passed over.
struct Landing {
    const PuzzleCell* cell = nullptr;
    long holes = 0;
};

Landing land(const Puzzle& puzzle, const PuzzleCell& from, Direction direction, bool toEntry) {
    Landing landing;
    for (Next next = nextCell(puzzle, from, direction); next.cell; next = nextCell(puzzle, *next.cell, direction)) {
        if (puzzle.holes) landing.holes += std::lround(next.gap);
        if (!toEntry || !next.cell->given) {
            landing.cell = next.cell;
            return landing;
        }
    }
    return {};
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
    const Landing landing = land(puzzle, *start, direction, toEntry);
    return landing.cell ? landing.cell->button : 0;
}

std::string moveNotice(const Puzzle& puzzle, int from, Direction direction, bool toEntry) {
    const PuzzleCell* start = cellOf(puzzle, from);
    if (!start) return {};
    const Landing landing = land(puzzle, *start, direction, toEntry);
    if (!landing.cell) {
        const bool anyCell = nextCell(puzzle, *start, direction).cell != nullptr;
        return std::string(toEntry && anyCell ? kNoCellToFillNotice : kEdgeNotice);
    }
    if (landing.holes == 0) return {};
    return landing.holes == 1 ? std::string(kHoleNotice) : std::to_string(landing.holes) + " cases noires sautées";
}

std::optional<std::string_view> pupilOperator(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"+", "+"}, {"-", "-"}, {"*", "*"}, {"/", "/"}, {"×", "*"}, {"x", "*"}, {"X", "*"}, {"÷", "/"}, {":", "/"},
    };
    for (const auto& [sign, op] : kSigns)
        if (text == sign) return op;
    return std::nullopt;
}

bool isOperationCell(const Puzzle& puzzle, int button) {
    const PuzzleCell* cell = cellOf(puzzle, button);
    return cell && cell->kind == CellKind::Operation;
}

bool isCheckKey(std::string_view typed) {
    return typed.size() == 1 && (typed[0] == kCheckKey || typed[0] == kCheckKey - 'A' + 'a');
}

bool opensEntry(std::string_view typed) {
    return typed.size() == 1 && std::string_view("0123456789+-*/").find(typed[0]) != std::string_view::npos;
}

}  // namespace app
