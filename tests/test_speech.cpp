#include <gtest/gtest.h>

#include <string>

#include "app/logic/frame.h"
#include "app/logic/speech.h"

namespace {

using app::Game;

// A 4 x 4 square for 100 in variante 1 (blank: 1, 2, 6, 8, 9, 11, 15).
app::Puzzle square4() {
    app::Board board{"100", {}, 1};
    // Slot 0 holds the sum and slots 1 to 16 the cells, so the loop below starts at 1.
    board.values[0] = 100;
    for (int n = 1; n <= 16; ++n) board.values[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
    return app::puzzleOf(Game::Magic4, board);
}

// A multiplication grid up to 10 whose border element i holds i % 10 + 1.
app::Puzzle grid10() {
    app::Board board{"10", {}, 0};
    board.values[0] = 10;
    // Elements 1 to 9 are the top border and 10 to 18 the left one. Column 7 is element 6, which
    // holds 6 % 10 + 1 = 7; row 10 is element 18, which holds 18 % 10 + 1 = 9.
    for (int i = 1; i <= 18; ++i) board.values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 10 + 1);
    return app::puzzleOf(Game::Grid, board);
}

// Only the typed text tells which grid is meant; the values all stay zero.
app::Puzzle crossed5() { return app::puzzleOf(Game::Crossed, app::Board{"5", {}, 0}); }

// Returns a reference into the puzzle passed in, so the puzzle must outlive it. Rows and columns
// count from 1, as in the spoken names. A place without a cell throws, so a mistyped row in a
// table fails its own test.
const app::PuzzleCell& at(const app::Puzzle& p, int row, int col) {
    for (const app::PuzzleCell& c : p.cells)
        if (c.row == row && c.col == col) return c;
    throw std::logic_error("no cell there");
}

// The puzzle is kept as a function, so it is built inside the running test and not while the table
// is being set up. The caption is what the cell shows, the name what must be said for it.
struct NameCase {
    const char* what;
    app::Puzzle (*puzzle)();
    int row, col;
    const char* caption;
    const char* name;
};

// GoogleTest finds this by argument lookup and prints the label of a failing case; without it the
// struct would be dumped as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class CellNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CellNames, SayPlaceKindAndContent) {
    const NameCase& c = GetParam();
    const app::Puzzle p = c.puzzle();
    EXPECT_EQ(app::cellName(p, at(p, c.row, c.col), c.caption), c.name);
}

