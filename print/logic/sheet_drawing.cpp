/*
 * Turns a filled sheet into pages of lines, boxes and placed texts, in the coordinates of the
 * layout it is given. SheetDrawing holds a SheetDrawer, whose constructor lays out the whole sheet
 * once and fits one size of cell numbers to each section; a page's marks are built only when
 * page() asks for them. Each page that is not blank goes through a PageMarks, which takes the
 * header, the footer, then the puzzles with their grids. Broken lines of text are shared between
 * the pages through one cache that even the const calls fill. The drawer refers to the sheet
 * without copying it, so the sheet must outlive it.
 */
#include "print/logic/sheet_drawing.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "print/logic/paper_text.h"
#include "print/logic/sheet_face.h"
#include "print/logic/sheet_plan.h"

namespace print {

namespace {

// The widest text of a cell takes at most this share of it.
constexpr double kTextShare = 0.62;

// Used on two neighbouring cells at once: where the answers differ, the edge between them is the
// one to thicken. A corner beside a factor gives true twice, so no thick line.
bool isBorder(app::CellKind kind) { return kind == app::CellKind::Factor || kind == app::CellKind::Corner; }

// The format must hold both "%1" and "%2": without one of them find() gives npos and replace()
// throws. "Page %1 / %2" with 2 and 5 gives "Page 2 / 5".
std::string numbered(std::string_view format, int a, int b) {
    std::string s(format);
    s.replace(s.find("%1"), 2, std::to_string(a));
    s.replace(s.find("%2"), 2, std::to_string(b));
    return s;
}

// Texts broken into lines, kept for the pages after: every page of a section
// repeats its header's rule.
class Wrapped {
public:
    // Breaks the text on the first request and returns the kept lines afterwards. The reference
    // stays good while other texts are added, since a std::map does not move its entries.
    const std::vector<std::string>& lines(const std::string& text, double width, double points, bool bold, Face face) {
        Key key{text, width, points, bold, face};
        auto it = lines_.find(key);
        if (it == lines_.end()) it = lines_.emplace(std::move(key), wrapText(text, width, points, bold, face)).first;
        return it->second;
    }

private:
    // Holds every argument wrapText is given. An argument added there must join both the fields
    // and the comparison, or two different breakings would share one entry. Widths and sizes are
    // compared exactly, so a width that differs slightly is merely broken again.
    struct Key {
        std::string text;
        double width, points;
        bool bold;
        Face face;
        bool operator<(const Key& o) const {
            return std::tie(text, width, points, bold, face) < std::tie(o.text, o.width, o.points, o.bold, o.face);
        }
    };
    std::map<Key, std::vector<std::string>> lines_;
};

// Writes the marks of one page.
class PageMarks {
public:
    // Keeps references to the page and to the cache, so both must outlive it; marks are appended
    // in the order of the calls.
    PageMarks(DrawnPage& page, Wrapped& wrapped, Face face) : page_(page), wrapped_(wrapped), face_(face) {}

