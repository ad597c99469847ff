// What the player sees: captions that fit their cells, the layouts' colours
// and geometry at the window's scale.
#include <QAccessible>
#include <QFontMetrics>

#include <algorithm>
#include <climits>

#include "about/window/copyright.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "layout/windows.h"
#include "support/every_game.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// Checks the look of the real widgets by measuring them: the width a caption is drawn at, client
// sizes, single pixels of a bevel and accessible names. A window is reached by its chooser button
// number, and a cell or panel is then taken from it. The two size tests show the windows directly,
// without the chooser, so they set the shared nombre and variante first and compare with the
// design size scaled from the layout's dpi.
class Look : public WindowTest {};

struct Widest {
    int chooserButton;
    int cell;
    QString caption;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Widest; without it a failing case would be printed as raw bytes.
void PrintTo(const Widest& w, std::ostream* os) {
    *os << "game " << w.chooserButton << " \"" << w.caption.toStdString() << '"';
}

class CaptionsFit : public WindowTest, public ::testing::WithParamInterface<Widest> {};

// The caption is set straight on the cell, so no game has to be played to reach the widest number.
// In a cell 60 pixels wide the drawn caption must take from 21 to 54 pixels: the upper bound keeps
// it inside the cell, the lower one catches a font shrunk too far.
TEST_P(CaptionsFit, TheWidestNumberOfEachGameFitsItsCell) {
    const Widest& w = GetParam();
    ui::BitBtn* cell = gameWindowOf(w.chooserButton)->cell(w.cell);
    cell->setCaption(w.caption);
    EXPECT_LE(cell->drawnCaptionWidth(), cell->width() - 6) << w.caption.toStdString();
    EXPECT_GT(cell->drawnCaptionWidth(), cell->width() / 3) << "shrunk no more than needed";
}

INSTANTIATE_TEST_SUITE_P(Games, CaptionsFit,
                         ::testing::Values(Widest{1, 5, "998"}, Widest{2, 6, "997"}, Widest{3, 13, "996"},
                                           Widest{4, 15, "995"}, Widest{5, 1, "169"}, Widest{5, 21, "198"},
                                           Widest{6, 100, "8100"}, Widest{6, 2, "90"}));

// The room of a caption inside a button's frames, as BitBtn draws it.
int captionRoom(int buttonWidth) { return buttonWidth - 2 * (layouts::kCaptionFrame + layouts::kCaptionGap); }

// The room of a layout's cell at a scale.
int captionRoom(const layouts::Cell& cell, double scale) {
    return captionRoom(ui::scaledRect(cell.rect.left, cell.rect.top, cell.rect.width, cell.rect.height, scale).width());
}

// The size at which Qt finds a number of so many digits, each the font's
// widest, fits a cell at a scale: the largest up to the cell's font height.
int measuredFit(const layouts::Cell& cell, int digits, double scale) {
    QFont font = ui::font(cell.font, scale);
    const QString widest = ui::widestNumber(font, digits);
    const int room = captionRoom(cell, scale);
    int size = font.pixelSize();
    for (; size > ui::BitBtn::kMinCaptionPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(widest) <= room) break;
    }
    return size;
}

// The logic sizes every window's numbers from the faces' tables; the
// desktop draws them at that size, which is the one Qt's own measure of the
// drawn faces gives, at the window's scale and at others: the desktop's
// pixels are what they were when it measured.
TEST(NumberSizes, TheLogicsSizeIsTheLargestAtWhichQtDrawsTheWidestNumberInEveryCell) {
    for (const app::GameInfo& g : app::games()) {
        const layouts::GameLayout& layout = g.layout();
        for (const double scale : {ui::scaleFor(layout.form.designDpi), 0.8, 1.0, 1.25, 1.5, 2.0, 2.5})
            for (int digits = 1; digits <= 5; ++digits) {
                int measured = INT_MAX;
                for (const layouts::Cell& cell : layout.cells)
                    measured = std::min(measured, measuredFit(cell, digits, scale));
                const int size = layouts::numberPixels(layout, digits, scale);
                EXPECT_EQ(size, measured) << g.cliName << ", " << digits << " digits at scale " << scale;
                // High contrast draws given cells bold: they fit as well.
                for (const layouts::Cell& cell : layout.cells) {
                    QFont bold = ui::font(cell.font, scale);
                    bold.setPixelSize(size);
                    bold.setBold(true);
                    if (size > ui::BitBtn::kMinCaptionPixels) {
                        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(ui::widestNumber(bold, digits)),
                                  captionRoom(cell, scale))
                            << g.cliName << " cell " << cell.button << ", " << digits << " digits at scale " << scale;
                    }
                }
            }
    }
}

