/*
 * Plays the crossed-calculation window as a player would and checks captions, colours, dialogs and
 * the windows left showing. Replies are queued in dialogs, and draws in random, before the click
 * or menu item that uses them, so those lines cannot change places. Some tests open a numbered
 * grid from the chooser; others ask for a level and rebuild the same grid from level and number to
 * compare it with the window. The window is a shared global, so tests that play several games
 * leave one before they open the next.
 */
#include <QFontMetrics>

#include <set>

#include "app/logic/hint.h"
#include "app/logic/shared.h"
#include "app/logic/speech.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/puzzle.h"
#include "crossed/window/calculs.h"
#include "support/fixture.h"
#include "support/hint_answer.h"

namespace {

using namespace testing_support;

class CrossedGame : public WindowTest {
protected:
    crossed::TCalculs* window() { return app::Calculs; }
    ui::BitBtn* cell(int n) { return window()->cell(n); }
    // ASSERT_TRUE needs a void function and returns from this helper alone: after a failure the
    // calling test runs on.
    void start(const QString& key) {
        dialogs.then(type(key));
        click(app::intro->BitBtn5);
        ASSERT_TRUE(window()->isVisible());
    }
    // Meant for a cell that takes an entry. A given cell opens no prompt, so the queued reply
    // would be left over for a later dialog.
    void enter(int n, const QString& text) {
        dialogs.then(type(text));
        click(cell(n));
    }
    // Through "Grille au hasard...", the grid's number drawn as 1 + drawn.
    void startAt(const QString& level, std::uint16_t drawn) {
        random.draws.push_back(drawn);
        dialogs.then(type(level));
        menu(app::intro, "Grilleauhasard1");
        ASSERT_TRUE(window()->isVisible());
    }
    // What the window must show: the generated grid of the level and number.
    void expectTheGrid(int level, std::uint32_t number) {
        // Rebuilt here from level and number, so the comparison depends on the generator giving
        // the same grid for the same pair.
        const crossed::Grid grid = crossed::generatedGrid(level, number);
        const auto views = crossed::cellViews(grid);
        for (int n = 1; n <= crossed::kCells; ++n) {
            // Cells count from 1 and views from 0: cell 1 is checked against views[0].
            EXPECT_EQ(cell(n)->caption().toStdString(), views[static_cast<std::size_t>(n - 1)].caption) << "cell " << n;
            EXPECT_EQ(cell(n)->fontColour(), views[static_cast<std::size_t>(n - 1)].colour) << "cell " << n;
        }
        EXPECT_EQ(window()->accessibleDescription().toStdString(),
                  "Calculs croisés, grille au hasard n° " + std::to_string(number) + ", niveau " +
                      std::to_string(level) +
                      ", trouvez les nombres et les opérations qui manquent aux calculs de chaque ligne et de "
                      "chaque colonne");
    }
};

TEST_F(CrossedGame, GrilleAuHasardAsksForTheLevelAsTheChooserAsksForAGrid) {
    random.draws.push_back(4820);
    // Both ends of the range 1 to 3 are tried: "0" and "4" are refused and the prompt comes back,
    // then "2" passes, which makes three prompts for one menu click.
    dialogs.then(type("0")).then(type("4")).then(type("2"));
    menu(app::intro, "Grilleauhasard1");
    const auto prompts = dialogs.of(Kind::InputQuery);
    ASSERT_EQ(prompts.size(), 3u);
    for (const auto& p : prompts) {
        EXPECT_EQ(p.caption, "Initialisation");
        EXPECT_EQ(p.text, "Donnez le niveau de la grille\r au hasard (de 1 à 3).");
        EXPECT_EQ(p.value, "1") << "the default";
    }
    // The second prompt carries the refusal of "0"; the notice belongs to the prompt that follows
    // the bad reply.
    EXPECT_EQ(prompts[1].notice, "Nombre hors limites : de 1 à 3");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{window()});
    expectTheGrid(2, 4821);
    EXPECT_EQ(window()->tickerPanel->accessibleName().toStdString(), app::tickerName(app::Game::Crossed, "1"))
        << "the ticker keeps the game's texts";
    // The screen reader's names: those of the grid of level 2 and number 4821.
    app::Board board;
    // The board must name the same level and seed as the grid given to puzzleOf, or the expected
    // names would describe another game.
    board.level = 2;
    board.seed = 4821;
    const app::Puzzle expected = crossed::puzzleOf(crossed::generatedGrid(2, 4821), board);
    // Nothing has been typed yet, so a given cell is named with its number or sign and a blank one
    // with an empty text.
    for (const app::PuzzleCell& c : expected.cells)
        EXPECT_EQ(cell(c.button)->accessibleName().toStdString(),
                  app::cellName(expected, c, c.given ? c.solution : std::string()))
            << "cell " << c.button;
    // Leaves the game so that the next request starts from the chooser, and the last check can
    // expect the chooser alone.
    menu(window(), "Quiter2");

