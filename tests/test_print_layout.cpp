/*
 * Works through the geometry of a printed page: how it is cut into header, body and footer, and
 * how puzzles share the body. Each paper case goes from bodyOf to planPage, which settles the
 * grids per page and one cell size, and then to place, which turns a puzzle's index into a page
 * and its rectangles. The remaining tests cover a page too small for a legible cell, the page
 * count, and the frame itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "print/logic/page_layout.h"

namespace {

using print::Rect;

struct Paper {
    const char* name;
    double width, height;  // millimetres
};
constexpr Paper kA4{"A4", 210, 297};
constexpr Paper kLetter{"Letter", 215.9, 279.4};

// The margin comes off both sides before the frame is cut, so the rectangle is measured within the
// printable area, not from the paper's edge.
Rect bodyOf(const Paper& paper) {
    return print::frameOf(paper.width - 2 * print::kMargin, paper.height - 2 * print::kMargin).body;
}

struct PerPage {
    Paper paper;
    int rows, cols;
    int expected;
};

class GridsPerPage : public ::testing::TestWithParam<PerPage> {};

TEST_P(GridsPerPage, AsManyAsStayLegible) {
    const PerPage& c = GetParam();
    const Rect body = bodyOf(c.paper);
    const print::PagePlan plan = print::planPage(body, c.rows, c.cols);
    EXPECT_EQ(plan.perPage(), c.expected) << c.paper.name << " " << c.rows << "x" << c.cols;
    EXPECT_GE(plan.cell, print::kSmallestCell);
    EXPECT_LE(plan.cell, print::kLargestCell);

    // Every label and grid of a page inside the body, none over another.
    std::vector<Rect> drawn;
    // Indices 0 to perPage() - 1 belong to page 0. A page's rectangles join the list only after
    // their own checks, so each is compared with those of the puzzles placed before it.
    for (int i = 0; i < plan.perPage(); ++i) {
        const print::Placement p = print::place(plan, body, i, c.rows, c.cols);
        EXPECT_EQ(p.page, 0);
        EXPECT_TRUE(body.contains(p.label)) << "label " << i;
        EXPECT_TRUE(body.contains(p.grid)) << "grid " << i;
        EXPECT_NEAR(p.grid.width, plan.cell * c.cols, 1e-9);
        EXPECT_NEAR(print::cellRect(p, plan.cell, app::squareArea(c.rows, c.cols)).bottom(), p.grid.bottom(), 1e-9);
        for (const Rect& r : drawn) {
            EXPECT_FALSE(r.overlaps(p.label)) << "label " << i;
            EXPECT_FALSE(r.overlaps(p.grid)) << "grid " << i;
        }
        drawn.push_back(p.label);
        drawn.push_back(p.grid);
    }
    // The first index past a full page opens the next: with six a page, index 6 is on page 1.
    EXPECT_EQ(print::place(plan, body, plan.perPage(), c.rows, c.cols).page, 1);
}

// The six games' grids: squares of 3 to 6, the crossed grids (5 x 5), the
// multiplication table (10 x 10).
INSTANTIATE_TEST_SUITE_P(Papers, GridsPerPage,
                         ::testing::Values(PerPage{kA4, 3, 3, 6}, PerPage{kA4, 4, 4, 6}, PerPage{kA4, 5, 5, 4},
                                           PerPage{kA4, 6, 6, 2}, PerPage{kA4, 10, 10, 1}, PerPage{kLetter, 3, 3, 6},
                                           PerPage{kLetter, 4, 4, 4}, PerPage{kLetter, 5, 5, 4},
                                           PerPage{kLetter, 6, 6, 2}, PerPage{kLetter, 10, 10, 1}));

TEST(PageLayout, APageTooSmallForALegibleGridStillGetsOne) {
    // One grid per page is the floor of the plan: here the cell shrinks below kSmallestCell,
    // rather than the grid leaving the body or the page staying empty.
    const Rect body = print::frameOf(100, 150).body;
    const print::PagePlan plan = print::planPage(body, 10, 10);
    EXPECT_EQ(plan.perPage(), 1);
    EXPECT_LT(plan.cell, print::kSmallestCell);
    EXPECT_TRUE(body.contains(print::place(plan, body, 0, 10, 10).grid));
}

TEST(PageLayout, PagesHoldEveryPuzzleAndNoEmptyPage) {
    const Rect body = bodyOf(kA4);
    const print::PagePlan plan = print::planPage(body, 3, 3);  // six a page
    // Pages round up: 7 puzzles at six a page need two. The last puzzle has index count - 1 and
    // pages count from zero, hence pages - 1.
    for (auto [count, pages] : std::vector<std::pair<int, int>>{{1, 1}, {6, 1}, {7, 2}, {60, 10}}) {
        EXPECT_EQ(print::pagesFor(plan, count), pages) << count;
        EXPECT_EQ(print::place(plan, body, count - 1, 3, 3).page, pages - 1) << count;
    }
}

TEST(PageLayout, TheFrameSplitsThePageWithoutOverlap) {
    const print::Frame f = print::frameOf(190, 277);
    const Rect page{0, 0, 190, 277};
    for (const Rect& r : {f.header, f.body, f.footer}) EXPECT_TRUE(page.contains(r));
    EXPECT_FALSE(f.header.overlaps(f.body));
    EXPECT_FALSE(f.body.overlaps(f.footer));
    EXPECT_GT(f.body.height, 200);
}

}  // namespace
