// Where the keyboard moves the focus in a game's grid: to the nearest cell
// that way as the puzzle's geometry places its cells (their areas), never
// past the grid's edge; the keys a front end hands over, named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/logic/puzzle.h"

namespace app {

enum class Direction { Up, Down, Left, Right };

// A key pressed on a cell of the grid, as a front end names it from its
// platform's key codes; what it does is Session::key's.
struct Key {
    enum class Name { Up, Down, Left, Right, Enter, Space, Backspace, Delete, Typed };
    Name name = Name::Typed;
    std::string text{};  // Typed: what the key types ("5", "+", "a"); "" for a key that types nothing
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;    // the system's key (Super, Command)
    bool repeat = false;  // sent again as the key is held down
};

// The direction of an arrow; none for another key.
std::optional<Direction> directionOf(Key::Name name);

// The cell (button number) the focus goes to from cell `from`: of the cells
// that lie wholly beyond its edge in that direction and face it across (their
// areas overlap its own across the direction), the nearest, over the places
// that hold no cell (the crossed grids' holes); of as near, the one facing it
// most; of those, going Up or Left the first across (the left or upper one),
// going Down or Right the last. So in a pyramid of bricks a brick goes Up to
// the left of the two it supports and Down to the right of the two it rests
// on, and Down then Up comes back to it. On a square grid that is the next
// cell of the same row or column. With toEntry, the first cell that takes an
// entry on the way of such moves. 0 when there is none before the edge: the
// focus stays.
int moveFrom(const Puzzle& puzzle, int from, Direction direction, bool toEntry);

// What a screen reader is told of that move where the focus alone says
// nothing: "bord de la grille" when it stays at the edge, "plus de case à
// remplir de ce côté" when a move to the next cell to fill finds none before
// the edge, "case noire sautée" (or "2 cases noires sautées") when it goes
// over a grid's holes (Puzzle::holes: the grid units between the cells
// passed); "" for a plain move.
std::string moveNotice(const Puzzle& puzzle, int from, Direction direction, bool toEntry);

// Whether a key that types this text on a cell opens the cell's entry: a
// digit, a sign or an operator, one character.
bool opensEntry(std::string_view typed);

// Whether a key that types this text on a cell gives the keyboard to
// « Vérification »: its letter, kCheckKey, either case; a grid of many
// cells is not crossed with Tab to reach it.
bool isCheckKey(std::string_view typed);

// The operator a pupil's sign stands for in an operation cell: « × », « x »
// and « X » for *, « ÷ » and « : » for / (the signs the hint writes and
// those a pupil types for them), the four operators as themselves; none for
// any other text.
std::optional<std::string_view> pupilOperator(std::string_view text);

// Whether the cell is one the player fills in.
bool takesEntry(const Puzzle& puzzle, int button);

// Whether the cell holds an operation (given or to fill).
bool isOperationCell(const Puzzle& puzzle, int button);

// The first cell (button number) the player fills in, in the puzzle's order;
// 0 when there is none.
int firstCellToFill(const Puzzle& puzzle);

}  // namespace app