// A product's name gives the top factor before the left one: row 5, column 7 reads 7 then 4. A
// caption that does not fit its cell is still spoken, followed by what it is not, while "-5"
// counts as a number.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CellNames,
    ::testing::Values(
        NameCase{"magic blank, empty", square4, 2, 2, "", "ligne 2, colonne 2, à remplir, vide"},
        NameCase{"magic blank, typed", square4, 4, 3, "35", "ligne 4, colonne 3, à remplir, 35"},
        NameCase{"magic given", square4, 1, 3, "3", "ligne 1, colonne 3, donnée, 3"},
        // What is typed is said as typed, even what no cell should hold,
        // and called what it is not.
        NameCase{"magic typed text", square4, 1, 1, "a&b", "ligne 1, colonne 1, à remplir, a&b, pas un nombre"},
        NameCase{"magic digits and a letter", square4, 2, 2, "5x", "ligne 2, colonne 2, à remplir, 5x, pas un nombre"},
        NameCase{"magic signed number", square4, 2, 2, "-5", "ligne 2, colonne 2, à remplir, -5"},
        NameCase{"crossed given number", crossed5, 1, 1, "86", "ligne 1, colonne 1, nombre donné, 86"},
        NameCase{"crossed blank number", crossed5, 1, 3, "", "ligne 1, colonne 3, nombre à remplir, vide"},
        // Operations in words: a synthesiser says nothing for "-", "barre
        // oblique" for "/" and "astérisque" for "*".
        NameCase{"crossed given operation", crossed5, 1, 2, "-", "ligne 1, colonne 2, opération donnée, moins"},
        NameCase{"crossed operation to fill", crossed5, 2, 5, "/",
                 "ligne 2, colonne 5, opération à remplir, divisé par"},
        NameCase{"crossed times", crossed5, 2, 5, "*", "ligne 2, colonne 5, opération à remplir, multiplié par"},
        NameCase{"crossed plus", crossed5, 2, 5, "+", "ligne 2, colonne 5, opération à remplir, plus"},
        NameCase{"crossed no operation", crossed5, 2, 5, "x",
                 "ligne 2, colonne 5, opération à remplir, x, pas une opération"},
        NameCase{"crossed number typed", crossed5, 1, 3, "12", "ligne 1, colonne 3, nombre à remplir, 12"},
        NameCase{"crossed operation in a number", crossed5, 1, 3, "+",
                 "ligne 1, colonne 3, nombre à remplir, +, pas un nombre"},
        NameCase{"crossed equals", crossed5, 4, 3, "=", "ligne 4, colonne 3, signe égal"},
        // (1,7) shows element 6 = 7, (5,1) element 13 = 4.
        NameCase{"product to fill", grid10, 5, 7, "", "ligne 5, colonne 7, 7 multiplié par 4, à remplir, vide"},
        NameCase{"product typed", grid10, 10, 2, "18", "ligne 10, colonne 2, 2 multiplié par 9, à remplir, 18"},
        NameCase{"top factor", grid10, 1, 7, "7", "ligne 1, colonne 7, facteur, 7"},
        NameCase{"left factor", grid10, 5, 1, "4", "ligne 5, colonne 1, facteur, 4"},
        NameCase{"corner", grid10, 1, 1, "X", "ligne 1, colonne 1, signe multiplier"}));

// This plain test can share its suite name with the parameterised fixture, because the cases above
// are registered under EveryKind/CellNames.
TEST(CellNames, ACellToFillIsGivenNowhereElseInItsName) {
    // The kind follows the puzzle, not the caption: a given cell emptied by
    // the window still says it is given, a blank one filled says it is to fill.
    const app::Puzzle p = square4();
    for (const app::PuzzleCell& c : p.cells) {
        const std::string name = app::cellName(p, c, "7");
        // The place differs from cell to cell, so only the end of the name is searched for. Kind
        // and caption are matched as one piece, which ties the 7 to the right kind.
        EXPECT_NE(name.find(c.given ? ", donnée, 7" : ", à remplir, 7"), std::string::npos) << name;
    }
}

// A game of the test's own, its entry the 4 x 4 square's with a say of its
// own in its cells' names: each brick above the bottom row names the two it
// rests on by what they should hold, the bottom row is called so, and a
// given brick leaves its kind unsaid. Its names come from its entry alone.
app::CellSpeech brickSpeech(const app::Puzzle& puzzle, const app::PuzzleCell& cell, app::CellSpeech said) {
    if (cell.row == puzzle.rows) {
        said.kind = "brique du bas";
    } else {
        said.extra = "posée sur " + at(puzzle, cell.row + 1, cell.col).solution + " et " +
                     at(puzzle, cell.row + 1, cell.col % puzzle.cols + 1).solution;
    }
    if (cell.given) said.kind.clear();
    return said;
}

