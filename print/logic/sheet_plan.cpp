/*
 * Turns a generated sheet into the list of pages to print, each holding indices into the sheet's
 * puzzles rather than the puzzles themselves. layOut fixes the print sizes first, since the frame
 * is cut from them, and the frame's body in turn decides how many grids a page takes. It then
 * appends the pupils' pages version by version and the key's pages after them, numbering each
 * group once it is complete. Apart from that, PageChoices remembers the last print job, to tell
 * whether the next one prints the same pages.
 */
#include "print/logic/sheet_plan.h"

#include <algorithm>

#include "print/logic/sheet_face.h"

namespace print {

namespace {

// The pages of one version's section, numbered later.
void sectionPages(const Sheet& sheet, const SheetLayout& layout, bool key, int version, std::vector<SheetPage>& out) {
    std::size_t i = 0;
    const std::size_t n = sheet.puzzles.size();
    while (i < n) {
        const SheetPuzzle& start = sheet.puzzles[i];
        std::size_t end = i;
        // A run of neighbouring puzzles with the same version and section shares one plan, so a
        // section's puzzles must stand together in the sheet: split in two, they would start a new
        // page midway.
        while (end < n && sheet.puzzles[end].version == start.version && sheet.puzzles[end].section == start.section)
            ++end;
        if (start.version == version) {
            // The first puzzle's rows and columns stand for the whole run.
            const PagePlan plan = planPage(layout.frame.body, start.puzzle.rows, start.puzzle.cols, layout.size);
            // With 7 puzzles at 3 a page, pages start at the run's puzzles 0, 3 and 6, and the
            // last holds one. The step relies on perPage() being at least 1, or the loop would not
            // end.
            for (std::size_t first = i; first < end; first += static_cast<std::size_t>(plan.perPage())) {
                SheetPage page{false, key, version, start.section, {}, 0, 0, plan};
                for (std::size_t p = first; p < std::min(end, first + static_cast<std::size_t>(plan.perPage())); ++p)
                    page.puzzles.push_back(p);
                out.push_back(std::move(page));
            }
        }
        i = end;
    }
}

// A compact key: section by section, the puzzles of every version from
// first to last, as many a page as fit at kCompactKey's sizes.
void compactPages(const Sheet& sheet, const SheetLayout& layout, int first, int last, std::vector<SheetPage>& out) {
    const auto sections = static_cast<int>(sectionsOf(sheet.request).size());
    for (int section = 0; section < sections; ++section) {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
            const SheetPuzzle& p = sheet.puzzles[i];
            if (p.section == section && p.version >= first && p.version <= last) shown.push_back(i);
        }
        // Without this, front() below would read an empty list.
        if (shown.empty()) continue;
        const app::Puzzle& grid = sheet.puzzles[shown.front()].puzzle;
        const PagePlan plan = planPage(layout.frame.body, grid.rows, grid.cols, kCompactKey, kCompactColumns);
        const auto per = static_cast<std::size_t>(plan.perPage());
        for (std::size_t from = 0; from < shown.size(); from += per) {
            SheetPage page{false, true, 0, section, {}, 0, 0, plan, true};
            page.puzzles.assign(shown.begin() + static_cast<std::ptrdiff_t>(from),
                                shown.begin() + static_cast<std::ptrdiff_t>(std::min(shown.size(), from + per)));
            out.push_back(std::move(page));
        }
    }
}

// Numbers the pages from `from` to the end, so it must run after a group's last page is added and
// before the next group begins.
void number(std::vector<SheetPage>& pages, std::size_t from) {
    const auto of = static_cast<int>(pages.size() - from);
    for (std::size_t p = from; p < pages.size(); ++p) {
        pages[p].number = static_cast<int>(p - from) + 1;
        pages[p].of = of;
    }
}

// The pages from `from` on padded to an even count with a blank page.
void padToEven(std::vector<SheetPage>& pages, std::size_t from) {
    // An odd count means at least one page, so back() below has a page to copy; no pages at all
    // count as even.
    if ((pages.size() - from) % 2 == 0) return;
    SheetPage blank = pages.back();
    blank.blank = true;
    blank.puzzles.clear();
    blank.number = blank.of = 0;
    pages.push_back(blank);
}

}  // namespace