    // A text that is no integer: the conversion fault, and no game.
    dialogs.then(type("deux")).then(press(ui::ModalResult::Ok));
    menu(app::intro, "Grilleauhasard1");
    EXPECT_EQ(dialogs.last().text, "'deux' n'est pas une valeur entière correcte");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

// "Indice" alone leads to the answer of each cell, found from its
// calculation;
// then Yes, and Nouveau, give new grids of the same level in the window.
TEST_F(CrossedGame, AGeneratedGridIsWonByTheHintAloneAtEveryLevel) {
    for (int level = 1; level <= crossed::kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Each level gets its own grid: level 2 draws 200 and so plays number 201.
        startAt(QString::number(level), static_cast<std::uint16_t>(100 * level));
        const std::uint32_t number = 100 * level + 1;
        expectTheGrid(level, number);
        // Ends at the break, when the hint says the grid is full. Each round fills one empty cell,
        // so reaching kCells rounds means the hints make no progress.
        for (int step = 0;; ++step) {
            ASSERT_LT(step, crossed::kCells) << "no end to the hints";
            // The hint the logic gives for what the window shows.
            const app::Hint expected =
                app::gameInfo(app::Game::Crossed).hint(window()->session().board(), window()->session().captions());
            dialogs.then(press(ui::ModalResult::Ok));
            menu(window(), "Indice1");
            const std::string hint = dialogs.last().text.toStdString();
            // The expected hint was computed before the menu click, from the board and captions as
            // they stood then.
            ASSERT_EQ(hint, expected.text);
            // Must come before answerOf: the full-grid message asks for no number or sign.
            if (hint == app::kHintFull) break;
            const std::optional<std::string> answer = testing_support::answerOf(expected);
            ASSERT_TRUE(answer) << hint;
            // Cells are numbered from 1, so 0 stands for a focus that is on no cell.
            const int focused = window()->buttonOf(window()->focusWidget());
            ASSERT_NE(focused, 0) << "the hint focuses its cell: " << hint;
            ASSERT_EQ(cell(focused)->caption(), "") << hint;
            enter(focused, QString::fromStdString(*answer));
        }
        // Yes generates the next grid during the click, so its draw has to be waiting: 7 gives
        // number 8.
        random.draws.push_back(7);
        dialogs.then(press(ui::ModalResult::Yes));
        click(window()->verifButton);
        // The last dialog is still the congratulation, because a generated game goes on without
        // the chooser's prompt that follows Yes in a numbered grid.
        EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
        EXPECT_EQ(shownWindows(), std::vector<QWidget*>{window()}) << "the window stays, with a new grid";
        expectTheGrid(level, 8);
        const int focused = window()->buttonOf(window()->focusWidget());
        EXPECT_TRUE(window()->session().takesEntry(focused)) << "the keyboard on a cell to fill";

        // Counted beforehand so that a dialog opened by Nouveau would show up as a difference.
        const std::size_t asked = dialogs.asked.size();
        random.draws.push_back(8);
        menu(window(), "Quiter1");
        EXPECT_EQ(dialogs.asked.size(), asked) << "Nouveau asks nothing";
        EXPECT_EQ(shownWindows(), std::vector<QWidget*>{window()});
        expectTheGrid(level, 9);
        menu(window(), "Quiter2");
    }
}

// At level 3 the numbers reach four digits: every cell is sized for them.
TEST_F(CrossedGame, FourDigitsFitEveryCellAtLevelThree) {
    startAt("3", 0);
    std::set<int> sizes;
    for (const auto& [button, c] : window()->cells()) {
        sizes.insert(c->font().pixelSize());
        const QString kept = c->caption();
        c->setCaption("1000");
        // The width limit alone would also pass if the caption had been shrunk to fit; the next
        // check compares it with the text's natural width in the cell's own font.
        EXPECT_LE(c->drawnCaptionWidth(), c->width() - 6) << "cell " << button;
        EXPECT_EQ(c->drawnCaptionWidth(), QFontMetrics(c->font()).horizontalAdvance("1000")) << "not shrunk";
        c->setCaption(kept);
    }
    // A set keeps distinct sizes, so one entry means that the cells share one font size.
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(CrossedGame, GridOneIsWonThroughThePrompts) {
    start("1");
    EXPECT_EQ(window()->windowTitle(), "Torvélin (Calculs croisés)");
    EXPECT_EQ(cell(1)->caption(), "200");
    EXPECT_EQ(cell(4)->caption(), "=");
    EXPECT_EQ(cell(3)->caption(), "");
    EXPECT_EQ(cell(1)->fontColour(), layouts::Colour::clMaroon);
    EXPECT_EQ(cell(3)->fontColour(), layouts::Colour::clNavy);

    // These complete the lines of grid 1: row 1 reads 200 / 4 = 50, so cell 3 takes 4, and column
    // 1 reads 200 / 5 = 40, so cell 17 takes 40.
    const std::vector<std::pair<int, QString>> answers{{3, "4"},   {8, "/"},   {11, "5"},
                                                       {13, "25"}, {17, "40"}, {21, "2"}};
    for (const auto& [n, text] : answers) enter(n, text);
    // InputBox picks out the cell prompts, one for each of the six answers; the chooser's own
    // prompt is an InputQuery.
    const auto prompts = dialogs.of(Kind::InputBox);
    ASSERT_EQ(prompts.size(), 6u);
    EXPECT_EQ(prompts[0].caption, "Torvelin");
    EXPECT_EQ(prompts[0].text,
              "Votre nombre ou votre opération SVP\rMultiplier s'écrit avec  *\rDiviser s'écrit avec  /");
    EXPECT_EQ(cell(8)->fontColour(), layouts::Colour::clNavy) << "typed answers keep the blank colour";

    // Two replies for one click: Yes to the congratulation, then a cancel for the chooser's prompt
    // that Yes opens. That prompt is the last dialog, so the congratulation is looked up by its
    // kind.
    dialogs.then(press(ui::ModalResult::Yes)).then(cancel());
    click(window()->verifButton);
    EXPECT_EQ(dialogs.of(Kind::MessageDlg).back().text, "Bravo !! . Une autre partie ?");
    EXPECT_EQ(dialogs.last().text, "Donnez le numéro de la grille\r à calculer (de 1 à 16).");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_F(CrossedGame, GivenCellsAndEqualsOpenNothingAndAnErrorChangesNothing) {
    start("1");
    // Opening the game has already recorded the chooser's prompt; without clearing it, the list
    // could not be empty below.
    dialogs.asked.clear();
    for (int n : {1, 2, 4, 12, 14, 15, 16, 18, 20}) click(cell(n));
    EXPECT_TRUE(dialogs.asked.empty());

    // The other blanks stay empty, so the check has more than this cell to refuse. What "04" shows
    // is that the text is kept as typed, leading zero included.
    enter(3, "04");
    dialogs.then(press(ui::ModalResult::Ok));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Il y a une erreur !.");
    EXPECT_EQ(cell(3)->caption(), "04");
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(CrossedGame, EveryTextTheChooserReadsAsANumberOpensItsGrid) {
    for (const QString& key : {QString("01"), QString(" 1"), QString("+1"), QString("$1")}) {
        // Grid 7 takes an entry in cell 1, where grid 1 has a given 200, so a leftover "83" would
        // be seen at once.
        start("7");
        enter(1, "83");
        menu(window(), "Quiter2");
        start(key);
        EXPECT_EQ(cell(1)->caption(), "200") << key.toStdString() << " opens grid 1, not the grid before";
        EXPECT_EQ(cell(2)->caption(), "/");
        EXPECT_EQ(cell(3)->caption(), "") << "nothing of the previous player stays";
        // Winning with grid 1's answers shows that the check, and not just the captions, has moved
        // on from grid 7.
        for (const auto& [n, text] :
             std::vector<std::pair<int, QString>>{{3, "4"}, {8, "/"}, {11, "5"}, {13, "25"}, {17, "40"}, {21, "2"}})
            enter(n, text);
        dialogs.then(press(ui::ModalResult::No));
        click(window()->verifButton);
        EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?") << key.toStdString();
    }
}

TEST_F(CrossedGame, ANumberOfNoGridEmptiesEveryCell) {
    start("7");
    enter(1, "83");
    menu(window(), "Quiter2");
    // The chooser lets no such number through; the window still shows
    // nothing of the grid before.
    window()->session().deal("17");
    // Shown directly because 17 lies just past the chooser's range of 1 to 16.
    window()->Show();
    // Drops the prompt that "83" went through, which would otherwise count among the InputBox
    // prompts below.
    dialogs.asked.clear();
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(cell(n)->caption(), "") << "cell " << n;
    for (int n = 1; n <= 21; ++n) click(cell(n));
    EXPECT_EQ(dialogs.of(Kind::InputBox).size(), 0u);
    // With no cell to fill, the check still replies, and an empty grid does not count as won.
    dialogs.then(press(ui::ModalResult::Ok));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Il y a une erreur !.");
}

TEST_F(CrossedGame, GridFourteenTakesTimesOneAsWellAsDividedByOne) {
    // Cell 10 has two right answers, since 63 * 1 and 63 / 1 both give the 63 typed in cell 13.
    for (const QString& op : {QString("*"), QString("/")}) {
        start("14");
        for (const auto& [n, text] :
             std::vector<std::pair<int, QString>>{{3, "7"}, {5, "88"}, {10, op}, {13, "63"}, {17, "32"}, {21, "25"}})
            enter(n, text);
        dialogs.then(press(ui::ModalResult::No));
        click(window()->verifButton);
        EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?") << op.toStdString();
    }
}

TEST_F(CrossedGame, TheGridShowsItsBlackHolesAndGreyFrame) {
    start("3");
    auto* frame = find<ui::Panel>(window(), "Panel1");
    auto* holes = find<ui::Panel>(window(), "Panel2");
    ASSERT_TRUE(frame && holes);
    EXPECT_EQ(frame->colour(), ui::qcolor(layouts::Colour::clGray));
    EXPECT_EQ(holes->colour(), ui::qcolor(layouts::Colour::clBlack));
    EXPECT_EQ(window()->cells().size(), 21u);
    // Cells share an edge: pitch 80, size 81, at the design resolution.
    const double s = window()->scale();
    // Cell 2 starts at 80 while a cell is 81 wide, hence the shared pixel. Expected values go
    // through ui::scaled because the window may not run at the design size.
    EXPECT_EQ(cell(2)->x(), ui::scaled(80, s));
    EXPECT_EQ(cell(1)->width(), ui::scaled(81, s));
}

}  // namespace
