/*
 * Plays the chooser window through scripted dialogs: a test queues its answers with dialogs.then,
 * clicks a button or menu item, then reads back what was asked and which windows are shown. The
 * queue has to be filled before the click, since the prompts take their answers while the click is
 * being handled. The other results are read from the state the games share in app, such as nombre
 * and variante, and from the scripted random source. Two parameterised suites, one for refused
 * numbers and one for accepted ones, run on hand-written cases and again on cases computed from
 * the app::games() table.
 */
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

#include "about/window/copyright.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "magic/window/carre_magique.h"
#include "support/every_game.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

class Chooser : public WindowTest {};

// A number that the button's prompt must refuse, with the default text that the next prompt has to
// show again.
struct Refused {
    int button;
    QString typed;
    QString defaultText;
};

class ChooserOutOfRange : public WindowTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(ChooserOutOfRange, AsksAgainWithTheDefaultText) {
    const Refused& r = GetParam();
    // Two refusals and a cancel make exactly three prompts. The second and third show that the
    // value goes back to the default text instead of keeping the refused one, and the cancel is
    // what ends the asking.
    dialogs.then(type(r.typed)).then(type(r.typed)).then(cancel());
    click(chooserButton(r.button));

    const auto prompts = dialogs.of(Kind::InputQuery);
    ASSERT_EQ(prompts.size(), 3u);
    for (const Asked& a : prompts) {
        EXPECT_EQ(a.caption, "Initialisation");
        EXPECT_EQ(a.value, r.defaultText) << "each prompt starts from the default text";
    }
    EXPECT_TRUE(dialogs.of(Kind::Error).empty()) << "nothing tells the player why";
    // After the cancel, nombre holds the default text; nothing of the refused entry stays in it.
    EXPECT_EQ(app::nombre, r.defaultText.toStdString());
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

// The cases sit on the edges: 9 and 1001 lie just outside 10 to 1000, 0 and 17 just outside 1 to
// 16, 0 and 91 just outside 1 to 90. "$3E9" is hexadecimal, 3*256 + 14*16 + 9 = 1001, so the range
// is applied to the value and not to the form of the text.
INSTANTIATE_TEST_SUITE_P(Bounds, ChooserOutOfRange,
                         ::testing::Values(Refused{1, "9", "10"}, Refused{2, "1001", "10"}, Refused{3, "-10", "10"},
                                           Refused{4, "$3E9", "10"}, Refused{5, "0", "1"}, Refused{5, "17", "1"},
                                           Refused{6, "0", "10"}, Refused{6, "91", "10"}));

// Just below and just above every game's range.
std::vector<Refused> outOfEveryRange() {
    // Two cases per game: a range of 1 to 16 gives 0 and 17. GoogleTest calls this while it
    // registers the tests, before a fixture is set up, so it may read the table but must not touch
    // a window.
    std::vector<Refused> all;
    for (const app::GameInfo& g : app::games())
        for (const std::int32_t v : {g.start.lowest - 1, g.start.highest + 1})
            all.push_back({g.chooserButton, QString::number(v), ui::text(g.start.defaultText)});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ChooserOutOfRange, ::testing::ValuesIn(outOfEveryRange()));

TEST_F(Chooser, PromptsWithEachButtonsTexts) {
    for (const app::GameInfo& g : app::games()) {
        // The cancel keeps the chooser shown, so the next game's button can be clicked in the next
        // round.
        dialogs.then(cancel());
        click(app::intro->gameButton(g.game));
        EXPECT_EQ(dialogs.last().text, ui::text(g.start.prompt)) << g.cliName;
        EXPECT_EQ(dialogs.last().value, ui::text(g.start.defaultText)) << g.cliName;
    }
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});

    // The loop above compares the prompts with the table, so a wrong text in the table would pass
    // it. These literals pin the table itself for the six numbered buttons.
    const QString magic = "Donnez un nombre à calculer\rde 10 à 1000.";
    const std::vector<std::pair<QString, QString>> expected{
        {magic, "10"},
        {magic, "10"},
        {magic, "10"},
        {magic, "10"},
        {"Donnez le numéro de la grille\r à calculer (de 1 à 16).", "1"},
        {"Donnez un numéro \r à calculer (de 1 à 90).", "10"},
    };
    for (int n = 1; n <= 6; ++n) {
        const app::GameStart& start = app::gameOfButton(n).start;
        // Buttons count from 1 and the vector from 0, so button 5 is compared with expected[4].
        EXPECT_EQ(ui::text(start.prompt), expected[static_cast<std::size_t>(n - 1)].first) << "button " << n;
        EXPECT_EQ(ui::text(start.defaultText), expected[static_cast<std::size_t>(n - 1)].second) << "button " << n;
    }
}

