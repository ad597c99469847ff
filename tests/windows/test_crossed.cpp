#include "app/logic/shared.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "crossed/window/calculs.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

class CrossedGame : public WindowTest {
protected:
    crossed::TCalculs* window() { return app::Calculs; }
    ui::BitBtn* cell(int n) { return window()->cell(n); }
    void start(const QString& key) {
        dialogs.then(type(key));
        click(app::intro->BitBtn5);
        ASSERT_TRUE(window()->isVisible());
    }
    void enter(int n, const QString& text) {
        dialogs.then(type(text));
        click(cell(n));
    }
};

TEST_F(CrossedGame, GridOneIsWonThroughThePrompts) {
    start("1");
    EXPECT_EQ(window()->windowTitle(), "Torvélin (Calculs croisés)");
    EXPECT_EQ(cell(1)->caption(), "200");
    EXPECT_EQ(cell(4)->caption(), "=");
    EXPECT_EQ(cell(3)->caption(), "");
    EXPECT_EQ(cell(1)->fontColour(), layouts::Colour::clMaroon);
    EXPECT_EQ(cell(3)->fontColour(), layouts::Colour::clNavy);

    const std::vector<std::pair<int, QString>> answers{{3, "4"},   {8, "/"},   {11, "5"},
                                                       {13, "25"}, {17, "40"}, {21, "2"}};
    for (const auto& [n, text] : answers) enter(n, text);
    const auto prompts = dialogs.of(Kind::InputBox);
    ASSERT_EQ(prompts.size(), 6u);
    EXPECT_EQ(prompts[0].caption, "Torvelin");
    EXPECT_EQ(prompts[0].text,
              "Votre nombre ou votre opération SVP\rMultiplier s'écrit avec  *\rDiviser s'écrit avec  /");
    EXPECT_EQ(cell(8)->fontColour(), layouts::Colour::clNavy) << "typed answers keep the blank colour";

    dialogs.then(press(ui::ModalResult::Yes)).then(cancel());
    click(window()->verifButton);
    EXPECT_EQ(dialogs.of(Kind::MessageDlg).back().text, "Bravo !! . Une autre partie ?");
    EXPECT_EQ(dialogs.last().text, "Donnez le numéro de la grille\r à calculer (de 1 à 16).");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_F(CrossedGame, GivenCellsAndEqualsOpenNothingAndAnErrorChangesNothing) {
    start("1");
    dialogs.asked.clear();
    for (int n : {1, 2, 4, 12, 14, 15, 16, 18, 20}) click(cell(n));
    EXPECT_TRUE(dialogs.asked.empty());

    enter(3, "04");
    dialogs.then(press(ui::ModalResult::Ok));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Il y a une erreur !.");
    EXPECT_EQ(cell(3)->caption(), "04");
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(CrossedGame, EveryTextTheChooserReadsAsANumberOpensItsGrid) {
    for (const QString& key : {QString("01"), QString(" 1"), QString("+1"), QString("$1")}) {
        start("7");
        enter(1, "83");
        menu(window(), "Quiter2");
        start(key);
        EXPECT_EQ(cell(1)->caption(), "200") << key.toStdString() << " opens grid 1, not the grid before";
        EXPECT_EQ(cell(2)->caption(), "/");
        EXPECT_EQ(cell(3)->caption(), "") << "nothing of the previous player stays";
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
    window()->Show();
    dialogs.asked.clear();
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(cell(n)->caption(), "") << "cell " << n;
    for (int n = 1; n <= 21; ++n) click(cell(n));
    EXPECT_EQ(dialogs.of(Kind::InputBox).size(), 0u);
    dialogs.then(press(ui::ModalResult::Ok));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Il y a une erreur !.");
}

TEST_F(CrossedGame, GridFourteenTakesTimesOneAsWellAsDividedByOne) {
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
    EXPECT_EQ(cell(2)->x(), ui::scaled(80, s));
    EXPECT_EQ(cell(1)->width(), ui::scaled(81, s));
}

}  // namespace