    void line(double x1, double y1, double x2, double y2, double width) {
        page_.marks.emplace_back(DrawnLine{x1, y1, x2, y2, width});
    }
    void box(const Rect& r, double width) { page_.marks.emplace_back(DrawnBox{r, width}); }
    // The width of 0 goes with the filled flag: a filled box has no outline of its own.
    void fill(const Rect& r) { page_.marks.emplace_back(DrawnBox{r, 0, true}); }
    // A text in the page's face (the sheets' own for the footer).
    void text(const Rect& box, std::string s, double points, bool bold, Align across, Align down, bool wrap = false) {
        textIn(face_, box, std::move(s), points, bold, across, down, wrap);
    }
    // Works out where each line's baseline goes and stores it with the text, so the breaking and
    // the placing are settled here. The box itself does not clip: a text too long or too tall for
    // it runs over, and a centred or end-aligned block then starts above it.
    void textIn(Face face, const Rect& box, std::string s, double points, bool bold, Align across, Align down,
                bool wrap = false) {
        // The string is moved into t here, so the code below must read t.text and no longer s.
        DrawnText t{box, std::move(s), points, bold, across, down, wrap, {}, face};
        const std::vector<std::string> lines =
            wrap ? wrapped_.lines(t.text, box.width, points, bold, face) : std::vector<std::string>{t.text};
        // The lines' block, from the top of the first line's ascent to the
        // bottom of the last one's descent, placed in the box.
        const double spacing = lineSpacingOf(points, face);
        // Needs at least one line. Three lines take one ascent, one descent and two spacings.
        const double block =
            ascentOf(points, face) + descentOf(points, face) + spacing * static_cast<double>(lines.size() - 1);
        const double top = down == Align::Start    ? box.y
                           : down == Align::Centre ? box.y + (box.height - block) / 2
                                                   : box.bottom() - block;
        // The point a line is anchored at, not its left edge: the left, middle or right of the box
        // according to across.
        const double x = across == Align::Start ? box.x : across == Align::Centre ? box.x + box.width / 2 : box.right();
        for (std::size_t i = 0; i < lines.size(); ++i)
            t.lines.push_back({lines[i], x, top + ascentOf(points, face) + spacing * static_cast<double>(i)});
        page_.marks.emplace_back(std::move(t));
    }
    double width(std::string_view s, double points, bool bold) const { return textWidth(s, points, bold, face_); }

private:
    DrawnPage& page_;
    Wrapped& wrapped_;
    Face face_;
};

// A puzzle's cells by the top left corner of their areas: the cell that
// starts where another ends, and whether a grid unit's place has a cell.
class Touching {
public:
    // Sorts the cells by row, then by column, for the binary search of at(). The corners point
    // into p.cells, so the puzzle must stay alive and unchanged as long as this object.
    explicit Touching(const app::Puzzle& p) {
        corners_.reserve(p.cells.size());
        for (const app::PuzzleCell& c : p.cells) corners_.push_back({c.area.y(), c.area.x(), &c});
        std::sort(corners_.begin(), corners_.end(), [](const Corner& a, const Corner& b) { return a.key() < b.key(); });
    }
    // Finds the cell whose top left corner is exactly here, with no tolerance. It gives nullptr
    // past the grid's edge, beside a hole, and where the neighbour there starts higher up or
    // further left.
    const app::PuzzleCell* at(double x, double y) const {
        const Corner wanted{y, x, nullptr};
        const auto it = std::lower_bound(corners_.begin(), corners_.end(), wanted,
                                         [](const Corner& a, const Corner& b) { return a.key() < b.key(); });
        return it != corners_.end() && it->key() == wanted.key() ? it->cell : nullptr;
    }
    // Tests the middle of the place, not its corner, so a cell spanning several units covers each
    // of them: one from x = 1 to x = 3 contains the middles 1.5 and 2.5.
    bool covers(const app::CellArea& place) const {
        const double x = place.x() + place.width() / 2, y = place.y() + place.height() / 2;
        return std::any_of(corners_.begin(), corners_.end(), [&](const Corner& c) {
            const app::CellArea& a = c.cell->area;
            return a.x() < x && x < a.right() && a.y() < y && y < a.bottom();
        });
    }

private:
    struct Corner {
        double y, x;
        const app::PuzzleCell* cell;
        std::pair<double, double> key() const { return {y, x}; }
    };
    // Stays sorted by key() after the constructor; at() relies on it.
    std::vector<Corner> corners_;
};

}  // namespace

// Draws the pages of one sheet that has puzzles. The members are initialised in their order of
// declaration, and the later ones use the earlier: thin_ and thick_ read strong_, and the
// constructor's body needs sections_, layout_ and face_ for the fitting.
class SheetDrawer {
public:
    SheetDrawer(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height)
        : sheet_(sheet),
          sections_(sectionsOf(sheet.request)),
          layout_(layOut(sheet, printed, onlyVersion, width, height)),
          face_(sheet.request.easyReading ? Face::Easy : Face::Sheet),
          strong_(!sheet.request.earlier &&
                  (sheet.request.large || sheet.request.easyReading || sheet.request.textPoints != 0)),
          thin_(strong_ ? kStrongThinLine : kThinLine),
          thick_(strong_ ? kStrongThickLine : kThickLine) {
        // Both vectors get one entry per section, so a section's number indexes them directly. The
        // compact size is fitted even if no page turns out compact.
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            cellPoints_.push_back(fittedCellPoints(static_cast<int>(s), size(), kMostColumns));
            compactPoints_.push_back(fittedCellPoints(static_cast<int>(s), kCompactKey, kCompactColumns));
        }
    }

    std::size_t pageCount() const { return layout_.pages.size(); }