// Each game at its widest number: every caption a cell may show, the number
// it is dealt or solved with and the widest of the game's digits, fits
// inside the cell's frames at the one size the window draws its numbers in,
// drawn as it is and bold (high contrast's given cells), never made smaller.
class WidestNumbers : public WindowTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WidestNumbers, EveryCaptionFitsInsideItsCellAtTheWindowsSize) {
    const GameCase& c = GetParam();
    app::GameWindow* window = gameWindowOf(c.info().chooserButton);
    dialogs.then(type(QString::fromStdString(c.number)));
    if (c.atLevel)
        menu(app::intro, ui::text(c.info().levels->item));
    else
        click(app::intro->gameButton(c.game));
    ASSERT_TRUE(window->isVisible());
    const std::optional<app::Puzzle>& puzzle = window->session().puzzle();
    ASSERT_TRUE(puzzle);
    const int digits = c.info().widestNumber(window->session().board());
    for (const auto& [button, cell] : window->cells()) {
        std::vector<QString> captions{cell->caption(), ui::widestNumber(cell->font(), digits)};
        for (const app::PuzzleCell& p : puzzle->cells)
            if (p.button == button) captions.push_back(QString::fromStdString(p.solution));
        for (const bool bold : {false, true}) {
            QFont font = cell->font();
            font.setBold(font.bold() || bold);
            for (const QString& caption : captions)
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(caption), captionRoom(cell->contentsRect().width()))
                    << "cell " << button << " \"" << caption.toStdString() << "\" at " << font.pixelSize() << " px"
                    << (bold ? ", bold" : "");
        }
    }
    menu(window, QStringLiteral("Quiter2"));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WidestNumbers, ::testing::ValuesIn(everyGameAtItsWidest()), caseName);

TEST_F(Look, ALongEntryIsDrawnSmallerButNeverBelowAReadableSize) {
    ui::BitBtn* cell = gameWindowOf(6)->cell(55);
    cell->setCaption(QString(40, '8'));
    EXPECT_LT(cell->captionFont(cell->width()).pixelSize(), cell->font().pixelSize());
    // No text fits in one pixel, so here the lower limit alone decides the size.
    EXPECT_GE(cell->captionFont(1).pixelSize(), ui::BitBtn::kMinCaptionPixels);
    EXPECT_EQ(cell->caption(), QString(40, '8')) << "the caption itself is never cut";
}

TEST_F(Look, WindowsHaveTheirClientSizesAtTheirScale) {
    struct Expected {
        QWidget* window;
        int width, height, dpi;
    };
    // The game windows' sizes are written out here rather than read from the layouts, so a changed
    // layout shows up as a failure. Each entry must be a ui::Form, because the loop casts it to
    // one without a check.
    const std::vector<Expected> windows{
        {app::intro, app::chooserLayout().form.clientWidth, app::chooserLayout().form.clientHeight, 96},
        {gameWindowOf(1), 464, 514, 120},
        {gameWindowOf(2), 441, 505, 120},
        {gameWindowOf(3), 465, 529, 120},
        {gameWindowOf(4), 464, 534, 120},
        {gameWindowOf(5), 449, 513, 120},
        {gameWindowOf(6), 448, 499, 120},
        {app::copyright, 296, 252, 96},
    };
    app::nombre = "10";
    app::variante = 1;
    for (const Expected& e : windows) {
        auto* form = static_cast<ui::Form*>(e.window);
        form->Show();
        const double s = ui::scaleFor(e.dpi);
        EXPECT_EQ(form->client()->size(), QSize(ui::scaled(e.width, s), ui::scaled(e.height, s)))
            << form->objectName().toStdString();
        // Qt lets a window be resized between its minimum and maximum size, so equal ones fix it.
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size: " << form->objectName().toStdString();
        // The chooser stays open, since closing it ends the program.
        if (form != app::intro) form->Close();
    }
}

