// Where the keyboard moves the focus in a game's grid: along the rows and
// columns as the puzzle places its cells, never past the grid's edge; the
// keys a front end hands over, named.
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

// The cell (button number) the focus goes to from cell `from`: the nearest
// cell in that direction in the same row or column, over the places that
// hold no cell (the crossed grids' holes). With toEntry, the nearest there
// that takes an entry. 0 when there is none before the edge: the focus stays.
int moveFrom(const Puzzle& puzzle, int from, Direction direction, bool toEntry);

// What a screen reader is told of that move where the focus alone says
// nothing: "bord de la grille" when it stays at the edge, "plus de case à
// remplir de ce côté" when a move to the next cell to fill finds none before
// the edge, "case noire sautée" (or "2 cases noires sautées") when it goes
// over the crossed grids' holes; "" for a plain move.
std::string moveNotice(const Puzzle& puzzle, int from, Direction direction, bool toEntry);

// Whether a key that types this text on a cell opens the cell's entry: a
// digit, a sign or an operator, one character.
bool opensEntry(std::string_view typed);

// Whether the cell is one the player fills in.
bool takesEntry(const Puzzle& puzzle, int button);

// The first cell (button number) the player fills in, in the puzzle's order;
// 0 when there is none.
int firstCellToFill(const Puzzle& puzzle);

}  // namespace app