    // An index past the last page throws, from at(). A blank page is returned without any mark,
    // not even a footer, but still counts in pageCount().
    DrawnPage page(std::size_t index) const {
        DrawnPage out;
        const SheetPage& at = layout_.pages.at(index);
        if (at.blank) return out;
        PageMarks marks(out, wrapped_, face_);
        header(marks, at);
        footer(marks, at);
        for (std::size_t i = 0; i < at.puzzles.size(); ++i)
            puzzle(marks, sheet_.puzzles[at.puzzles[i]], static_cast<int>(i), at);
        return out;
    }

private:
    const PrintSize& size() const { return layout_.size; }
    const app::GameInfo& infoOf(int section) const {
        return app::gameInfo(sections_[static_cast<std::size_t>(section)].game);
    }

    // One size for the numbers of a section over all its versions, fitted to
    // the widest text any of them has.
    double fittedCellPoints(int section, const PrintSize& sizes, int columns) const {
        // Looks for the longest solution among all the section's puzzles, hidden or given, so that
        // a pupil's page and its key use the same size. Starting from "0" leaves something to
        // measure when every solution is empty.
        std::size_t widest = 0;
        std::string longest = "0";
        const SheetPuzzle* first = nullptr;
        for (const SheetPuzzle& s : sheet_.puzzles) {
            if (s.section != section) continue;
            if (!first) first = &s;
            for (const app::PuzzleCell& c : s.puzzle.cells)
                if (c.solution.size() > widest) {
                    widest = c.solution.size();
                    longest = c.solution;
                } else if (face_ == Face::Easy && c.solution.size() == widest &&
                           textWidth(c.solution, 10, true, face_) > textWidth(longest, 10, true, face_)) {
                    // The easy face's digits are not all as wide.
                    longest = c.solution;
                }
        }
        // A section without puzzles has no grid to plan a cell from, so it falls back on the plain
        // text size.
        if (!first) return sizes.textPoints;
        // The first puzzle's rows and columns stand for the whole section.
        const double cell = planPage(layout_.frame.body, first->puzzle.rows, first->puzzle.cols, sizes, columns).cell;
        // Digits up to 40 % of the cell's height, less if the widest text needs it.
        double points = cell * 0.4 / kMmPerPoint / 0.72;
        const double wide = textWidth(longest, points, true, face_);
        // Scales the size down in proportion to the excess. In a cell of 10 the text may take 6.2;
        // one measuring 7.75 has its points multiplied by 0.8.
        if (wide > cell * kTextShare) points *= cell * kTextShare / wide;
        return points;
    }

    // Fills the header from both ends: the titles go down from its top, the name line is set up
    // from its bottom, and the rule gets what remains between. A teacher's title therefore takes
    // one line's height away from the rule.
    void header(PageMarks& w, const SheetPage& page) const {
        const Rect& h = layout_.frame.header;
        const PrintSize& z = size();
        const SheetRequest& request = sheet_.request;
        const double titleHeight = lineHeight(z.titlePoints, 1.4, face_);
        const std::string caption(infoOf(page.section).caption());
        // The teacher's title, on a line of its own above the game's.
        double top = h.y;
        if (!request.title.empty()) {
            w.text({h.x, top, h.width, titleHeight}, request.title, z.titlePoints, true, Align::Start, Align::Start);
            top += titleHeight;
        }
        const Rect title{h.x, top, h.width, titleHeight};
        w.text(title, page.key ? "Corrigé — " + caption : caption, z.titlePoints, true, Align::Start, Align::Start);
        // Each pupil's version, told on every page of it and of its key.
        if (sheet_.request.pupils > 1 && page.version > 0)
            w.text(title, numbered("Fiche %1 / %2", page.version, sheet_.request.pupils), z.titlePoints, true,
                   Align::End, Align::Start);
        const double ruleTop = top + titleHeight + 1;
        const double nameHeight = lineHeight(z.textPoints, 1.6, face_);
        const double nameTop = h.bottom() - nameHeight - 2;
        // The 1 taken off keeps the rule clear of the name line. The key's pages use the same box
        // although they have no name line.
        const Rect below{h.x, ruleTop, h.width, nameTop - ruleTop - 1};
        if (page.key) {
            w.text(below, "Les nombres à trouver sont écrits en gras.", z.rulePoints, false, Align::Start, Align::Start,
                   true);
        } else {
            w.text(below, paperRule(puzzleRule(request, sections_[static_cast<std::size_t>(page.section)])),
                   z.rulePoints, false, Align::Start, Align::Start, true);
            // Prénom : ______________   Date : __________
            const double base = nameTop + nameHeight - 1;
            const std::string nom = request.earlier ? "Nom :" : "Prénom :", date = "Date :";
            // The date starts at 62 % of the width: in a header 180 wide at x = 15, at 126.6. The
            // name's line stops 6 before it.
            const double dateX = h.x + h.width * 0.62;
            w.text({h.x, nameTop, 40, nameHeight}, nom, z.textPoints, false, Align::Start, Align::End);
            // Starts 2 after the label's measured width, so it follows the label chosen and the
            // face, whose widths differ.
            w.line(h.x + w.width(nom, z.textPoints, false) + 2, base, dateX - 6, base, thin_);
            w.text({dateX, nameTop, 40, nameHeight}, date, z.textPoints, false, Align::Start, Align::End);
            w.line(dateX + w.width(date, z.textPoints, false) + 2, base, h.right(), base, thin_);
        }
        w.line(h.x, h.bottom(), h.right(), h.bottom(), thin_);
    }

