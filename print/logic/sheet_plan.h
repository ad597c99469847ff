// Which page of a printed sheet shows what: the pupils' pages of each
// version, section by section, then the answer key of every version as one
// booklet; each section from a page of its own, with its own plan.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_face.h"

namespace print {

struct SheetPage {
    // A page left blank, so that the next version starts on a front page
    // (SheetRequest::twoSided): it shows nothing, and is not numbered.
    bool blank = false;
    bool key;
    // From 1; 0 for a page of every version: a compact key's, or the one key
    // of versions alike.
    int version;
    int section;                       // of sectionsOf(request)
    std::vector<std::size_t> puzzles;  // the puzzles shown, as indices of sheet.puzzles
    int number, of;                    // from 1, among a pupil's pages or the key's
    PagePlan plan;                     // of its section's grids
    bool compact = false;              // a compact key's page, in kCompactKey
};

// A compact key's sizes: cells of 8 to 10 mm, up to kCompactColumns grids
// side by side, labels in 8 pt.
inline constexpr PrintSize kCompactKey{
    8, 10, 5, kRegularPrint.headerHeight, kRegularPrint.titlePoints, kRegularPrint.rulePoints, 8};
inline constexpr int kCompactColumns = 5;

struct SheetLayout {
    PrintSize size;
    Frame frame;
    std::vector<SheetPage> pages;
};

// The sizes a sheet is printed in: its print's (large or not), its text at
// the size chosen, a header tall enough for the teacher's title and for the
// easy-reading face's taller lines.
PrintSize sheetPrintSize(const SheetRequest& request);
// The height of a line of text at points: share of its size, or more for a
// face whose lines are taller.
double lineHeight(double points, double share, Face face);

// The pages of what is printed, on a printable area of width x height
// millimetres; onlyVersion 1 .. pupils prints that pupil's version alone
// (and its key), 0 every version.
SheetLayout layOut(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height);

// What a print job prints, as far as its pages go: the sheet, by its code
// (which holds its parts, pupils, large print and seed; a code of the earlier
// format prints under its versioned one), what of it (the pupils' pages, the
// key) and which pupil's version alone (0: every one).
struct PrintedPages {
    std::string code;
    Printed printed = Printed::PuzzlesAndKey;
    int onlyVersion = 0;
    bool operator==(const PrintedPages&) const = default;
};
PrintedPages printedPages(const Sheet& sheet, Printed printed, int onlyVersion);

// The print dialog keeps what was chosen in it from one job to the next, and
// opens with its options folded away. What belongs to the printer (which one,
// its paper, both sides) holds for every job; what belongs to the pages
// (which of them, how many copies) only for the pages it was chosen for:
// another sheet prints whole and once unless chosen otherwise again.
class PageChoices {
public:
    // Whether the print dialog opens for these pages with every page and one
    // copy: for the first job, and for other pages than the last job's.
    bool afresh(const PrintedPages& pages);
    // The jobs before are forgotten: the next one is a first (the sheet
    // dialog closed).
    void forget() { last_.reset(); }

private:
    std::optional<PrintedPages> last_;
};

}  // namespace print
