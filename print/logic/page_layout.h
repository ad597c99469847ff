// Where things go on a printed page, in millimetres from the top left of the
// printable area (the paper less its margins). The same frame serves every
// page of a sheet: a header (title, rule, name and date), the puzzles in
// slots of equal size, and a footer with the sheet's code. A slot holds a
// label line (the puzzle's number and what it was made for) over the grid.
#pragma once

#include <vector>

#include "app/logic/puzzle.h"

namespace print {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(const Rect& r) const;
    bool overlaps(const Rect& r) const;
};

// The margin kept on every side of the paper.
inline constexpr double kMargin = 10;

// The papers a sheet is printed on where no printer tells its own, by name.
struct Paper {
    const char* name;
    double width, height;  // millimetres
    const char* label;     // its name as a box lists it, in French
};
inline constexpr Paper kPapers[] = {{"A4", 210, 297, "A4"}, {"Letter", 215.9, 279.4, "Lettre US"}};
// A cell a pupil writes up to four digits into, by hand; cells grow to
// kLargestCell when the page has room.
inline constexpr double kSmallestCell = 16;
inline constexpr double kLargestCell = 20;
// At most this many slots side by side, so that no grid is squeezed into a
// corner of the page.
inline constexpr int kMostColumns = 2;

// The sizes of a sheet's print: regular, or large for young pupils and for
// pupils with low vision (fewer and bigger grids, cells of at least 25 mm
// where the page allows, the rule in 14 pt).
struct PrintSize {
    double smallestCell, largestCell;  // millimetres
    double labelHeight;                // a puzzle's label line
    double headerHeight;               // title, rule, name and date
    double titlePoints, rulePoints, textPoints;
};
inline constexpr PrintSize kRegularPrint{kSmallestCell, kLargestCell, 7, 34, 16, 10, 11};
inline constexpr PrintSize kLargePrint{25, 32, 9, 48, 20, 14, 14};
inline const PrintSize& printSize(bool large) { return large ? kLargePrint : kRegularPrint; }

struct Frame {
    Rect header, body, footer;
};
// The frame of a printable area of width x height.
Frame frameOf(double width, double height, const PrintSize& size = kRegularPrint);

struct PagePlan {
    int columns = 1, rows = 1;
    double cell = kSmallestCell;  // the side of a square cell
    double slotWidth = 0, slotHeight = 0;
    double labelHeight = kRegularPrint.labelHeight;
    int perPage() const { return columns * rows; }
};

// The most grids of gridRows x gridCols cells that fit the body with cells
// of at least size.smallestCell, at most mostColumns side by side, then the
// largest cell for that many, up to size.largestCell. A body too small for
// one such grid gets one grid per page, as large as it fits.
PagePlan planPage(const Rect& body, int gridRows, int gridCols, const PrintSize& size = kRegularPrint,
                  int mostColumns = kMostColumns);

struct Placement {
    int page = 0;  // counted from the first page of the part (puzzles or key)
    Rect label;
    Rect grid;
};
// Where the puzzle of index (from 0) goes: slots fill the page row by row,
// each grid centred under its label.
Placement place(const PagePlan& plan, const Rect& body, int index, int gridRows, int gridCols);
// A cell of a placed grid, from its area in grid units (app::PuzzleCell::area)
// and the side of a grid unit.
Rect cellRect(const Placement& placement, double cell, const app::CellArea& area);

// Pages needed for count puzzles.
int pagesFor(const PagePlan& plan, int count);

// What a print dialog asks of a document: some pages only (ranges from-to,
// counted from 1; none: every page), several copies, each copy whole before
// the next (collated) or each page repeated, the last page first.
struct PageRange {
    int from = 1, to = 1;
};
struct PrintChoice {
    std::vector<PageRange> ranges;
    int copies = 1;
    bool collate = true;
    bool lastFirst = false;
};
// The pages of a document of pageCount pages to print, in the order they
// come out (indices from 0). Pages out of the document are left out.
std::vector<int> printOrder(int pageCount, const PrintChoice& choice);

}  // namespace print