    // Both texts share one box and one line, the code at its left and the page number at its
    // right. Their size is fixed at 9 points, whatever the print's text size.
    void footer(PageMarks& w, const SheetPage& page) const {
        const Rect& f = layout_.frame.footer;
        // The teacher's, in the sheets' own face.
        w.textIn(Face::Sheet, f, "Code : " + sheet_.code, 9, false, Align::Start, Align::End);
        w.textIn(Face::Sheet, f, numbered("Page %1 / %2", page.number, page.of), 9, false, Align::End, Align::End);
    }

    // Two numbers are at work: onPage is the place on this page and decides the position, while
    // s.index is the number printed beside the grid.
    void puzzle(PageMarks& w, const SheetPuzzle& s, int onPage, const SheetPage& page) const {
        const app::Puzzle& grid = s.puzzle;
        const Placement at = place(page.plan, layout_.frame.body, onPage, grid.rows, grid.cols);
        const auto section = static_cast<std::size_t>(s.section);
        // Compact pages carry answers, so the cells are drawn with key set to true and with the
        // section's compact size. The puzzle's number is appended afterwards because numbered()
        // fills in two numbers only.
        if (page.compact) {
            // Whose answers: the pupil's sheet and the puzzle's number on it.
            w.text(at.label, numbered("Fiche %1 / %2, n° ", s.version, sheet_.request.pupils) + std::to_string(s.index),
                   kCompactKey.textPoints, true, Align::Start, Align::Centre);
            cells(w, grid, at, page.plan.cell, compactPoints_[section], true);
            return;
        }
        const double points = size().textPoints;
        const std::string number = std::to_string(s.index) + ".";
        w.text(at.label, number, points, true, Align::Start, Align::Centre);
        // Only x moves past the number, by its measured width and a gap of 2.5. The width is left
        // alone, as a text aligned at the start and not wrapped is placed by x alone.
        Rect rest = at.label;
        rest.x += w.width(number, points, true) + 2.5;
        w.text(rest, puzzleLabel(sections_[section], grid, page.key), points, false, Align::Start, Align::Centre);
        cells(w, grid, at, page.plan.cell, cellPoints_[section], page.key);
    }

    std::string cellText(const app::PuzzleCell& c) const { return paperNotation(c, sheet_.request.earlier); }

