// Which page of a printed sheet shows what: the pupils' pages of each
// version, section by section, then the answer key of every version as one
// booklet; each section from a page of its own, with its own plan.
#pragma once

#include <cstddef>
#include <vector>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"

namespace print {

struct SheetPage {
    bool key;
    int version;              // from 1
    int section;              // of sectionsOf(request)
    std::size_t first, last;  // the puzzles shown: sheet.puzzles[first .. last)
    int number, of;           // from 1, among a pupil's pages or the key's
    PagePlan plan;            // of its section's grids
};

struct SheetLayout {
    PrintSize size;
    Frame frame;
    std::vector<SheetPage> pages;
};

// The pages of what is printed, on a printable area of width x height
// millimetres; onlyVersion 1 .. pupils prints that pupil's version alone
// (and its key), 0 every version.
SheetLayout layOut(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height);

}  // namespace print
