// One game at a time: every way of asking for a start while a game window is
// on screen does nothing — the hidden chooser's buttons (a click, Enter, the
// accessibility interface's press), a second start from inside an open
// prompt, and the replays of "Nouveau" and of Yes after a win from a game
// that is not the one on screen. One prompt or message at a time: a press
// that reaches a window under an open one does nothing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <map>

#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "crossed/window/calculs.h"
#include "multiplication/window/grille_chiffree.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

enum class Path { Click, Enter, Accessibility };

struct SecondStart {
    Path path;
    int running;  // chooser button of the game on screen
    int asked;    // chooser button pressed under it
};

class OneGame : public WindowTest {
protected:
    app::GameWindow* start(int button, const QString& n) {
        dialogs.then(type(n));
        click(chooserButton(button));
        app::GameWindow* game = gameWindowOf(button);
        EXPECT_EQ(shownWindows(), std::vector<QWidget*>{game});
        return game;
    }
    // A multiplication grid of 1s (every border value is 1), every cell filled.
    app::GameWindow* filledGrid() {
        app::GameWindow* grid = start(6, "1");
        for (const auto& [number, cell] : grid->cells())
            if (cell->caption().isEmpty()) {
                dialogs.then(type("1"));
                click(cell);
            }
        return grid;
    }
};

class OneGameHiddenChooser : public OneGame, public ::testing::WithParamInterface<SecondStart> {};

TEST_P(OneGameHiddenChooser, PressingAButtonOfTheHiddenChooserStartsNothing) {
    const SecondStart& s = GetParam();
    app::GameWindow* game = start(s.running, ui::text(app::gameOfButton(s.running).start.defaultText));
    const std::string nombre = app::nombre;
    for (int i = 0; i < 40; ++i) game->Timer1->fire();
    ASSERT_EQ(app::compteur, 40);
    ui::BitBtn* hidden = chooserButton(s.asked);
    ASSERT_FALSE(hidden->isVisible());
    const std::size_t asked = dialogs.asked.size();

    switch (s.path) {
    case Path::Click: hidden->click(); break;
    case Path::Enter:
        hidden->setFocus();
        QTest::keyClick(hidden, Qt::Key_Return);
        break;
    case Path::Accessibility: {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(hidden);
        ASSERT_NE(a11y, nullptr);
        ASSERT_NE(a11y->actionInterface(), nullptr);
        // The press is an animated click: it ends with the button's clicked.
        const QSignalSpy clicked(hidden, &QAbstractButton::clicked);
        a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 10000)) << "the press never ended";
        break;
    }
    }

    EXPECT_EQ(dialogs.asked.size(), asked) << "no prompt for a second game";
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{game});
    EXPECT_TRUE(game->Timer1->running());
    EXPECT_GE(app::compteur, 40) << "a start would have reset the running game's ticker";
    EXPECT_EQ(app::nombre, nombre);
}

INSTANTIATE_TEST_SUITE_P(Paths, OneGameHiddenChooser,
                         ::testing::Values(SecondStart{Path::Click, 5, 1}, SecondStart{Path::Click, 1, 1},
                                           SecondStart{Path::Enter, 6, 3}, SecondStart{Path::Accessibility, 5, 1},
                                           SecondStart{Path::Accessibility, 2, 6}));

// Every game on screen, the next game's button pressed under it.
std::vector<SecondStart> underEveryGame() {
    std::vector<SecondStart> all;
    const int count = static_cast<int>(app::games().size());
    for (const app::GameInfo& g : app::games())
        all.push_back({Path::Click, g.chooserButton, g.chooserButton % count + 1});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, OneGameHiddenChooser, ::testing::ValuesIn(underEveryGame()));

TEST_F(OneGame, AStartFromInsideAnOpenPromptAsksNothingAndTheFirstPromptStartsItsGame) {
    // While the chooser asks for a magic square's number, its crossed-grid
    // button is pressed (the prompt is modal, the accessibility interface is
    // not): no second prompt, and the square's answer starts the square.
    Answer outer = type("10");
    outer.whileOpen = [] { app::intro->BitBtn5->click(); };
    dialogs.then(outer);
    click(app::intro->BitBtn1);
    EXPECT_EQ(dialogs.asked.size(), 1u) << "one prompt at a time";
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{gameWindowOf(1)});
    EXPECT_EQ(app::nombre, "10") << "the shared state is the running game's";
}

