// The one size at which a game window draws every number of its grid,
// computed by the logic from the layout and the faces' tables, for the
// desktop and the browser alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/logic/games.h"
#include "app/logic/session.h"
#include "layout/faces.h"
#include "layout/windows.h"
#include "support/every_game.h"

namespace {

using testing_support::GameCase;

// Whether a text drawn in a cell's font at a size fits its room at a scale,
// as the desktop measures it: in whole pixels.
bool fits(const layouts::Cell& cell, const std::string& text, int pixels, double scale, bool strong = false) {
    return std::lround(layouts::textWidth(cell.font, text, pixels, strong)) <= layouts::captionRoom(cell.rect, scale);
}

const layouts::Cell& cellOf(const layouts::GameLayout& layout, int button) {
    return *std::find_if(layout.cells.begin(), layout.cells.end(),
                         [&](const layouts::Cell& c) { return c.button == button; });
}

TEST(NumberSizes, FourDigitsOfTheMultiplicationGridAreDrawnSmallerThanItsFont) {
    // At 90 its products run to 8100: "2736" at the layout's 22 px is cut in
    // its 41 px cell, the caption's room being 31 px inside the frames.
    app::Session session(app::Game::Grid);
    session.deal("90");
    const app::GameInfo& grid = session.info();
    const int size = grid.numberPixels(session.board(), 1.0);
    const layouts::Cell& product = cellOf(grid.layout(), 55);
    EXPECT_FALSE(fits(product, "2736", product.font.height, 1.0));
    EXPECT_TRUE(fits(product, "2736", size, 1.0));
    // Every cell is sized for four of its face's widest digit; one pixel
    // more, and one of them would not fit.
    bool oneWouldNotFit = false;
    for (const layouts::Cell& cell : grid.layout().cells) {
        const std::string widest(4, layouts::widestDigit(cell.font));
        EXPECT_TRUE(fits(cell, widest, size, 1.0)) << "cell " << cell.button;
        oneWouldNotFit = oneWouldNotFit || !fits(cell, widest, size + 1, 1.0);
    }
    EXPECT_TRUE(oneWouldNotFit) << "no smaller than needed";
    session.deal("9");
    EXPECT_EQ(grid.numberPixels(session.board(), 1.0), 22) << "two digits fit at the layout's size";
}

TEST(NumberSizes, MoreDigitsAreNeverDrawnLargerAndTooManyStayReadable) {
    for (const app::GameInfo& g : app::games())
        for (const double scale : {0.8, 1.0, 1.5}) {
            int previous = INT_MAX;
            for (int digits = 1; digits <= 6; ++digits) {
                const int size = layouts::numberPixels(g.layout(), digits, scale);
                EXPECT_LE(size, previous) << g.cliName << ", " << digits << " digits";
                previous = size;
            }
            EXPECT_EQ(layouts::numberPixels(g.layout(), 40, scale), layouts::kMinCaptionPixels) << g.cliName;
        }
}

// Each game at its widest number, as the browser draws it (scale 1, the
// design size) and the desktop at a screen of 96 dpi: every number a cell
// shows or is solved with fits its room at the window's size, regular and
// bold (high contrast's given cells).
class WidestNumbers : public ::testing::TestWithParam<GameCase> {};

TEST_P(WidestNumbers, EveryCellsNumberFitsItsCellAtTheWindowsSize) {
    const GameCase& c = GetParam();
    app::Session session(c.game);
    app::DealOptions options;
    if (c.atLevel) options.choices.level = std::stoi(c.number);
    session.deal(c.atLevel ? std::string() : c.number, options);
    const std::optional<app::Puzzle>& puzzle = session.puzzle();
    ASSERT_TRUE(puzzle);
    const layouts::GameLayout& layout = c.info().layout();
    for (const double scale : {1.0, 96.0 / layout.form.designDpi}) {
        const int size = c.info().numberPixels(session.board(), scale);
        for (const app::PuzzleCell& p : puzzle->cells)
            for (const std::string& text : {p.solution, session.caption(p.button)})
                for (const bool strong : {false, true})
                    EXPECT_TRUE(fits(cellOf(layout, p.button), text, size, scale, strong))
                        << "cell " << p.button << " \"" << text << "\" at " << size << " px, scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WidestNumbers, ::testing::ValuesIn(testing_support::everyGameAtItsWidest()),
                         testing_support::caseName);

}  // namespace
