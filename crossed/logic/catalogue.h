// The sixteen grids of "Calculs croisés" and what the window does with them
// that needs no window: selecting a grid by its key, the captions and
// colours it shows, which cells accept entry, and the check.
//
// A grid is 5 x 5 positions; 21 of them hold a cell (button 1 .. 21, row by
// row), and (2,2), (2,4), (4,2), (4,4) hold none. Rows 1, 3, 5 and columns
// 1, 3, 5 are the six calculations "a op b = c".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "layout/types.h"

namespace crossed {

inline constexpr int kCells = 21;
inline constexpr int kGrids = 16;

// A given cell holds its caption; a blank cell holds the text the check
// expects in it.
struct Cell {
    std::string_view text;
    bool blank;
};

struct Grid {
    std::string_view key;            // "1" .. "16"; empty for a generated grid
    layouts::Colour given;           // font colour of the given cells
    layouts::Colour blank;           // font colour of the blank cells (and of what is typed there)
    std::array<Cell, kCells> cells;  // indexed by button - 1
};

// The grids, in key order.
const std::array<Grid, kGrids>& catalogue();

// The grid of the number the text stands for, read as the chooser reads it
// (rt::strToInt: "01", " 1", "+1" and "$1" are grid 1), or nullptr for a
// text that is no number or a number of no grid.
const Grid* findGrid(std::string_view nombre);

struct Position {
    int row;
    int col;
};
// Row and column of button 1 .. 21; {0, 0} for any other number.
Position positionOf(int button);
// Button at a position, or 0 where there is none.
int buttonAt(int row, int col);

// The six calculations "a op b = c": rows 1, 3, 5, then columns 1, 3, 5.
struct Calculation {
    bool row;                    // a row, else a column
    int index;                   // 1, 3 or 5
    std::array<int, 4> buttons;  // of a, op, b and c; the "=" before c is given in every grid
};
inline constexpr int kCalculations = 6;
const std::array<Calculation, kCalculations>& calculations();

// Whether the cell accepts entry while the grid selected by nombre is shown:
// it is blank in that grid.
bool acceptsEntry(int button, std::string_view nombre);
bool acceptsEntry(int button, const Grid& grid);
// Whether the cell can accept entry at all: it is blank in at least one grid.
bool blankSomewhere(int button);

using layouts::CellView;
// The captions and font colours of the 21 cells for the grid selected by
// nombre: given cells show their text in the given colour, blank cells are
// empty in the blank colour. When no grid matches, every cell is empty, so
// that nothing of an earlier grid stays on screen.
std::array<CellView, kCells> cellViews(std::string_view nombre);
std::array<CellView, kCells> cellViews(const Grid& grid);

// "+", "-", "*" or "/".
bool isOperator(std::string_view text);
// Whether the three rows and three columns "a op b = c" of the 21 texts
// (indexed by button - 1) all hold; division must be exact.
bool calculationsHold(const std::array<std::string_view, kCells>& texts);

// Whether the captions (indexed by button - 1) solve the grid selected by
// nombre: every blank number cell holds exactly its expected text, and every
// blank operator cell its expected operator, or operators such that every
// calculation of the grid holds. Given cells are not read. False when no
// grid matches.
bool check(std::string_view nombre, const std::array<std::string, kCells>& captions);
bool check(const Grid& grid, const std::array<std::string, kCells>& captions);

}  // namespace crossed
