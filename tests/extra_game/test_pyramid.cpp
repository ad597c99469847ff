// « Pyramide » in the windows and on paper, reached through its table entry
// alone: its chooser button, its window won through its buttons found by
// name, and its sheet read back from the PDF file.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/logic/frame.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_drawing.h"
#include "print/window/sheet_pages.h"
#include "support/fixture.h"
#include "support/pdf_text.h"
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace {

using namespace testing_support;

class Pyramid : public WindowTest {};

TEST_F(Pyramid, HasTheChoosersSeventhButtonInsideItsFrame) {
    // The chooser has to be shown first: a Qt widget counts as visible only when its parents are.
    app::intro->Show();
    ui::BitBtn* b = button(app::intro, QStringLiteral("BitBtn7"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->caption(), QStringLiteral("Pyramide"));
    EXPECT_TRUE(b->isVisible());
    // The button's corner is mapped to the chooser's coordinates, so the test holds even if the
    // button sits inside a panel.
    EXPECT_TRUE(app::intro->rect().contains(QRect(b->mapTo(app::intro, QPoint(0, 0)), b->size())))
        << "the chooser grows to hold it";
    // The button found by name and the one found by the game's place must be the same widget.
    EXPECT_EQ(b, app::intro->gameButton(pyramid::kGame));
}

// The bricks as the window shows them, by their names BitBtn1 to BitBtn10.
std::array<std::optional<int>, pyramid::kBricks + 1> shown(QWidget* window) {
    std::array<std::optional<int>, pyramid::kBricks + 1> n{};
    for (int b = 1; b <= pyramid::kBricks; ++b) {
        bool number = false;
        const int v = window->findChild<ui::BitBtn*>(QStringLiteral("BitBtn%1").arg(b))->caption().toInt(&number);
        // An empty caption does not convert, so that brick stays without a value instead of
        // becoming 0.
        if (number) n[static_cast<std::size_t>(b)] = v;
    }
    return n;
}

// Worked out as a pupil does it: any addition of the pyramid with two of its
// three bricks known gives the third, until every brick is known.
void solve(std::array<std::optional<int>, pyramid::kBricks + 1>& n) {
    // Ends after a pass that fills nothing; whatever is then still empty cannot be reached from
    // the given bricks.
    for (bool found = true; found;) {
        found = false;
        for (int r = 1; r < pyramid::kRows; ++r)
            for (int p = 1; p <= r; ++p) {
                // References into n, so a brick found here serves the very next addition.
                auto& top = n[static_cast<std::size_t>(pyramid::brick(r, p))];
                auto& left = n[static_cast<std::size_t>(pyramid::brick(r + 1, p))];
                auto& right = n[static_cast<std::size_t>(pyramid::brick(r + 1, p + 1))];
                // Acts only when exactly two of the three are known: a top of 100 over a left of
                // 61 gives 39 on the right. With three known, or fewer than two, nothing changes
                // and found stays as it was, which lets the loop end.
                if (!top && left && right)
                    top = *left + *right;
                else if (top && !left && right)
                    left = *top - *right;
                else if (top && left && !right)
                    right = *top - *left;
                else
                    continue;
                found = true;
            }
    }
}

TEST_F(Pyramid, IsWonThroughItsButtons) {
    app::intro->Show();
    // The answer is lined up before the click that brings the question, as for each brick below.
    dialogs.then(type(QStringLiteral("100")));
    click(button(app::intro, QStringLiteral("BitBtn7")));
    QWidget* w = app::gameWindow(pyramid::kGame);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectName(), QStringLiteral("Pyramide"));
    // Each brick of the window over the middle of the two it rests on.
    for (int r = 1; r < pyramid::kRows; ++r)
        for (int q = 1; q <= r; ++q) {
            const auto at = [&](int b) { return button(w, QStringLiteral("BitBtn%1").arg(b))->geometry(); };
            const QRect top = at(pyramid::brick(r, q));
            const QRect left = at(pyramid::brick(r + 1, q));
            const QRect right = at(pyramid::brick(r + 1, q + 1));
            // Both sides are doubled to avoid a division, and one pixel is allowed because
            // QRect::center() rounds to whole pixels.
            EXPECT_LE(std::abs(2 * top.center().x() - left.center().x() - right.center().x()), 1) << r << ", " << q;
            // QRect::bottom() is the last pixel row inside the rectangle, so bricks that just
            // touch give top() - 1; borders may overlap by up to two rows.
            EXPECT_LT(top.bottom(), left.top() + 2) << "a row above the next";
        }
    auto n = shown(w);
    EXPECT_EQ(n[1], 100) << "the top is the number asked for";
    // Index 0 belongs to no brick and is skipped; the four expected are the top and the three that
    // deal draws.
    const auto given = std::count_if(n.begin() + 1, n.end(), [](const auto& v) { return v.has_value(); });
    EXPECT_EQ(given, 4);
    solve(n);
    for (int b = 1; b <= pyramid::kBricks; ++b) {
        ASSERT_TRUE(n[static_cast<std::size_t>(b)]) << "brick " << b << " is not found from the given ones";
        ui::BitBtn* brick = button(w, QStringLiteral("BitBtn%1").arg(b));
        // After solve every brick has a value in n, so the caption tells the given bricks, left
        // alone, from those to fill in.
        if (!brick->caption().isEmpty()) continue;
        dialogs.then(type(QString::number(*n[static_cast<std::size_t>(b)])));
        click(brick);
    }
    dialogs.then(press(ui::ModalResult::No));
    click(button(w, QStringLiteral("BitBtn101")));
    ASSERT_FALSE(dialogs.asked.empty());
    // The success message appears only if the numbers typed, found from the four given ones alone,
    // are those of the deal.
    EXPECT_EQ(dialogs.last().text.toStdString(), app::kBravo);
}

// The bricks' outlines of each puzzle of a page, in cell order.
std::vector<std::vector<print::DrawnBox>> bricksOf(const print::DrawnPage& page) {
    std::vector<std::vector<print::DrawnBox>> puzzles;
    for (const print::Mark& m : page.marks)
        if (const auto* b = std::get_if<print::DrawnBox>(&m)) {
            // A new group starts once the last one holds ten boxes, so 20 boxes make two puzzles.
            // This relies on the page drawing its boxes puzzle by puzzle, with none for anything
            // else; a group left short is kept and fails the size check in the test.
            if (puzzles.empty() || puzzles.back().size() == static_cast<std::size_t>(pyramid::kBricks))
                puzzles.emplace_back();
            puzzles.back().push_back(*b);
        }
    return puzzles;
}

TEST_F(Pyramid, ItsSheetHasEachBrickAtItsPlaceAndNoHatching) {
    const print::Sheet sheet = print::makeSheet({pyramid::kGame, {100}, 4, 4242});
    ASSERT_EQ(sheet.puzzles.size(), 4u);

    // Each brick outlined where its area says, the rows centred; no stroke
    // within a pyramid, whose empty places are blank paper.
    for (const print::DrawnPage& page : print::drawSheet(sheet, print::Printed::Puzzles, 0, 190, 277))
        for (const auto& boxes : bricksOf(page)) {
            ASSERT_EQ(boxes.size(), static_cast<std::size_t>(pyramid::kBricks));
            // The first puzzle's cells serve for all the puzzles, since a brick's area depends on
            // its row and place, not on its number.
            const app::Puzzle& p = sheet.puzzles[0].puzzle;
            // Brick 7, at the bottom left, has area x 0 and y 3. Its width is the unit for all the
            // distances, and its corner the point they are measured from.
            const print::DrawnBox& corner = boxes[static_cast<std::size_t>(pyramid::brick(pyramid::kRows, 1) - 1)];
            const double side = corner.rect.width;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_NEAR(boxes[i].rect.x - corner.rect.x, p.cells[i].area.x() * side, 1e-6) << i;
                // Three rows are taken off because the corner brick itself lies at y 3: the top
                // brick, at y 0, must be three sides above it and one and a half to its right.
                EXPECT_NEAR(boxes[i].rect.y - corner.rect.y, (p.cells[i].area.y() - (pyramid::kRows - 1)) * side, 1e-6)
                    << i;
            }
            for (int r = 1; r < pyramid::kRows; ++r)
                for (int q = 1; q <= r; ++q) {
                    const auto centre = [&](int b) {
                        const print::Rect& rect = boxes[static_cast<std::size_t>(b - 1)].rect;
                        return rect.x + rect.width / 2;
                    };
                    EXPECT_NEAR(centre(pyramid::brick(r, q)),
                                (centre(pyramid::brick(r + 1, q)) + centre(pyramid::brick(r + 1, q + 1))) / 2, 1e-6)
                        << "brick " << pyramid::brick(r, q) << " centred over the two it rests on";
                }
            // The square around the whole pyramid, four sides each way, from the left of the
            // bottom row and the upper edge of the top brick. It takes in the blank corners beside
            // the upper rows, where a stroke would be just as wrong.
            const print::Rect grid{corner.rect.x, boxes[0].rect.y, pyramid::kRows * side, pyramid::kRows * side};
            for (const print::Mark& m : page.marks) {
                if (const auto* l = std::get_if<print::DrawnLine>(&m)) {
                    // A line may run in either direction, so its ends are put in order before it
                    // becomes a rectangle.
                    EXPECT_FALSE(grid.contains({std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::abs(l->x2 - l->x1),
                                                std::abs(l->y2 - l->y1)}))
                        << "a stroke in the pyramid at " << l->x1 << ", " << l->y1;
                }
            }
        }

    // Read back from the file: the given bricks' numbers in their cells, the
    // others empty, every number of the key in its brick, nothing astray.
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("pyramide.pdf")).toStdString();
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(print::sheetPdf(sheet, print::Printed::PuzzlesAndKey, QPageSize(QPageSize::A4)));
    // Closing writes out what QFile still buffers, which the reader needs to find a complete file.
    out.close();
    const SheetText cells = cellsOf(sheet, readPdfWords(file), true);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(cells.stray.empty()) << cells.stray.front();
    // Stops here on a different count, as the loop below indexes both lists with the same i.
    ASSERT_EQ(cells.puzzles.size(), sheet.puzzles.size());
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
        const app::Puzzle& p = sheet.puzzles[i].puzzle;
        for (std::size_t c = 0; c < p.cells.size(); ++c)
            EXPECT_EQ(cells.puzzles[i][c], p.cells[c].given ? p.cells[c].solution : "") << i << ", " << c;
        // The key is judged by the game's own solves, reached through the table, so each of its
        // ten numbers must match the deal.
        EXPECT_TRUE(app::solves(p, cells.key[i])) << i;
    }
}

}  // namespace
