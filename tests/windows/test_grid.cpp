// The multiplication grid played through the chooser, and the frame that
// every game window shares.
#include <QApplication>
#include <QTest>

#include "about/window/copyright.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "multiplication/window/grille_chiffree.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// Row 1 and column 1 hold the numbers to multiply, and rows and columns 2 to 10 take the answers.
// Helpers read the borders back from the window, so most games need no fixed draws.
class GridGame : public WindowTest {
protected:
    multiplication::TGrille_chiffree* grid() { return app::Grille_chiffree; }
    // Rows and columns count from 1 and cells run along the rows: (2, 2) is cell 12 and (10, 10)
    // is cell 100.
    ui::BitBtn* cellAt(int r, int c) { return grid()->cell(10 * (r - 1) + c); }

    void start(const QString& n) {
        dialogs.then(type(n));
        click(app::intro->BitBtn6);
        ASSERT_TRUE(grid()->isVisible());
    }
    // The product the window's border captions ask for, as a player reads it.
    QString product(int r, int c) {
        // Valid for rows and columns 2 to 10: a 6 above and a 7 at the left give "42". The
        // corner's "X" is no number, and toInt turns it into 0.
        return QString::number(cellAt(1, c)->caption().toInt() * cellAt(r, 1)->caption().toInt());
    }
    // Types an answer into a cell through its prompt.
    void enter(int r, int c, const QString& text) {
        dialogs.then(type(text));
        click(cellAt(r, c));
    }
    void fillAll() {
        // Nine rows of nine cells, hence 81 prompts, each with its reply queued just before its
        // click.
        for (int r = 2; r <= 10; ++r)
            for (int c = 2; c <= 10; ++c) enter(r, c, product(r, c));
    }
};