// Goes through the table of games, so a new game is covered without adding a row here. The
// expected size comes from the layout itself; the written-out sizes are in the test above.
TEST_F(Look, EveryGameWindowHasItsLayoutsClientAtItsScale) {
    for (const app::GameInfo& g : app::games()) {
        app::nombre = std::string(g.start.defaultText);
        app::variante = 1;
        app::GameWindow* w = app::gameWindow(g.game);
        w->Show();
        const layouts::FormSpec& f = g.layout().form;
        const double s = ui::scaleFor(f.designDpi);
        EXPECT_EQ(w->client()->size(), QSize(ui::scaled(f.clientWidth, s), ui::scaled(f.clientHeight, s))) << g.cliName;
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size: " << g.cliName;
        w->Close();
    }
}

TEST_F(Look, ABevelsLightEdgesStopShortOfTheCornersItsDarkEdgesReach) {
    // A scale of 1.0 keeps the bevel width of 2 at two pixels, which the coordinates below rely
    // on.
    ui::Panel panel(nullptr, QStringLiteral("bevelled"), 1.0);
    panel.resize(12, 8);
    panel.setPanelStyle({ui::Bevel::Raised, ui::Bevel::None, 2, 0});
    const QImage raised = panel.grab().toImage();
    const QRgb light = ui::buttonHighlight().rgb(), dark = ui::buttonShadow().rgb(), face = ui::buttonFace().rgb();
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    // Outer ring from (0, 0) to (11, 7), inner ring from (1, 1) to (10, 6).
    const std::vector<Pixel> expected{
        {0, 0, light}, {10, 0, light}, {11, 0, dark}, {0, 6, light}, {0, 7, dark},
        {11, 7, dark}, {5, 7, dark},   {1, 1, light}, {9, 1, light}, {10, 1, dark},
        {1, 5, light}, {1, 6, dark},   {10, 6, dark}, {2, 2, face},  {9, 5, face},
    };
    // On the outer ring the light top edge runs from x = 0 to 10 and leaves x = 11 to the dark
    // right edge; the light left edge likewise ends at y = 6. The inner ring repeats this one
    // pixel further in, and (2, 2) and (9, 5) are the first and last pixels of the plain face.
    for (const Pixel& p : expected)
        EXPECT_EQ(raised.pixel(p.x, p.y), p.colour) << "raised, pixel " << p.x << ", " << p.y;

    panel.setPanelStyle({ui::Bevel::Lowered, ui::Bevel::None, 2, 0});
    const QImage lowered = panel.grab().toImage();
    for (const Pixel& p : expected) {
        // Lowering swaps the two edge colours and leaves the face alone: (0, 0) turns dark and
        // (11, 0) turns light.
        const QRgb swapped = p.colour == light ? dark : p.colour == dark ? light : p.colour;
        EXPECT_EQ(lowered.pixel(p.x, p.y), swapped) << "lowered, pixel " << p.x << ", " << p.y;
    }
}

TEST_F(Look, TheMultiplicationVerificationPanelReachesAboveTheClientArea) {
    auto* panel = find<ui::Panel>(gameWindowOf(6), "Panel4");
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->y(), 0);
    // A child's y counts from its parent's top, so the negative y means above the client area only
    // if the client is the parent.
    EXPECT_EQ(panel->parentWidget(), static_cast<ui::Form*>(gameWindowOf(6))->client());
}

TEST_F(Look, AccessibleNamesAreTheCaptionsAndCellsSayWhereTheyAre) {
    // Cells say their place and what they hold, "&" as typed; other buttons
    // are named by their captions.
    app::GameWindow* w = gameWindowOf(6);
    ui::BitBtn* cell = w->cell(23);  // row 3, column 3
    cell->setCaption("a&b");
    // The caption was set directly and not through a prompt, so the window refreshes the cell
    // before its name is read.
    w->refreshCell(cell);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->text(QAccessible::Name).startsWith("ligne 3, colonne 3"))
        << a->text(QAccessible::Name).toStdString();
    // The ampersand must survive in the name, although Qt buttons commonly read it as a shortcut
    // mark.
    EXPECT_TRUE(a->text(QAccessible::Name).endsWith(", a&b, pas un nombre"))
        << a->text(QAccessible::Name).toStdString();
    EXPECT_EQ(a->role(), QAccessible::Button);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(app::intro->BitBtn3);
    EXPECT_EQ(b->text(QAccessible::Name), "Carré magique 25 cases");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->verifButton)->text(QAccessible::Name), "Vérification");
}

}  // namespace