// Under a cell's prompt, every other control of the game window that a press
// reaches does nothing: no second prompt, no message, no closed window.
TEST_F(OneGame, UnderACellsPromptTheWindowsControlsDoNothing) {
    app::GameWindow* grid = filledGrid();  // "Vérification" would win it
    dialogs.asked.clear();
    int product = 0;
    for (const auto& [number, cell] : grid->cells())
        if (!product && app::takesEntry(app::puzzleOf(app::Game::Grid, app::currentBoard()), number)) product = number;
    ui::BitBtn* first = grid->cell(product);
    const QString caption = first->caption();
    std::map<int, QString> captions;
    for (const auto& [number, cell] : grid->cells()) captions[number] = cell->caption();
    Answer a = type(caption);
    a.whileOpen = [grid, first] {
        for (const auto& [number, cell] : grid->cells())
            if (cell != first) {
                cell->click();
                QTest::keyClick(cell, Qt::Key_Return);
                QTest::keyClick(cell, Qt::Key_7);
            }
        grid->verifButton->click();
        for (const char* item : {"Quiter1", "Quiter2", "Indice1", "Regle1"}) grid->findChild<QAction*>(item)->trigger();
        for (const app::GameInfo& g : app::games()) chooserButton(g.chooserButton)->click();
        app::intro->Imprimerdesfiches1->trigger();
    };
    dialogs.then(a);
    click(first);
    ASSERT_EQ(dialogs.asked.size(), 1u) << dialogs.last().text.toStdString();
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{grid});
    EXPECT_EQ(first->caption(), caption);
    for (const auto& [number, cell] : grid->cells())
        EXPECT_EQ(cell->caption(), captions.at(number)) << "cell " << number;
    auto* sheets = app::intro->findChild<QDialog*>("Fiches");
    EXPECT_TRUE(!sheets || !sheets->isVisible()) << "no worksheet dialog under the prompt";
    // Once it has closed, the controls act again.
    dialogs.then(press(ui::ModalResult::No));
    click(grid->verifButton);
    EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
}

TEST_F(OneGame, TheHiddenChoosersWorksheetItemOpensNothingOverAGame) {
    start(3, "1000");
    app::intro->Imprimerdesfiches1->trigger();
    auto* sheets = app::intro->findChild<QDialog*>("Fiches");
    EXPECT_TRUE(!sheets || !sheets->isVisible());
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{gameWindowOf(3)});
}

// The dialogs themselves: an ask under an open one is refused — a prompt as
// if cancelled, a message unshown — and an error report waits for it.
TEST_F(OneGame, ADialogAskedUnderAnOpenOneIsRefusedAndAnErrorWaits) {
    bool queried = true;
    QString boxed;
    ui::ModalResult answered = ui::ModalResult::Ok, answeredSaid = ui::ModalResult::Ok;
    Answer outer = press(ui::ModalResult::Ok);
    outer.whileOpen = [&] {
        QString value = "5";
        queried = ui::dialogs().inputQuery("Initialisation", "Nombre ?", value);
        boxed = ui::dialogs().inputBox("Torvélin", "Votre nombre SVP", "vide");
        answered = ui::dialogs().messageDlg("Deux ?", ui::MsgType::Information, ui::mbOK);
        answeredSaid = ui::dialogs().messageDlg("2 ÷ ?", ui::MsgType::Information, ui::mbOK, "2 divisé par combien");
        ui::dialogs().showMessage("Trois ?");
        ui::dialogs().showError("Panne");
        EXPECT_TRUE(ui::dialogOpen());
    };
    dialogs.then(outer).then(press(ui::ModalResult::Ok));
    ui::dialogs().messageDlg("Un", ui::MsgType::Information, ui::mbOK);
    EXPECT_FALSE(queried);
    EXPECT_EQ(boxed, "vide");
    EXPECT_EQ(answered, ui::ModalResult::None);
    EXPECT_EQ(answeredSaid, ui::ModalResult::None);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].kind, Kind::Error);
    EXPECT_EQ(dialogs.asked[1].text, "Panne") << "shown once the first has closed";
    EXPECT_FALSE(ui::dialogOpen());
}

TEST_F(OneGame, NouveauOfAGameNotOnScreenNeitherShowsTheChooserNorStartsAGame) {
    app::GameWindow* first = start(1, "10");
    first->Close();
    app::GameWindow* running = start(6, "5");
    const std::size_t asked = dialogs.asked.size();
    menu(first, "Quiter1");  // "Nouveau", reached on the hidden window
    EXPECT_EQ(dialogs.asked.size(), asked);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{running});
    EXPECT_TRUE(running->Timer1->running());
    // Its "Quitter" does not bring the chooser back either.
    menu(first, "Quiter2");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{running});
}

TEST_F(OneGame, YesAfterAWinInAGameNotOnScreenStartsNothing) {
    // A grid filled in, left, then checked through its hidden check button
    // while the crossed grid runs.
    app::GameWindow* won = filledGrid();
    won->Close();
    app::GameWindow* running = start(5, "2");
    dialogs.then(press(ui::ModalResult::Yes));
    won->verifButton->click();
    ASSERT_EQ(dialogs.last().kind, Kind::MessageDlg) << "the hidden grid was not won: the path is not exercised";
    EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{running}) << "no replay prompt, no chooser";
    EXPECT_TRUE(running->Timer1->running());
}

TEST_F(OneGame, YesAfterAWinStillReplaysTheSameGame) {
    // The guard does not stop the ordinary replay: the won game is closed
    // before the chooser's button is pressed again.
    app::GameWindow* won = filledGrid();
    dialogs.then(press(ui::ModalResult::Yes)).then(type("2"));
    click(won->verifButton);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{won});
    EXPECT_EQ(app::nombre, "2");
}

}  // namespace