TEST(CellNames, AGameSaysItsCellsItsOwnWay) {
    app::GameInfo bricks = app::gameInfo(Game::Magic4);
    bricks.cellSpeech = &brickSpeech;
    const app::Puzzle p = square4();
    const struct {
        int row, col;
        const char* caption;
        const char* name;
    } cases[] = {
        {1, 1, "", "ligne 1, colonne 1, posée sur 5 et 6, à remplir, vide"},
        {2, 4, "8", "ligne 2, colonne 4, posée sur 12 et 9, à remplir, 8"},
        {1, 3, "3", "ligne 1, colonne 3, posée sur 7 et 8, 3"},
        {4, 3, "15", "ligne 4, colonne 3, brique du bas, 15"},
        {4, 2, "14", "ligne 4, colonne 2, 14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::cellName(bricks, p, at(p, c.row, c.col), c.caption), c.name);
        // The table's own entry is left as it was.
        EXPECT_EQ(app::cellName(p, at(p, c.row, c.col), c.caption).find("posée"), std::string::npos);
    }
}

// The factors a product says are the grid's own say, from its entry: the
// same entry without it says what every game says.
TEST(CellNames, TheFactorsAreTheGridsOwnSay) {
    app::GameInfo plain = app::gameInfo(Game::Grid);
    ASSERT_NE(plain.cellSpeech, nullptr);
    plain.cellSpeech = nullptr;
    const app::Puzzle p = grid10();
    EXPECT_EQ(app::cellName(plain, p, at(p, 5, 7), ""), "ligne 5, colonne 7, à remplir, vide");
    EXPECT_EQ(app::cellName(plain, p, at(p, 1, 7), "7"), "ligne 1, colonne 7, facteur, 7");
}

struct DescriptionCase {
    const char* what;
    app::Puzzle (*puzzle)();
    const char* starts;
    const char* number;
};

TEST(WindowDescriptions, StateTheTaskAndTheNumberOnce) {
    const DescriptionCase cases[] = {
        {"magic", square4, "Carré magique 4 × 4, chaque ligne et chaque colonne font 100", "100"},
        {"crossed", crossed5, "Calculs croisés, grille 5, ", "5"},
        {"grid", grid10, "Grille chiffrée jusqu'à 10, ", "10"},
    };
    for (const DescriptionCase& c : cases) {
        const std::string d = app::windowDescription(c.puzzle());
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(d.rfind(c.starts, 0), 0u) << c.what << ": " << d;
        const std::string number = c.number;
        std::size_t count = 0;
        // Counts substrings, not whole numbers: for the crossed grid a 5 anywhere else in the
        // description, even inside a longer number, would make the count 2.
        for (std::size_t at = d.find(number); at != std::string::npos; at = d.find(number, at + 1)) ++count;
        EXPECT_EQ(count, 1u) << c.what << ": " << d;
    }
    // The sum as the square was made for it, not as typed.
    app::Board typed{"012", {}, 2};
    typed.values[0] = 12;
    EXPECT_EQ(app::windowDescription(app::puzzleOf(Game::Magic6, typed)),
              "Carré magique 6 × 6, chaque ligne et chaque colonne font 12");
}

TEST(TickerName, IsTheWholeMessageWithoutTheCrawlsBlanks) {
    // Unlike the window's description, the ticker repeats the number as typed, leading zero
    // included.
    EXPECT_EQ(app::tickerName(Game::Magic5, "012"),
              "Inscrivez les chiffres manquants, sachant que la somme des chiffres de haut en bas et de gauche à "
              "droite est toujours 012");
    // This message does not contain the number. Its final blank belongs to the expected text.
    EXPECT_EQ(app::tickerName(Game::Crossed, "7"),
              "Complètez cette grille en y inscrivant les opérations et chiffres manquants. ");
    for (const app::GameInfo& g : app::games()) {
        const app::TickerTexts t = app::tickerTexts(g.game, "10");
        // The crawling text must be exactly two blanks followed by the name, so a change to either
        // wording has to be made to both.
        EXPECT_EQ("  " + app::tickerName(g.game, "10"), t.texte) << g.cliName;
    }
}

// The bounds come from each game's start data, so changing a game's range changes the sentence
// expected here.
TEST(OutOfRangeNotice, SaysTheAcceptedRange) {
    EXPECT_EQ(app::outOfRangeNotice(app::gameInfo(Game::Magic3).start), "Nombre hors limites : de 10 à 1000");
    EXPECT_EQ(app::outOfRangeNotice(app::gameInfo(Game::Crossed).start), "Nombre hors limites : de 1 à 16");
    EXPECT_EQ(app::outOfRangeNotice(app::gameInfo(Game::Grid).start), "Nombre hors limites : de 1 à 90");
}

}  // namespace
