// The four magic-square windows, played through the chooser as a player
// plays them: from the given cells on screen, solved by the row and column sums.
#include <QTest>

#include <optional>

#include "app/logic/shared.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "magic/window/carre_magique.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// Plays the magic squares of size 3 to 6 through the chooser, with the dialogs and the random draw
// scripted. A game is started with a chosen sum and variant, its blank cells are worked out from
// the captions on screen, and the numbers are typed in through the cells' prompts before the check
// button is clicked. An answer must be queued before the click that opens its dialog. The solution
// and the list of blanks must be taken before anything is entered, because a filled cell looks
// like a given one.
struct Size {
    int k;
    int chooserButton;
    QString caption;
    QString promptCaption;
    QString verif;
};

void PrintTo(const Size& s, std::ostream* os) { *os << s.k << "x" << s.k; }

// Size 3 is behind chooser button 1 and size 6 behind button 4. The cast holds only for these
// sizes, and the button numbers in the parameter list must agree with it.
magic::CarreMagique* windowOf(int k) { return static_cast<magic::CarreMagique*>(gameWindowOf(k - 2)); }

class MagicGame : public WindowTest, public ::testing::WithParamInterface<Size> {
protected:
    int k() const { return GetParam().k; }
    magic::CarreMagique* window() const { return windowOf(k()); }
    // Rows and columns count from 1 and cells are numbered row by row: in the 5x5 square, row 2,
    // column 3 is cell 5 * 1 + 3 = 8.
    ui::BitBtn* cell(int r, int c) const { return window()->cell(k() * (r - 1) + c); }

    void start(const QString& sum, int variante) {
        // The draw counts from 0 and variante from 1, so a draw of 2 gives variant 3. Assigning
        // the list also drops draws left from an earlier start.
        random.draws = {static_cast<std::uint16_t>(variante - 1)};
        dialogs.then(type(sum));
        click(chooserButton(GetParam().chooserButton));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(window()->isVisible());
        ASSERT_EQ(app::variante, variante);
    }

    // The blank cells filled from what the window shows: a line with a single
    // unknown cell gets what its sum still lacks.
    std::vector<std::vector<int>> solveFromScreen(int sum) const {
        const int n = k();
        // An empty optional is a cell still unknown, which keeps it apart from a cell holding 0.
        std::vector<std::vector<std::optional<int>>> g(static_cast<std::size_t>(n),
                                                       std::vector<std::optional<int>>(static_cast<std::size_t>(n)));
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                if (!cell(r, c)->caption().isEmpty()) g[r - 1][c - 1] = cell(r, c)->caption().toInt();
        // A cell filled in one line can leave a crossing line with a single unknown, so the passes
        // repeat until one fills nothing. Each fill removes an unknown, so the loop ends.
        for (bool progress = true; progress;) {
            progress = false;
            for (int line = 0; line < 2 * n; ++line) {
                int missing = -1, count = 0, total = 0;
                for (int i = 0; i < n; ++i) {
                    auto& v = line < n ? g[line][i] : g[i][line - n];
                    if (v)
                        total += *v;
                    else {
                        ++count;
                        missing = i;
                    }
                }
                // A full line needs nothing, and one with several unknowns waits for a later pass.
                // With a sum of 10 and the cells 2, blank, 5, the blank becomes 10 - 7 = 3.
                if (count != 1) continue;
                (line < n ? g[line][missing] : g[missing][line - n]) = sum - total;
                progress = true;
            }
        }
        std::vector<std::vector<int>> out;
        for (auto& row : g) {
            out.emplace_back();
            for (auto& v : row) {
                // An ASSERT cannot be used in a function that returns a value, so an unsolved cell
                // is reported and stored as 0, which keeps the grid square for the caller's
                // indexing.
                EXPECT_TRUE(v.has_value()) << "the given cells leave a cell undetermined";
                out.back().push_back(v.value_or(0));
            }
        }
        return out;
    }

    std::vector<std::pair<int, int>> blanks() const {
        std::vector<std::pair<int, int>> b;
        for (int r = 1; r <= k(); ++r)
            for (int c = 1; c <= k(); ++c)
                if (cell(r, c)->caption().isEmpty()) b.emplace_back(r, c);
        return b;
    }

    void enter(int r, int c, const QString& text) {
        dialogs.then(type(text));
        click(cell(r, c));
    }
};

TEST_P(MagicGame, EveryVariantIsWonFromTheGivenCells) {
    for (int variante = 1; variante <= 5; ++variante) {
        SCOPED_TRACE(variante);
        // Odd variants play with 1000 and even ones with 10, the two ends of the range the
        // chooser's prompt names.
        const int sum = variante % 2 ? 1000 : 10;
        start(QString::number(sum), variante);
        EXPECT_EQ(window()->windowTitle(), GetParam().caption);
        const auto solution = solveFromScreen(sum);
        const auto blank = blanks();
        // The row sums and the column sums add up to the same total, so only 2k - 1 of the 2k sums
        // are independent, and they can settle no more blanks than that: 5 for size 3, 11 for size
        // 6.
        EXPECT_EQ(static_cast<int>(blank.size()), 2 * k() - 1);
        for (auto [r, c] : blank) enter(r, c, QString::number(solution[r - 1][c - 1]));
        // The chooser's own prompt is an InputQuery, so this loop sees the cells' prompts alone.
        for (const Asked& a : dialogs.of(Kind::InputBox)) {
            EXPECT_EQ(a.caption, GetParam().promptCaption);
            EXPECT_EQ(a.text, "Votre nombre SVP");
            EXPECT_EQ(a.value, "");
        }
        dialogs.then(press(ui::ModalResult::No));
        click(window()->verifButton);
        ASSERT_EQ(dialogs.last().kind, Kind::MessageDlg);
        EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
        // No brings the chooser back, which the next variant needs for its start.
        EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
        dialogs.asked.clear();
    }
}