    // A grid's cells, lines and hatches, each cell at its area.
    void cells(PageMarks& w, const app::Puzzle& p, const Placement& at, double side, double points, bool key) const {
        // True when there is one cell for each unit of the grid: 81 cells for 9 rows of 9. Holes
        // or cells spanning several units make the count fall short.
        const bool whole = static_cast<int>(p.cells.size()) == p.rows * p.cols;
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, side, c.area);
            // A grid with holes outlines each cell as its edge.
            w.box(r, whole ? thin_ : (thin_ + thick_) / 2);
            // Given numbers are regular, the key's found numbers bold.
            if (c.given || key) w.text(r, cellText(c), points, !c.given, Align::Centre, Align::Centre);
        }
        // The multiplication table's border numbers are set off from the products.
        const Touching touching(p);
        // A second pass, so that the thick lines come after all the outlines in the page's marks.
        // Each cell looks only to its right and below, which visits a shared edge once.
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, side, c.area);
            if (const auto* right = touching.at(c.area.right(), c.area.y());
                right && isBorder(right->kind) != isBorder(c.kind))
                w.line(r.right(), r.y, r.right(), r.bottom(), thick_);
            if (const auto* down = touching.at(c.area.x(), c.area.bottom());
                down && isBorder(down->kind) != isBorder(c.kind))
                w.line(r.x, r.bottom(), r.right(), r.bottom(), thick_);
        }
        // A full grid gets one thick frame and has no hole to look for.
        if (whole) {
            w.box(at.grid, thick_);
            return;
        }
        // A hole of the grid is hatched, or filled in the strong lines' print,
        // so that it does not read as a cell to fill; the places of a grid
        // without holes are left blank.
        if (!p.holes) return;
        // Rows and columns count from 1, as squareArea is given them here.
        for (int row = 1; row <= p.rows; ++row)
            for (int col = 1; col <= p.cols; ++col) {
                const app::CellArea place = app::squareArea(row, col);
                if (touching.covers(place)) continue;
                const Rect r = cellRect(at, side, place);
                if (strong_) {
                    w.fill(r);
                    continue;
                }
                constexpr int kHatches = 4;
                // Draws seven slanted lines; i = 0 and i = 8 would be mere points in the corners.
                // On a square of side 8 at the origin, i = 2 gives t = 4, a line from (4, 0) to
                // (0, 4); i = 4 is the full diagonal; i = 6 gives t = 12, a line from (8, 4) to
                // (4, 8).
                for (int i = 1; i < 2 * kHatches; ++i) {
                    const double t = r.width * i / kHatches;  // along the two edges from the top left
                    const double x1 = r.x + std::min(t, r.width), y1 = r.y + std::max(0.0, t - r.width);
                    const double x2 = r.x + std::max(0.0, t - r.height), y2 = r.y + std::min(t, r.height);
                    w.line(x1, y1, x2, y2, kThinLine);
                }
            }
    }

    const Sheet& sheet_;
    std::vector<SheetSection> sections_;
    SheetLayout layout_;
    Face face_;
    // False for an earlier request, even in large print or easy reading, so such a sheet keeps the
    // thin lines and the hatches.
    bool strong_;  // lines drawn stronger, holes filled
    double thin_, thick_;
    std::vector<double> cellPoints_;     // by section
    std::vector<double> compactPoints_;  // by section, on a compact key's pages
    // Mutable because page() is const yet adds to it. There is no lock, so two threads must not
    // draw pages from the same drawer at once.
    mutable Wrapped wrapped_;
};

// A sheet without puzzles gets no drawer and is never laid out; pageCount() and page() both test
// for that.
SheetDrawing::SheetDrawing(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height)
    : drawer_(sheet.puzzles.empty() ? nullptr
                                    : std::make_unique<const SheetDrawer>(sheet, printed, onlyVersion, width, height)) {
}

// Defined here, after SheetDrawer's body, because deleting the drawer needs its complete type.
SheetDrawing::~SheetDrawing() = default;
// Moving hands the drawer over and leaves the source without one, so it then counts 0 pages.
SheetDrawing::SheetDrawing(SheetDrawing&&) noexcept = default;
SheetDrawing& SheetDrawing::operator=(SheetDrawing&&) noexcept = default;

std::size_t SheetDrawing::pageCount() const { return drawer_ ? drawer_->pageCount() : 0; }

// Throws std::out_of_range without a drawer, the same exception as an index too large, so a caller
// handles one case.
DrawnPage SheetDrawing::page(std::size_t index) const {
    if (!drawer_) throw std::out_of_range("a sheet without pages");
    return drawer_->page(index);
}

// Draws every page at once, for a caller that wants them all. The pages are returned by value and
// outlive the drawing; a sheet without puzzles gives an empty vector, not an exception.
std::vector<DrawnPage> drawSheet(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height) {
    const SheetDrawing drawing(sheet, printed, onlyVersion, width, height);
    std::vector<DrawnPage> pages;
    pages.reserve(drawing.pageCount());
    for (std::size_t p = 0; p < drawing.pageCount(); ++p) pages.push_back(drawing.page(p));
    return pages;
}

}  // namespace print