TEST_F(Chooser, ATextThatIsNoIntegerIsReportedAndStartsNothing) {
    // Two answers are needed: the text for the prompt, then OK for the error box that the failed
    // conversion opens.
    dialogs.then(type("abc")).then(press(ui::ModalResult::Ok));
    click(app::intro->BitBtn1);

    const auto errors = dialogs.of(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "'abc' n'est pas une valeur entière correcte");
    EXPECT_EQ(errors[0].caption, "Torvélin");
    // nombre takes the typed text even though it cannot be converted, so it may hold something
    // that is no number while no game is running.
    EXPECT_EQ(app::nombre, "abc");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});

    // The chooser stays usable: the next game starts normally.
    dialogs.then(type("10"));
    click(app::intro->BitBtn1);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::Carre_magique1});
}

TEST_F(Chooser, CancelChangesNothingButTheDefaultText) {
    // Set to a known value first, so that a draw or a reset on the cancelled path would show.
    app::variante = 3;
    dialogs.then(cancel());
    click(app::intro->BitBtn2);
    EXPECT_EQ(app::nombre, "10");
    EXPECT_EQ(app::variante, 3);
    EXPECT_FALSE(app::reponse);
    // No seeding either: the random source is left alone until a number has been accepted.
    EXPECT_EQ(random.seedings, 0);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

// An accepted entry, and whether starting that button's game draws a new variante.
struct Start {
    int button;
    QString typed;
    bool drawsVariante;
};

class ChooserStart : public WindowTest, public ::testing::WithParamInterface<Start> {};

TEST_P(ChooserStart, ShowsTheGameWithTheSharedStateSet) {
    const Start& s = GetParam();
    // Leftovers of an earlier game: compteur must come back as 0, while variante must stay 2 for
    // the games that do not draw it.
    app::variante = 2;
    app::compteur = 77;
    random.draws = {3};  // variante 4 for a magic square
    dialogs.then(type(s.typed));
    click(chooserButton(s.button));

    app::GameWindow* game = gameWindowOf(s.button);
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{game});
    // The text is stored unconverted: "  12" keeps its blanks and "$C" its hexadecimal form, so
    // whoever reads nombre has to convert it again.
    EXPECT_EQ(app::nombre, s.typed.toStdString()) << "kept as typed";
    EXPECT_TRUE(app::reponse);
    EXPECT_EQ(app::compteur, 0);
    if (s.drawsVariante) {
        EXPECT_EQ(app::variante, 4);
        ASSERT_FALSE(random.bounds.empty());
        // The scripted draw 3 becomes variante 4, so a bound of 5 gives variantes 1 to 5. Being
        // first matters: an earlier draw would take the scripted 3.
        EXPECT_EQ(random.bounds.front(), 5) << "variante is drawn first, out of five";
        EXPECT_GE(random.seedings, 1);
    } else {
        EXPECT_EQ(app::variante, 2);
    }
}

// Each accepted way of writing a number appears: leading blanks, a plus sign, hexadecimal ("$C" is
// 12) and a leading zero. The typed numbers include both ends of the range for button 5's 16 and
// button 6's 1.
INSTANTIATE_TEST_SUITE_P(Buttons, ChooserStart,
                         ::testing::Values(Start{1, "10", true}, Start{2, "  12", true}, Start{3, "+1000", true},
                                           Start{4, "$C", true}, Start{5, "16", false}, Start{6, "012", false},
                                           Start{6, "1", false}));

// Every game at its lowest and its highest number.
std::vector<Start> everyStart() {
    std::vector<Start> all;
    for (const app::GameInfo& g : app::games())
        for (const std::int32_t v : {g.start.lowest, g.start.highest})
            all.push_back({g.chooserButton, QString::number(v), g.start.drawsVariante});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ChooserStart, ::testing::ValuesIn(everyStart()));

// Whoever starts a game seeds the program's random source: the chooser
// before the variant, the window before its border; no game's own draws
// seed it again, so each game draws one sequence.
TEST_F(Chooser, EveryGameDrawsOnlyAfterItsStartSeededTheRandomSourceOnce) {
    for (const app::GameInfo& g : app::games()) {
        // Both resets belong to each round: the checks below look at the first call and at the
        // number of seedings, which must tell of this game alone.
        random.forget();
        random.seedings = 0;
        dialogs.then(type(ui::text(g.start.defaultText)));
        click(app::intro->gameButton(g.game));
        app::GameWindow* w = app::gameWindow(g.game);
        ASSERT_TRUE(w->isVisible()) << g.cliName;
        // A game that used no randomness has recorded no call, and front() on an empty list would
        // be undefined.
        if (!random.calls.empty()) {
            EXPECT_EQ(random.calls.front(), ScriptedRandom::kSeeding) << g.cliName << ": a draw before any seeding";
            EXPECT_EQ(random.seedings, 1) << g.cliName;
        }
        w->Close();
    }
}