TEST_P(MagicGame, GivenCellsOpenNothingAndBlankCellsShowTheMarkerWhileAsked) {
    start("10", 2);
    // Starting the game recorded the chooser's prompt; it has to go for the list to be empty
    // below.
    dialogs.asked.clear();
    EXPECT_EQ(window()->verifButton->objectName(), GetParam().verif);
    EXPECT_EQ(window()->verifButton->caption(), "Vérification");
    const auto blank = blanks();
    // Every given cell: no prompt, no picture.
    for (int r = 1; r <= k(); ++r)
        for (int c = 1; c <= k(); ++c)
            if (!cell(r, c)->caption().isEmpty()) {
                click(cell(r, c));
                EXPECT_TRUE(cell(r, c)->glyph().isNull());
            }
    EXPECT_TRUE(dialogs.asked.empty());

    const auto [r, c] = blank.front();
    ui::BitBtn* target = cell(r, c);
    Answer a = type("7");
    // Runs inside the click further down, so the locals it captures by reference are still alive.
    a.whileOpen = [&] {
        EXPECT_FALSE(target->glyph().isNull()) << "the marker shows while the prompt is open";
        EXPECT_EQ(target->glyph(), window()->markerHolder->glyph());
    };
    dialogs.then(a);
    click(target);
    EXPECT_TRUE(target->glyph().isNull());
    EXPECT_EQ(target->caption(), "7");
}

TEST_P(MagicGame, AFailedCheckQuotesTheNumberAsTypedAndChangesNothing) {
    start("012", 1);
    const auto solution = solveFromScreen(12);
    const auto blank = blanks();
    // Everything is entered correctly first, so the one rewritten cell is the sole reason for the
    // check to fail.
    for (auto [r, c] : blank) enter(r, c, QString::number(solution[r - 1][c - 1]));
    // The right value written with a leading zero is wrong.
    const auto [r, c] = blank.back();
    const layouts::Colour blankColour = cell(r, c)->fontColour();
    // The number is the same and only its text differs, as with 05 for 5, so the check has to
    // compare text.
    enter(r, c, "0" + QString::number(solution[r - 1][c - 1]));
    dialogs.then(press(ui::ModalResult::Ok));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().kind, Kind::Message);
    EXPECT_EQ(dialogs.last().text, "Les sommes ne sont pas égales à 012 !.");
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(cell(r, c)->fontColour(), blankColour) << "entries keep the blank cells' colour";

    enter(r, c, QString::number(solution[r - 1][c - 1]));
    // Two dialogs follow one click: Yes answers the question after the win, and the cancel answers
    // the chooser's prompt that Yes opens.
    dialogs.then(press(ui::ModalResult::Yes)).then(cancel());
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().kind, Kind::InputQuery) << "Yes opens the chooser's prompt for the same game";
    EXPECT_EQ(dialogs.last().text, "Donnez un nombre à calculer\rde 10 à 1000.");
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
}

TEST_P(MagicGame, ANewGameRewritesEveryCellAndTheTicker) {
    start("1000", 1);
    for (auto [r, c] : blanks()) enter(r, c, "999");
    // Moves the ticker well into its text, so that the next game has something to reset.
    for (int i = 0; i < 130; ++i) window()->Timer1->fire();
    menu(window(), "Quiter2");
    start("10", 2);
    for (int r = 1; r <= k(); ++r)
        for (int c = 1; c <= k(); ++c) EXPECT_NE(cell(r, c)->caption(), "999");
    EXPECT_EQ(window()->tickerPanel->caption(), "");
    for (int i = 0; i < 200; ++i) window()->Timer1->fire();
    EXPECT_TRUE(window()->tickerPanel->caption().startsWith("de haut en bas et de gauche à droite est toujours 10"));
    // The old sum must be gone from the text, and the new one must not stand there twice in a row
    // as 1010.
    EXPECT_FALSE(window()->tickerPanel->caption().contains("1000"));
    EXPECT_FALSE(window()->tickerPanel->caption().contains("1010"));
}

// The captions are compared exactly, so their differing accents and spacing matter. The last
// argument names the cases k3 to k6; GoogleTest needs such names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Sizes, MagicGame,
                         ::testing::Values(Size{3, 1, "Torvélin (carré magique1)", "Torvélin", "BitBtn26"},
                                           Size{4, 2, "Torvélin (carré magique 2)", "Torvelin", "BitBtn37"},
                                           Size{5, 3, "Torvélin (Carre magique 3)", "Torvelin", "BitBtn26"},
                                           Size{6, 4, "Torvélin (Carré magique 4)", "Torvelin", "BitBtn37"}),
                         [](const auto& info) { return "k" + std::to_string(info.param.k); });

}  // namespace
