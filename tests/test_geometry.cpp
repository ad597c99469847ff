// Each cell's rectangle in its grid (app::PuzzleCell::area): where paper and
// the windows place cells. Today's square grids, over the game table, and a
// staircase of two centred rows, a grid no game has (support/staircase.h);
// the arrows over it are test_grid_moves.cpp's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <variant>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_drawing.h"
#include "support/every_game.h"
#include "support/scripted_random.h"
#include "support/staircase.h"

namespace {

using testing_support::GameCase;
using testing_support::staircase;

// An area lies on the grid's half units, and is read back as given.
TEST(Geometry, AnAreaLiesOnWholeOrHalfUnits) {
    const app::CellArea brick(1.5, 2, 1, 0.5);
    EXPECT_EQ(brick.x(), 1.5);
    EXPECT_EQ(brick.y(), 2);
    EXPECT_EQ(brick.right(), 2.5);
    EXPECT_EQ(brick.bottom(), 2.5);
    EXPECT_EQ(app::CellArea(2, 4, 1, 1), app::squareArea(5, 3));
    const struct {
        double x, y, width, height;
    } wrong[] = {{0.25, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, -1}, {64, 0, 1, 1}, {63, 0, 1, 1}, {0, -65, 1, 1}};
    for (const auto& w : wrong)
        EXPECT_THROW(app::CellArea(w.x, w.y, w.width, w.height), std::invalid_argument)
            << w.x << ", " << w.y << ", " << w.width << " × " << w.height;
}

std::vector<print::DrawnBox> boxesOf(const print::DrawnPage& page) {
    std::vector<print::DrawnBox> boxes;
    for (const print::Mark& m : page.marks)
        if (const auto* b = std::get_if<print::DrawnBox>(&m)) boxes.push_back(*b);
    return boxes;
}

// The lines drawn wholly inside a rectangle.
int linesIn(const print::DrawnPage& page, const print::Rect& r) {
    int n = 0;
    for (const print::Mark& m : page.marks)
        if (const auto* l = std::get_if<print::DrawnLine>(&m))
            n += r.contains(
                {std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::abs(l->x2 - l->x1), std::abs(l->y2 - l->y1)});
    return n;
}

// The bounding rectangle of boxes.
print::Rect around(const std::vector<print::DrawnBox>& boxes) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const print::DrawnBox& b : boxes) {
        left = std::min(left, b.rect.x), top = std::min(top, b.rect.y);
        right = std::max(right, b.rect.right()), bottom = std::max(bottom, b.rect.bottom());
    }
    return {left, top, right - left, bottom - top};
}

// One page of a sheet of one puzzle, in place of the one its request made.
print::DrawnPage drawnAlone(const app::Puzzle& puzzle, bool key) {
    print::SheetRequest request;
    request.game = puzzle.game;
    request.numbers = {app::gameInfo(puzzle.game).start.lowest};
    print::Sheet sheet = print::makeSheet(request);
    sheet.puzzles.resize(1);
    sheet.puzzles[0].puzzle = puzzle;
    return print::drawSheet(sheet, key ? print::Printed::Key : print::Printed::Puzzles, 0, 190, 277).at(0);
}

TEST(Geometry, PaperDrawsEachBrickAtItsAreaAndHatchesNothing) {
    const app::Puzzle p = staircase();
    const print::DrawnPage page = drawnAlone(p, true);
    const std::vector<print::DrawnBox> boxes = boxesOf(page);
    ASSERT_EQ(boxes.size(), p.cells.size()) << "one outline a brick, none round the grid";
    // Boxes in cell order: the top row half a brick in, a brick above.
    const double side = boxes[2].rect.width;
    for (std::size_t i = 0; i < p.cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(boxes[i].rect.width, side, 1e-9);
        EXPECT_NEAR(boxes[i].rect.height, side, 1e-9);
        EXPECT_NEAR(boxes[i].rect.x - boxes[2].rect.x, p.cells[i].area.x() * side, 1e-9);
        EXPECT_NEAR(boxes[i].rect.y - boxes[2].rect.y, (p.cells[i].area.y() - 1) * side, 1e-9);
    }
    EXPECT_EQ(linesIn(page, around(boxes)), 0) << "its blank places are not hatched";
    // Each brick's number written inside it.
    std::map<std::string, const print::DrawnText*> texts;
    for (const print::Mark& m : page.marks)
        if (const auto* t = std::get_if<print::DrawnText>(&m)) texts[t->text] = t;
    for (std::size_t i = 0; i < p.cells.size(); ++i) {
        ASSERT_TRUE(texts.count(p.cells[i].solution)) << p.cells[i].solution;
        const print::Rect& r = texts[p.cells[i].solution]->box;
        EXPECT_NEAR(r.x, boxes[i].rect.x, 1e-9);
        EXPECT_NEAR(r.y, boxes[i].rect.y, 1e-9);
    }
}