TEST_F(Chooser, RuleMessagesAreInformationWithOk) {
    const std::vector<std::pair<QString, QString>> rules{
        {"Carrmagique1",
         "Inscrivez les chiffres manquants,\rsachant que la somme des chiffres\rde haut en bas et de gauche à\r"
         "droite est toujours le nombre\rdonné initialement"},
        {"Calculscroiss1", "Complètez les grilles\ren y inscrivant les\ropérations et chiffres\rmanquants."},
        {"Grillechiffe1",
         "Multipliez chaque chiffre du premier rang (horizontalement) \rpar ceux de la premiére colonne "
         "(verticalement).Inscrivez chaque \rrésultat dans la case correspondante de la grille."},
    };
    for (const auto& [item, text] : rules) {
        // The OK is queued before the menu item is chosen, because the message is answered while
        // the menu call runs.
        dialogs.then(press(ui::ModalResult::Ok));
        menu(app::intro, item);
        EXPECT_EQ(dialogs.last().kind, Kind::MessageDlg);
        EXPECT_EQ(dialogs.last().text, text);
        EXPECT_EQ(dialogs.last().caption, "Information");
        EXPECT_EQ(dialogs.last().buttons, ui::mbOK);
    }
}

TEST_F(Chooser, KeyboardStartsOnTheFiveByFiveAndEnterPressesTheFocusedButton) {
    {
        app::Tintro fresh;  // as the program creates it
        fresh.Show();
        QApplication::setActiveWindow(&fresh);
        EXPECT_EQ(fresh.focusWidget(), fresh.BitBtn3);
        fresh.hide();
    }
    app::intro->Show();
    QApplication::setActiveWindow(app::intro);
    // Tab order: 25, 16, 36, 9 cases, then the crossed calculations and the grid.
    const std::vector<ui::BitBtn*> order{app::intro->BitBtn3, app::intro->BitBtn2, app::intro->BitBtn4,
                                         app::intro->BitBtn1, app::intro->BitBtn5, app::intro->BitBtn6};
    // Compares neighbours only, five pairs for six buttons. Writing i + 1 < size() avoids size() -
    // 1, which would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]);

    app::intro->BitBtn4->setFocus();
    dialogs.then(cancel());
    QTest::keyClick(app::intro->BitBtn4, Qt::Key_Return);
    // One entry in asked shows that the key pressed the button once, not twice.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.last().text, "Donnez un nombre à calculer\rde 10 à 1000.");
}

// Every game's button, wherever the table puts it, lies whole in the
// chooser's client and covers no other; the window is sized to hold them.
TEST_F(Chooser, EveryGamesButtonLiesWithinTheClientOverNoOther) {
    app::intro->Show();
    const QRect client = app::intro->client()->rect();
    // Collects the places already seen, so each button is compared with the ones before it and
    // each pair is checked once.
    std::vector<QRect> places;
    for (const app::GameInfo& g : app::games()) {
        ui::BitBtn* b = app::intro->gameButton(g.game);
        // mapTo gives the position in the client's coordinates even if the button sits in a panel
        // inside it; x() and y() would be relative to the button's own parent.
        const QRect r(b->mapTo(app::intro->client(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(client.contains(r)) << g.cliName;
        EXPECT_TRUE(b->isVisible()) << g.cliName;
        // Rows overlap by the one pixel of their edges, as they always have.
        for (const QRect& other : places) {
            const QRect both = other & r;
            // The smaller side of the common rectangle is the depth of the overlap. Buttons that
            // are apart give an empty rectangle and pass, and two sharing an edge give 1. Rounding
            // the scale up allows 2 pixels at a scale of 1.25.
            EXPECT_LE(std::min(both.width(), both.height()), std::ceil(app::intro->scale())) << g.cliName;
        }
        places.push_back(r);
    }
}

TEST_F(Chooser, TheTabOrderFollowsTheTableAndEndsOnTheLastButton) {
    app::intro->Show();
    // One slot per game, filled by tab order counted from 1. The orders must run from 1 to the
    // number of games without a repeat: at() throws on one beyond the end, and a repeat would
    // leave a null slot.
    std::vector<ui::BitBtn*> byTab(app::games().size());
    for (const app::GameInfo& g : app::games())
        byTab.at(static_cast<std::size_t>(g.chooser.tabOrder - 1)) = app::intro->gameButton(g.game);
    for (std::size_t i = 0; i + 1 < byTab.size(); ++i) EXPECT_EQ(byTab[i]->nextInFocusChain(), byTab[i + 1]);
}

TEST_F(Chooser, ButtonsShowTheirPicturesAndCaptions) {
    std::set<QString> pictures;
    for (const app::GameInfo& g : app::games()) {
        ui::BitBtn* b = app::intro->gameButton(g.game);
        EXPECT_FALSE(b->glyph().isNull());
        pictures.insert(b->glyph().resource());
        // Where an accessible name is set it must equal the caption; otherwise the button's own
        // text must.
        EXPECT_EQ(b->accessibleName().isEmpty() ? b->text() : b->accessibleName(), b->caption());
        EXPECT_EQ(b->caption(), ui::text(g.caption()));
    }
    // The set drops duplicates, so equal sizes mean that no two games share a picture.
    EXPECT_EQ(pictures.size(), app::games().size()) << "a different picture on each button";
    EXPECT_EQ(app::intro->BitBtn1->caption(), "Carré magique 9 cases");
    EXPECT_EQ(app::intro->BitBtn6->caption(), "Grille chiffrée");
    EXPECT_EQ(app::intro->windowTitle(), "Choisissez votre jeu.");
}

}  // namespace
