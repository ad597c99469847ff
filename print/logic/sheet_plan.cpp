#include "print/logic/sheet_plan.h"

namespace print {

namespace {

// The pages of one version's section, numbered later.
void sectionPages(const Sheet& sheet, const SheetLayout& layout, bool key, int version, std::vector<SheetPage>& out) {
    std::size_t i = 0;
    const std::size_t n = sheet.puzzles.size();
    while (i < n) {
        const SheetPuzzle& start = sheet.puzzles[i];
        std::size_t end = i;
        while (end < n && sheet.puzzles[end].version == start.version && sheet.puzzles[end].section == start.section)
            ++end;
        if (start.version == version) {
            const PagePlan plan = planPage(layout.frame.body, start.puzzle.rows, start.puzzle.cols, layout.size);
            for (std::size_t first = i; first < end; first += static_cast<std::size_t>(plan.perPage()))
                out.push_back({key, version, start.section, first,
                               std::min(end, first + static_cast<std::size_t>(plan.perPage())), 0, 0, plan});
        }
        i = end;
    }
}

void number(std::vector<SheetPage>& pages, std::size_t from) {
    const auto of = static_cast<int>(pages.size() - from);
    for (std::size_t p = from; p < pages.size(); ++p) {
        pages[p].number = static_cast<int>(p - from) + 1;
        pages[p].of = of;
    }
}

}  // namespace

SheetLayout layOut(const Sheet& sheet, Printed printed, int onlyVersion, double width, double height) {
    SheetLayout layout{printSize(sheet.request.large), {}, {}};
    layout.frame = frameOf(width, height, layout.size);
    const int firstVersion = onlyVersion > 0 ? onlyVersion : 1;
    const int lastVersion = onlyVersion > 0 ? onlyVersion : sheet.request.pupils;
    if (printed != Printed::Key)
        for (int v = firstVersion; v <= lastVersion; ++v) {
            const std::size_t from = layout.pages.size();
            sectionPages(sheet, layout, false, v, layout.pages);
            number(layout.pages, from);  // each pupil's pages apart
        }
    if (printed != Printed::Puzzles) {
        const std::size_t from = layout.pages.size();
        for (int v = firstVersion; v <= lastVersion; ++v) sectionPages(sheet, layout, true, v, layout.pages);
        number(layout.pages, from);  // one booklet
    }
    return layout;
}

PrintedPages printedPages(const Sheet& sheet, Printed printed, int onlyVersion) {
    return {sheet.code, printed, onlyVersion};
}

bool PageChoices::afresh(const PrintedPages& pages) {
    const bool other = last_ != pages;
    last_ = pages;
    return other;
}

}  // namespace print