TEST(Geometry, PaperHatchesTheEmptyPlacesOnlyOfAGridWithHoles) {
    app::Puzzle p = app::puzzleOf(app::Game::Crossed, {"1", {}, 0});
    ASSERT_TRUE(p.holes) << "the crossed grids have black squares";
    const int places = p.rows * p.cols - static_cast<int>(p.cells.size());
    ASSERT_EQ(places, 4);
    const auto hatches = [](const app::Puzzle& puzzle) {
        const print::DrawnPage page = drawnAlone(puzzle, false);
        return linesIn(page, around(boxesOf(page)));
    };
    EXPECT_EQ(hatches(p), places * 7) << "seven strokes a hole";
    p.holes = false;
    EXPECT_EQ(hatches(p), 0);
}

// Over the game table.
class GeometryOfEveryGame : public ::testing::TestWithParam<GameCase> {
protected:
    app::Puzzle puzzle() const {
        testing_support::ScriptedRandom rng;
        return app::newPuzzle(GetParam().game, GetParam().number, rng);
    }
};

TEST_P(GeometryOfEveryGame, CellsLieInsideTheGridAndOverNoOther) {
    const app::Puzzle p = puzzle();
    for (const app::PuzzleCell& a : p.cells) {
        EXPECT_GE(a.area.x(), 0) << a.button;
        EXPECT_GE(a.area.y(), 0) << a.button;
        EXPECT_LE(a.area.right(), p.cols) << a.button;
        EXPECT_LE(a.area.bottom(), p.rows) << a.button;
        for (const app::PuzzleCell& b : p.cells) {
            if (b.button == a.button) continue;
            const bool apart = b.area.x() >= a.area.right() || b.area.right() <= a.area.x() ||
                               b.area.y() >= a.area.bottom() || b.area.bottom() <= a.area.y();
            EXPECT_TRUE(apart) << a.button << " and " << b.button;
        }
    }
}

// A grid of square cells, whole or with holes, places cell (row, col) where
// the rows and columns always put it.
TEST_P(GeometryOfEveryGame, ASquareGridPlacesEachCellAtItsRowAndColumn) {
    const app::Puzzle p = puzzle();
    const bool whole = static_cast<int>(p.cells.size()) == p.rows * p.cols;
    if (!whole && !p.holes) GTEST_SKIP() << "not a square grid";
    for (const app::PuzzleCell& c : p.cells) EXPECT_EQ(c.area, app::squareArea(c.row, c.col)) << "button " << c.button;
}

// Where b lies from a along one axis: before it, after it, or facing it.
enum class Side { Before, Facing, After };
Side sideOf(double a1, double a2, double b1, double b2, double overlap) {
    if (b2 <= a1 + overlap) return Side::Before;
    if (b1 >= a2 - overlap) return Side::After;
    return Side::Facing;
}

// The window (and the page, which draws the same layout) draws each cell
// where its area says, up to the pixel by which neighbours' frames lie over
// each other: every two cells lie the same way from each other on screen as
// in the grid.
TEST_P(GeometryOfEveryGame, TheWindowDrawsEveryCellWhereItsAreaSays) {
    const app::Puzzle p = puzzle();
    const layouts::GameLayout& layout = GetParam().info().layout();
    ASSERT_EQ(layout.cells.size(), p.cells.size());
    for (std::size_t i = 0; i < p.cells.size(); ++i) {
        const app::PuzzleCell& a = p.cells[i];
        const layouts::Cell& ra = layout.cells[i];
        ASSERT_EQ(ra.button, a.button);
        EXPECT_EQ(ra.row, a.row);
        EXPECT_EQ(ra.col, a.col);
        for (std::size_t j = 0; j < p.cells.size(); ++j) {
            if (i == j) continue;
            const app::CellArea& b = p.cells[j].area;
            const layouts::Rect& rb = layout.cells[j].rect;
            const auto& r = ra.rect;
            EXPECT_EQ(sideOf(r.left, r.left + r.width, rb.left, rb.left + rb.width, 1),
                      sideOf(a.area.x(), a.area.right(), b.x(), b.right(), 0))
                << "across, buttons " << a.button << " and " << p.cells[j].button;
            EXPECT_EQ(sideOf(r.top, r.top + r.height, rb.top, rb.top + rb.height, 1),
                      sideOf(a.area.y(), a.area.bottom(), b.y(), b.bottom(), 0))
                << "down, buttons " << a.button << " and " << p.cells[j].button;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GeometryOfEveryGame, ::testing::ValuesIn(testing_support::everyGameAtItsDefault()),
                         testing_support::caseName);

}  // namespace
