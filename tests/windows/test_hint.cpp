// "Indice" in every game window: the Info menu item and its shortcut,
// the message it shows and the cell it focuses, the full grid.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "app/logic/hint.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/every_game.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

using app::Game;

// Opens one game window for each parameter from the chooser, asks it for a hint and checks the
// recorded dialog and the cell that then holds the focus. Replies are scripted: a test queues the
// answer with dialogs.then before the action that opens the dialog, then reads dialogs.asked. The
// same checks run on the magic squares, the crossed grids and the multiplication grid, and a last
// test without parameters follows one known grid through two hints.
class HintWindow : public WindowTest, public ::testing::WithParamInterface<GameCase> {
protected:
    app::GameWindow* window() const { return app::gameWindow(GetParam().game); }

    void SetUp() override {
        WindowTest::SetUp();
        // The parameter counts variants from 1 and the scripted draw from 0, so variant 2 of
        // Magic4 queues the draw 1. A case without a variant leaves the random source as the base
        // fixture set it.
        if (GetParam().variante) random.draws = {static_cast<std::uint16_t>(GetParam().variante - 1)};
        dialogs.then(type(QString::fromStdString(GetParam().number)));
        click(app::intro->gameButton(GetParam().game));
        ASSERT_TRUE(window()->isVisible());
        // Forgets the number prompt answered above, so that a test can count the dialogs of the
        // hint alone.
        dialogs.asked.clear();
    }

    // Asks for a hint through the menu; the message it showed.
    Asked hint() {
        dialogs.then(press(ui::ModalResult::Ok));
        menu(window(), QStringLiteral("Indice1"));
        // ASSERT_FALSE returns without a value and cannot be used in a function that returns one,
        // hence the non-fatal check and the empty Asked below.
        EXPECT_FALSE(dialogs.asked.empty());
        return dialogs.asked.empty() ? Asked{} : dialogs.last();
    }

    ui::BitBtn* focusedCell() const {
        for (const auto& [button, c] : window()->cells())
            if (window()->focusWidget() == c) return c;
        return nullptr;
    }
};

TEST_P(HintWindow, InfoMenuHasIndiceWithCtrlI) {
    QAction* item = window()->Indice1;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), "Indice1");
    // Its caption, then its shortcut after a tab: drawn as the shortcut, and
    // in the item's accessible name, which a screen reader reads.
    EXPECT_EQ(item->text().section('\t', 0, 0), "&Indice");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window()->Info1);
    ASSERT_NE(menu, nullptr);
    QString spoken;
    // spoken stays empty when no child matches, so a missing item fails the comparison below.
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->text(QAccessible::Name).startsWith("Indice"))
            spoken = menu->child(i)->text(QAccessible::Name);
    EXPECT_EQ(spoken, "Indice\tCtrl+I");
    EXPECT_TRUE(window()->Info1->actions().contains(item));
    EXPECT_EQ(window()->findChild<QAction*>(QStringLiteral("Indice1")), item);
}

TEST_P(HintWindow, NamesTheLineOfAnEmptyCellAndFocusesIt) {
    const Asked shown = hint();
    EXPECT_EQ(shown.kind, Kind::MessageDlg);
    EXPECT_EQ(shown.type, ui::MsgType::Information);
    EXPECT_EQ(shown.buttons, ui::mbOK);
    ui::BitBtn* cell = focusedCell();
    ASSERT_NE(cell, nullptr) << shown.text.toStdString();
    EXPECT_TRUE(cell->caption().isEmpty());
    // The hint starts with what it is of, then " :": the cell's place as its
    // name begins with it ("Ligne 5, colonne 7", "Rangée 2, brique 1"), its
    // row ("Ligne 2", which the name begins with) or its column ("Colonne
    // 3", which the name says next).
    const QString of = shown.text.section(QStringLiteral(" :"), 0, 0);
    ASSERT_FALSE(of.isEmpty()) << shown.text.toStdString();
    const QString said = of.left(1).toLower() + of.mid(1) + ',';
    const QString name = cell->accessibleName();
    EXPECT_TRUE(name.startsWith(said) || name.contains(", " + said))
        << shown.text.toStdString() << " for " << name.toStdString();
    EXPECT_TRUE(shown.text.contains('?')) << shown.text.toStdString();
}

TEST_P(HintWindow, CtrlIAsksForAHint) {
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    dialogs.then(press(ui::ModalResult::Ok));
    QTest::keyClick(window(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.last().type, ui::MsgType::Information);
    EXPECT_NE(focusedCell(), nullptr);
}

TEST_P(HintWindow, AFullGridSuggestsTheCheck) {
    for (const auto& [button, c] : window()->cells()) {
        // Given cells and cells already filled have a caption and are skipped; a "1" in the others
        // is enough, as the grid has to be full, not right.
        if (!c->caption().isEmpty()) continue;
        dialogs.then(type(QStringLiteral("1")));
        click(c);
    }
    // Puts the focus on a known button first, so that finding it there afterwards shows that this
    // hint moves it to no cell.
    window()->verifButton->setFocus();
    const Asked shown = hint();
    EXPECT_EQ(shown.text, ui::text(app::kHintFull));
    EXPECT_EQ(window()->focusWidget(), window()->verifButton);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HintWindow,
                         ::testing::ValuesIn(everyGame({{Game::Magic3, "10", 1},
                                                        {Game::Magic4, "100", 2},
                                                        {Game::Magic5, "1000", 3},
                                                        {Game::Magic6, "250", 5},
                                                        {Game::Crossed, "1"},
                                                        {Game::Grid, "5"}})),
                         caseName);

// The window hands the hint what the player wrote: once row 1 of grid 1
// holds an answer, the next calculation is column 1.
TEST_F(WindowTest, HintCountsWhatThePlayerWrote) {
    dialogs.then(type(QStringLiteral("1")));
    click(chooserButton(5));
    app::GameWindow* w = gameWindowOf(5);
    dialogs.then(press(ui::ModalResult::Ok));
    menu(w, QStringLiteral("Indice1"));
    EXPECT_EQ(dialogs.last().text, "Ligne 1 : 200 ÷ ? = 50");
    EXPECT_EQ(dialogs.last().spoken, "Ligne 1, 200 divisé par combien égale 50");
    EXPECT_EQ(w->focusWidget(), w->cell(3));

    // 4 solves 200 ÷ ? = 50 and completes row 1. The next hint therefore moves on to column 1,
    // where 200 ÷ 5 leaves cell 17 to fill.
    dialogs.then(type(QStringLiteral("4")));
    click(w->cell(3));
    dialogs.then(press(ui::ModalResult::Ok));
    menu(w, QStringLiteral("Indice1"));
    EXPECT_EQ(dialogs.last().text, "Colonne 1 : 200 ÷ 5 = ?");
    EXPECT_EQ(w->focusWidget(), w->cell(17));
}

}  // namespace