double lineHeight(double points, double share, Face face) {
    return std::max(points * kMmPerPoint * share, lineSpacingOf(points, face));
}

PrintSize sheetPrintSize(const SheetRequest& request) {
    PrintSize size = printSize(request.large);
    const Face face = request.easyReading ? Face::Easy : Face::Sheet;
    // The largest of the three, so a chosen size can enlarge the text but not shrink it;
    // textPoints 0, no choice, has no effect here.
    const double points = std::max({size.textPoints, size.rulePoints, static_cast<double>(request.textPoints)});
    if (request.textPoints != 0 || request.easyReading) {
        size.rulePoints = std::max(size.rulePoints, static_cast<double>(request.textPoints));
        size.textPoints = points;
        size.labelHeight = std::max(size.labelHeight, lineSpacingOf(points, face) * 1.3);
    }
    // Title, a rule of up to three lines (four in the easy face, whose
    // words are wider), « Prénom » and its line, as the drawing sets them.
    const double title = lineHeight(size.titlePoints, 1.4, face);
    const int ruleLines = request.easyReading ? 4 : 3;
    const double needed = title + 1 + ruleLines * lineSpacingOf(size.rulePoints, face) + 1 +
                          lineHeight(size.textPoints, 1.6, face) + 2 + 1;
    if (request.textPoints != 0 || request.easyReading) size.headerHeight = std::max(size.headerHeight, needed);
    // Added after the maximum above, so the teacher's title gets its own line even when the header
    // keeps its usual height.
    if (!request.title.empty()) size.headerHeight += title;
    return size;
}

SheetLayout layOut(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height) {
    SheetLayout layout{sheetPrintSize(sheet.request), {}, {}};
    layout.frame = frameOf(width, height, layout.size);
    const int firstVersion = onlyVersion > 0 ? onlyVersion : 1;
    const int lastVersion = onlyVersion > 0 ? onlyVersion : sheet.request.pupils;
    if (printsPuzzles(printed))
        for (int v = firstVersion; v <= lastVersion; ++v) {
            // Remembers where this pupil's pages begin, for the numbering and the padding.
            const std::size_t from = layout.pages.size();
            sectionPages(sheet, layout, false, v, layout.pages);
            number(layout.pages, from);  // each pupil's pages apart
            // After the numbering, so that the blank page is not counted: 3 pages read 1 to 3 of
            // 3, then a fourth stays blank. The last pupil's pages are padded too, which puts the
            // key on a front page.
            if (sheet.request.twoSided) padToEven(layout.pages, from);
        }
    if (printsKey(printed)) {
        const std::size_t from = layout.pages.size();
        if (versionsAlike(sheet.request)) {
            // One key for every version, which is every pupil's.
            sectionPages(sheet, layout, true, firstVersion, layout.pages);
            // Set only now, because sectionPages picks puzzles by version and needs a real one to
            // find them.
            for (std::size_t p = from; p < layout.pages.size(); ++p) layout.pages[p].version = 0;
        } else if (compactKey(printed) && lastVersion > firstVersion) {
            compactPages(sheet, layout, firstVersion, lastVersion, layout.pages);
        } else {
            for (int v = firstVersion; v <= lastVersion; ++v) sectionPages(sheet, layout, true, v, layout.pages);
        }
        number(layout.pages, from);  // one booklet
    }
    return layout;
}

PrintedPages printedPages(const Sheet& sheet, Printed printed, int onlyVersion) {
    return {sheet.code, printed, onlyVersion};
}

bool PageChoices::afresh(const PrintedPages& pages) {
    // An empty last_ differs from any pages, so the first job counts as other. Each call also
    // records its pages: asking twice for the same job gives true, then false.
    const bool other = last_ != pages;
    last_ = pages;
    return other;
}

}  // namespace print
