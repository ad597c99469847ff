// A sheet's pages as the logic draws them: for each page a display list of
// lines, boxes and texts in millimetres from the top left of the printable
// area (the paper less kMargin on every side), black on white. The desktop
// paints it with QPainter into its PDF and print jobs, the browser edition
// writes it as SVG; neither lays anything out of its own.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_face.h"

namespace print {

// Line widths, in millimetres: the cells, the outline of a grid, the border
// of the multiplication table, the write-on lines of the header.
inline constexpr double kThinLine = 0.25;
inline constexpr double kThickLine = 0.6;
// The same, drawn stronger for large print, a larger text and easy reading
// (the codes of earlier versions keep the lines above).
inline constexpr double kStrongThinLine = 0.5;
inline constexpr double kStrongThickLine = 1.2;

struct DrawnLine {
    double x1, y1, x2, y2;
    double width;
};

// A rectangle's outline, its line centred on the rectangle's edge; or, filled,
// the rectangle painted black (width 0).
struct DrawnBox {
    Rect rect;
    double width;
    bool filled = false;
};

enum class Align { Start, Centre, End };

// One line of a text as it is set: from x at the start, around x in the
// centre or up to x at the end, as its text's alignment says, on a baseline.
struct SetLine {
    std::string text;
    double x, baseline;
};

// A text in the sheets' face (sheet_face.h), placed in its box: across and
// down by its alignments, broken into lines at blanks where it wraps. lines
// is where the logic sets it, the box and alignments what a painter that
// sets text itself needs.
struct DrawnText {
    Rect box;
    std::string text;
    double points;
    bool bold = false;
    Align across = Align::Start, down = Align::Start;
    bool wrap = false;
    std::vector<SetLine> lines;
    Face face = Face::Sheet;
};

using Mark = std::variant<DrawnLine, DrawnBox, DrawnText>;

// A page's marks in the order they are drawn.
struct DrawnPage {
    std::vector<Mark> marks;
};

class SheetDrawer;

// The pages of what is printed of the sheet, as drawSheet draws them, each
// drawn when it is asked for: a long sheet is painted page after page
// without its marks held whole. The sheet must outlive it.
class SheetDrawing {
public:
    SheetDrawing(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height);
    ~SheetDrawing();
    SheetDrawing(SheetDrawing&&) noexcept;
    SheetDrawing& operator=(SheetDrawing&&) noexcept;

    // None for a sheet without puzzles.
    std::size_t pageCount() const;
    // Pages from 0; std::out_of_range past the last.
    DrawnPage page(std::size_t index) const;

private:
    std::unique_ptr<const SheetDrawer> drawer_;
};

// Every page of what is printed of the sheet (sheet_plan.h: one pupil's
// version alone for onlyVersion 1 .. pupils) on a printable area of width x
// height millimetres; none for a sheet without puzzles.
std::vector<DrawnPage> drawSheet(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height);

}  // namespace print