TEST_F(GridGame, AWholeGameWonThenReplayedWithYes) {
    start("7");
    EXPECT_EQ(app::intro->isVisible(), false);
    EXPECT_EQ(cellAt(1, 1)->caption(), "X");
    // The number given to the chooser is the upper limit of the borders: 7 allows 1 to 7.
    for (int i = 2; i <= 10; ++i) {
        const int top = cellAt(1, i)->caption().toInt();
        const int left = cellAt(i, 1)->caption().toInt();
        EXPECT_TRUE(top >= 1 && top <= 7) << top;
        EXPECT_TRUE(left >= 1 && left <= 7) << left;
    }
    fillAll();
    for (const Asked& a : dialogs.of(Kind::InputBox)) {
        EXPECT_EQ(a.caption, "Torvélin");
        EXPECT_EQ(a.text, "Votre nombre SVP");
        EXPECT_EQ(a.value, "");
    }

    // Yes closes the game and opens the chooser's prompt within the same click, so the cancel has
    // to be queued as well.
    dialogs.then(press(ui::ModalResult::Yes)).then(cancel());
    click(grid()->verifButton);
    const auto bravo = dialogs.of(Kind::MessageDlg);
    ASSERT_EQ(bravo.size(), 1u);
    EXPECT_EQ(bravo[0].text, "Bravo !! . Une autre partie ?");
    EXPECT_EQ(bravo[0].caption, "Avertissement");
    EXPECT_EQ(bravo[0].buttons, ui::mbYes | ui::mbNo);
    // Yes: the chooser's prompt for the same game opens.
    EXPECT_EQ(dialogs.last().kind, Kind::InputQuery);
    EXPECT_EQ(dialogs.last().text, "Donnez un numéro \r à calculer (de 1 à 90).");
    // The prompt offers 10 although the game just played was 7: the earlier choice is not carried
    // over.
    EXPECT_EQ(dialogs.last().value, "10");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_F(GridGame, NoAfterBravoReturnsToTheChooser) {
    // With 1 as the limit every border is 1, and so is every product.
    start("1");
    fillAll();
    dialogs.then(press(ui::ModalResult::No));
    click(grid()->verifButton);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
    EXPECT_FALSE(grid()->Timer1->running());
}

TEST_F(GridGame, AWrongCellFailsAndCorrectingItSucceeds) {
    start("90");
    fillAll();
    const QString right = product(6, 7);
    // The same value in another spelling, such as "042" for 42. The other cells are right, so this
    // one alone makes the check fail: answers are compared as text.
    enter(6, 7, "0" + right);
    dialogs.then(press(ui::ModalResult::Ok));
    click(grid()->verifButton);
    EXPECT_EQ(dialogs.last().kind, Kind::Message);
    EXPECT_EQ(dialogs.last().text, "Les résultats ne sont pas corrects !.");
    EXPECT_EQ(dialogs.last().caption, "Torvélin");
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(cellAt(6, 7)->caption(), "0" + right) << "a failed check changes nothing";

    // A filled cell can be opened again, and the new text replaces the old one.
    enter(6, 7, right);
    dialogs.then(press(ui::ModalResult::No));
    click(grid()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
}

TEST_F(GridGame, CancelEmptiesACellAndTheCornerAndBordersTakeNoEntry) {
    start("5");
    enter(2, 2, "12");
    EXPECT_EQ(cellAt(2, 2)->caption(), "12");
    // Cancel does not keep the old answer: the "12" is erased.
    dialogs.then(cancel());
    click(cellAt(2, 2));
    EXPECT_EQ(cellAt(2, 2)->caption(), "");

    const std::size_t before = dialogs.asked.size();
    // Samples the corner and both borders, including their far ends; the number of dialogs must
    // not move.
    for (ui::BitBtn* b : {cellAt(1, 1), cellAt(1, 5), cellAt(1, 10), cellAt(4, 1), cellAt(10, 1)}) click(b);
    EXPECT_EQ(dialogs.asked.size(), before);
    EXPECT_EQ(cellAt(1, 1)->caption(), "X");
}

TEST_F(GridGame, ANewShowEmptiesTheProductsAndDrawsNewBorders) {
    start("90");
    enter(3, 3, "42");
    QStringList firstBorders;
    for (int i = 2; i <= 10; ++i) firstBorders << cellAt(1, i)->caption() << cellAt(i, 1)->caption();
    // Nouveau goes back through the chooser's prompt, so the new limit is queued before the menu
    // click.
    dialogs.then(type("90"));
    menu(grid(), "Quiter1");  // "Nouveau"
    ASSERT_TRUE(grid()->isVisible());
    EXPECT_EQ(cellAt(3, 3)->caption(), "");
    QStringList secondBorders;
    for (int i = 2; i <= 10; ++i) secondBorders << cellAt(1, i)->caption() << cellAt(i, 1)->caption();
    // The lists hold 18 captions in the same order. One border may well come out the same twice;
    // the check fails only if all of them do.
    EXPECT_NE(firstBorders, secondBorders);
}

TEST_F(GridGame, NouveauThenCancelLeavesOnlyTheChooser) {
    start("10");
    // The old game is already closed when the prompt appears, so cancelling does not bring it
    // back.
    dialogs.then(cancel());
    menu(grid(), "Quiter1");
    EXPECT_EQ(dialogs.last().text, "Donnez un numéro \r à calculer (de 1 à 90).");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_F(GridGame, QuitterAndTheCloseBoxStopAndEmptyTheTicker) {
    start("10");
    // Ticks are fired by hand rather than waited for. Each one reveals one more character: two
    // spaces and "Mul" make five.
    for (int i = 0; i < 5; ++i) grid()->Timer1->fire();
    EXPECT_EQ(grid()->tickerPanel->caption(), "  Mul");
    EXPECT_EQ(app::compteur, 5);
    menu(grid(), "Quiter2");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
    EXPECT_FALSE(grid()->Timer1->running());
    EXPECT_EQ(grid()->tickerPanel->caption(), "");
    EXPECT_EQ(app::compteur, 0);

    // A second game must start the timer again after the first one stopped it.
    start("10");
    EXPECT_TRUE(grid()->Timer1->running());
    EXPECT_EQ(grid()->Timer1->interval(), 200);
    // Closes the window without the menu item, yet must stop the timer just the same.
    grid()->close();  // the close box
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
    EXPECT_FALSE(grid()->Timer1->running());
}

TEST_F(GridGame, TheTickerKeepsCrawlingWhileAPromptIsOpen) {
    start("10");
    Answer slow = type("3");
    // The callback runs while the prompt is up. qWaitFor keeps events flowing, so the real timer
    // can fire; two ticks at 200 ms take about 0.4 s, well under the 10 s limit.
    slow.whileOpen = [] {
        const int opened = app::compteur;
        EXPECT_TRUE(QTest::qWaitFor([&] { return app::compteur >= opened + 2; }, 10000))
            << "timer ticks arrive while the prompt is open";
    };
    dialogs.then(slow);
    click(cellAt(2, 2));
    // One character for each tick counted, including those that came during the prompt.
    EXPECT_EQ(grid()->tickerPanel->caption().size(), app::compteur);
}

TEST_F(GridGame, RestoringFromMinimisedKeepsTheGame) {
    start("90");
    enter(2, 2, "1");
    const QString border = cellAt(1, 2)->caption();
    // Coming back from minimised must not count as a new show, which would empty the products and
    // draw new borders.
    grid()->showMinimized();
    grid()->showNormal();
    EXPECT_EQ(cellAt(2, 2)->caption(), "1");
    EXPECT_EQ(cellAt(1, 2)->caption(), border);
    EXPECT_FALSE(app::intro->isVisible());
}

TEST_F(GridGame, AFaultInAHandlerIsReportedAndTheProgramGoesOn) {
    // Borders beyond what the chooser allows make the check's product
    // overflow: 200 at the top of column 2 and at the left of row 2.
    random.draws = {199, 0, 0, 0, 0, 0, 0, 0, 0, 199};
    start("10");
    // Draws have 1 added, so 199 becomes 200 and 0 becomes 1. The first nine fill the top border
    // and the tenth starts the left one, at cases[10]. Their product, 40000, is past 32767, the
    // top of a signed 16-bit integer, while the largest allowed, 90 * 90 = 8100, fits.
    ASSERT_EQ(app::cases[1], 200);
    ASSERT_EQ(app::cases[10], 200);
    dialogs.then(press(ui::ModalResult::Ok));
    click(grid()->verifButton);
    ASSERT_EQ(dialogs.of(Kind::Error).size(), 1u);
    EXPECT_EQ(dialogs.last().text, "Débordement d'entier");
    EXPECT_EQ(dialogs.last().caption, "Torvélin");
    EXPECT_TRUE(grid()->isVisible());
    // The window must still obey its menu after the fault, not merely stay visible.
    menu(grid(), "Quiter2");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_F(GridGame, AboutFromAGameStaysOpenWhenTheGameCloses) {
    start("10");
    menu(grid(), "APROPOSDE1");
    EXPECT_TRUE(app::copyright->isVisible());
    EXPECT_TRUE(grid()->isVisible()) << "not modal: the game stays";
    menu(grid(), "Quiter2");
    EXPECT_TRUE(app::copyright->isVisible());
    // The about window is still open here, so shownWindows leaves it out of its list.
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

}  // namespace
