/*
 * Divides a printable area into header, body and footer, then finds how many equal slots for one
 * grid size the body holds. The plan from planPage feeds place, which turns a puzzle's index into
 * a page and two rectangles, and cellRect maps a cell into the grid's rectangle. place needs the
 * body and grid dimensions the plan was made with, or grids leave their slots. printOrder stands
 * apart and works on page indices alone.
 */
#include "print/logic/page_layout.h"

#include <algorithm>

namespace print {

namespace {

constexpr double kFooterHeight = 8;
constexpr double kGap = 5;  // between slots, and between the header and the first row

}  // namespace

// The tolerance forgives an edge that rounding put just outside; in overlaps it makes rectangles
// that merely touch count as apart.
bool Rect::contains(const Rect& r) const {
    constexpr double e = 1e-9;
    return r.x >= x - e && r.y >= y - e && r.right() <= right() + e && r.bottom() <= bottom() + e;
}

bool Rect::overlaps(const Rect& r) const {
    constexpr double e = 1e-9;
    return r.x < right() - e && x < r.right() - e && r.y < bottom() - e && y < r.bottom() - e;
}

Frame frameOf(double width, double height, const PrintSize& size) {
    Frame f;
    f.header = {0, 0, width, size.headerHeight};
    f.footer = {0, height - kFooterHeight, width, kFooterHeight};
    const double top = size.headerHeight + kGap;
    f.body = {0, top, width, std::max(0.0, f.footer.y - top)};
    return f;
}

PagePlan planPage(const Rect& body, int gridRows, int gridCols, const PrintSize& size, int mostColumns) {
    const double labelHeight = size.labelHeight;
    PagePlan best;
    bool found = false;
    for (int columns = 1; columns <= mostColumns; ++columns) {
        const double slotWidth = (body.width - (columns - 1) * kGap) / columns;
        // No bound is needed: each further row lowers slotHeight until the cell falls under
        // smallestCell, which must be above zero. With a body of 190 x 230, a 5 x 5 grid in
        // regular print gets 18.5 mm cells at 2 x 2, while a third row would leave 13.3 mm; four
        // per page wins.
        for (int rows = 1;; ++rows) {
            const double slotHeight = (body.height - (rows - 1) * kGap) / rows;
            const double cell =
                std::min({slotWidth / gridCols, (slotHeight - labelHeight) / gridRows, size.largestCell});
            if (cell < size.smallestCell) break;
            const PagePlan plan{columns, rows, cell, slotWidth, slotHeight, labelHeight};
            if (!found || plan.perPage() > best.perPage() ||
                (plan.perPage() == best.perPage() && plan.cell > best.cell)) {
                best = plan;
                found = true;
            }
        }
    }
    if (!found) {
        const double cell = std::max(0.0, std::min(body.width / gridCols, (body.height - labelHeight) / gridRows));
        best = {1, 1, cell, body.width, body.height, labelHeight};
    }
    return best;
}

Placement place(const PagePlan& plan, const Rect& body, int index, int gridRows, int gridCols) {
    const int per = plan.perPage();
    const int onPage = index % per;
    const int column = onPage % plan.columns;
    const int row = onPage / plan.columns;
    const double x = body.x + column * (plan.slotWidth + kGap);
    const double y = body.y + row * (plan.slotHeight + kGap);
    Placement p;
    p.page = index / per;
    const double gridWidth = plan.cell * gridCols;
    const double left = x + (plan.slotWidth - gridWidth) / 2;
    // The label starts where the grid does but runs on to the slot's right edge, so it can be
    // wider than the grid.
    p.label = {left, y, plan.slotWidth - (left - x), plan.labelHeight};
    p.grid = {left, y + plan.labelHeight, gridWidth, plan.cell * gridRows};
    return p;
}

Rect cellRect(const Placement& placement, double cell, const app::CellArea& area) {
    return {placement.grid.x + area.x() * cell, placement.grid.y + area.y() * cell, area.width() * cell,
            area.height() * cell};
}

int pagesFor(const PagePlan& plan, int count) { return (count + plan.perPage() - 1) / plan.perPage(); }

std::vector<int> printOrder(int pageCount, const PrintChoice& choice) {
    std::vector<int> chosen;
    for (int page = 0; page < pageCount; ++page) {
        bool in = choice.ranges.empty();
        for (const PageRange& r : choice.ranges) in = in || (page + 1 >= r.from && page + 1 <= r.to);
        if (in) chosen.push_back(page);
    }
    // Reversed before the copies are made: two copies of three pages give 2 1 0 2 1 0 collated, 2
    // 2 1 1 0 0 otherwise.
    if (choice.lastFirst) std::reverse(chosen.begin(), chosen.end());
    std::vector<int> order;
    const int copies = std::max(choice.copies, 1);
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy) order.insert(order.end(), chosen.begin(), chosen.end());
    } else {
        for (int page : chosen) order.insert(order.end(), static_cast<std::size_t>(copies), page);
    }
    return order;
}

}  // namespace print
