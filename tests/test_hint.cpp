// "Indice" over the game table: a table of positions with the hint each
// gives, and every game played to the end by following its hints alone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/puzzle.h"
#include "magic/logic/generator.h"
#include "rt/random_source.h"
#include "support/hint_answer.h"

namespace {

using app::Game;
using testing_support::answerOf;
using testing_support::holdsWith;

// 2 7 6 / 9 5 1 / 4 3 8, every line 15.
app::Board square3() {
    // The text is the sum, values[0] repeats it as a number and values[1] to values[9] hold the
    // square row by row. The last field is the variante, 1 here.
    app::Board b{"15", {}, 1};
    const int cells[] = {15, 2, 7, 6, 9, 5, 1, 4, 3, 8};
    for (int i = 0; i < 10; ++i) b.values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(cells[i]);
    return b;
}

// Top border 1 .. 9 (columns 2 .. 10), left border 10 .. 18 (rows 2 .. 10).
app::Board grid() {
    // Each border value equals its index, so the product expected at a cell can be worked out by
    // hand. Row 5, column 7 is under top value 6 and beside left value 13, which gives 78.
    app::Board b{"20", {}, 0};
    b.values[0] = 20;
    for (int i = 1; i <= 18; ++i) b.values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    return b;
}

// A position: the game's cells, solved or with only the given cells
// written, then changed at some buttons.
enum class From { Solution, Given };
using Changes = std::map<int, std::string>;

// Builds the captions a hint is asked about, one per puzzle cell. Captions are indexed from 0 and
// buttons are numbered from 1, hence the button - 1 here and below.
std::vector<std::string> captionsOf(Game game, const app::Board& board, From from, const Changes& changes) {
    std::vector<std::string> captions;
    for (const app::PuzzleCell& c : app::gameInfo(game).puzzle(board).cells)
        captions.push_back(from == From::Solution || c.given ? c.solution : "");
    // Changes are applied last, so they can blank or overwrite any cell, a given one included.
    // at() throws on a button outside the puzzle, so a mistyped row of the table does not write
    // out of bounds.
    for (const auto& [button, text] : changes) captions.at(static_cast<std::size_t>(button - 1)) = text;
    return captions;
}

// One row of the table. The first five members make the input; text, button and answer are what
// the hint must return. Button 0 means that the hint points at no cell.
struct Position {
    const char* name;
    Game game;
    app::Board board;
    From from;
    Changes changes;
    std::string text;
    int button;
    // What its calculation's data gives to write in the cell: "" for a hint
    // of no calculation, or of one that nothing fits.
    std::string answer = "";
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the bytes of the struct.
void PrintTo(const Position& p, std::ostream* os) { *os << p.name; }

// Far more digits than any built-in integer type holds, so a hint that converted it unchecked
// would overflow.
const std::string k255(255, '9');

// clang-format off
std::vector<Position> positions() {
    using enum From;
    using enum Game;
    const app::Board sq = square3();
    // Grid 1:  200 / [4] = 50    Grid 2:  119 [-] 24 = [95]    Grid 14:  95  -  [7] = [88]
    //           /     *   [/]              -     -      -                 -      /      -
    //           5  * [5] = [25]          [100] - 11 = [89]                63 [/]  1 = [63]
    //         [40] / 20 = [2]             19  - [13] = [6]              [32]  -   7 = [25]
    const app::Board g1{"1", {}, 0}, g2{"2", {}, 0}, g14{"14", {}, 0};
    const std::string noLine = "ne tombe pas juste.";
    // Several magic rows blank cells 4, 7 and 8 together. Row 3 and column 1 then have two blanks
    // each and cannot be worked out, while row 2 has only cell 4 blank and is tried before column
    // 2. With 4 typed in cell 5 the rest is 15 - 4 - 1 = 10, although the solution is 9: hints
    // follow what is written. In the same place 50 goes below zero, and 10 in cell 6 leaves
    // exactly zero. Crossed grid 14 has 63 ? 1 = 63, which both × and / satisfy; the expected
    // answer is the solution's "/".
    return {
        {"magic row", Magic3, sq, Solution, {{3, ""}}, "Ligne 1 : 15 − 2 − 7 = ?", 3, "6"},
        {"magic column after rows", Magic3, sq, Solution, {{2, ""}, {3, ""}}, "Colonne 2 : 15 − 5 − 3 = ?", 2, "7"},
        {"magic counts a wrong entry as written", Magic3, sq, Solution, {{4, ""}, {5, "4"}, {7, ""}, {8, ""}},
         "Ligne 2 : 15 − 4 − 1 = ?", 4, "10"},
        {"magic blanks only are empty", Magic3, sq, Solution, {{1, "  "}}, "Ligne 1 : 15 − 7 − 6 = ?", 1, "2"},
        {"magic rest below zero", Magic3, sq, Solution, {{4, ""}, {5, "50"}, {7, ""}, {8, ""}},
         "Ligne 2 : les nombres écrits dépassent déjà 15 : cette ligne " + noLine, 4},
        {"magic rest zero", Magic3, sq, Solution, {{4, ""}, {6, "10"}, {7, ""}, {8, ""}},
         "Ligne 2 : les nombres écrits font déjà 15, il ne reste rien pour la case vide : cette ligne " + noLine, 4},
        {"magic no number", Magic3, sq, Solution, {{4, ""}, {5, "-5"}, {7, ""}, {8, ""}},
         "Ligne 2 : avec ce qui est écrit, cette ligne " + noLine, 4},
        {"magic 255 digits", Magic3, sq, Solution, {{4, ""}, {5, k255}, {7, ""}, {8, ""}},
         "Ligne 2 : avec ce qui est écrit, cette ligne " + noLine, 4},
        {"magic full, wrong or not", Magic3, sq, Solution, {{5, "x"}, {9, "80"}}, std::string(app::kHintFull), 0},

        {"crossed row", Crossed, g1, Given, {}, "Ligne 1 : 200 ÷ ? = 50", 3, "4"},
        {"crossed column", Crossed, g1, Given, {{3, "4"}}, "Colonne 1 : 200 ÷ 5 = ?", 17, "40"},
        {"crossed operator", Crossed, g1, Solution, {{8, ""}}, "Colonne 5 : 50 ? 25 = 2", 8, "/"},
        {"crossed no operator fits", Crossed, g1, Solution, {{8, ""}, {13, "24"}},
         "Colonne 5 : 50 ? 24 = 2 : aucune opération ne convient, ce calcul " + noLine, 8},
        {"crossed inexact division", Crossed, g1, Solution, {{3, "3"}, {8, ""}, {11, ""}, {13, ""}},
         "Colonne 3 : 3 × ? = 20 : aucun nombre ne convient, ce calcul " + noLine, 11},
        {"crossed difference below zero", Crossed, g2, Given, {{9, "5"}},
         "Ligne 3 : 5 − 11 = ? : aucun nombre ne convient, ce calcul " + noLine, 13},
        {"crossed no number", Crossed, g1, Solution, {{8, ""}, {13, "abc"}},
         "Colonne 5 : avec ce qui est écrit, ce calcul " + noLine, 8},
        {"crossed operators that both fit", Crossed, g14, Solution, {{10, ""}},
         "Ligne 3 : 63 ? 1 = 63", 10, "/"},
        {"crossed full", Crossed, g1, Solution, {{8, "+"}}, std::string(app::kHintFull), 0},

        {"grid first cell", Grid, grid(), Given, {}, "Ligne 2, colonne 2 : 1 × 10 = ?", 12, "10"},
        {"grid top factor first", Grid, grid(), Solution, {{47, ""}, {99, ""}}, "Ligne 5, colonne 7 : 6 × 13 = ?", 47, "78"},
        {"grid full", Grid, grid(), Solution, {{12, "7"}}, std::string(app::kHintFull), 0},
    };
}
// clang-format on

class HintAt : public ::testing::TestWithParam<Position> {};

// Runs one row of the table through the game's own hint function, reached by way of the game table
// as in the other tests here.
TEST_P(HintAt, GivesItsCalculationAndCell) {
    const Position& p = GetParam();
    const app::Hint h = app::gameInfo(p.game).hint(p.board, captionsOf(p.game, p.board, p.from, p.changes));
    EXPECT_EQ(h.text, p.text);
    EXPECT_EQ(h.button, p.button);
    // A hint without an answer compares as "", which matches the default of Position::answer, so
    // rows without a single fitting value need not name one.
    EXPECT_EQ(answerOf(h).value_or(""), p.answer);
    // The text shown is the one its data makes.
    if (h.calculation) {
        EXPECT_EQ(app::hintOf(*h.calculation).text, h.text);
        // The button is held both in the hint and in its calculation, and the two must agree.
        EXPECT_EQ(h.calculation->button, h.button);
    }
}

// What a screen reader says of a hint: its operations and its unknown in
// words, where a synthesiser reads "/" as "barre oblique" and "-" not at all.
TEST(HintSpoken, SaysTheCalculationInWords) {
    const app::Board sq = square3(), g1{"1", {}, 0}, g2{"2", {}, 0};
    // The positions are written as in the table above, but here the expected value is the spoken
    // sentence. The rows cover an unknown result, an unknown operand, an unknown operator,
    // calculations that nothing fits, and hints with no calculation to say.
    const struct {
        Game game;
        app::Board board;
        From from;
        Changes changes;
        const char* said;
    } cases[] = {
        {Game::Magic3, sq, From::Solution, {{3, ""}}, "Ligne 1, 15 moins 2 moins 7 égale combien"},
        {Game::Crossed, g1, From::Given, {}, "Ligne 1, 200 divisé par combien égale 50"},
        {Game::Crossed, g1, From::Solution, {{8, ""}}, "Colonne 5, 50 quelle opération 25 égale 2"},
        {Game::Crossed,
         g1,
         From::Solution,
         {{3, "3"}, {8, ""}, {11, ""}, {13, ""}},
         "Colonne 3, 3 multiplié par combien égale 20, aucun nombre ne convient, ce calcul ne tombe pas juste."},
        {Game::Crossed,
         g2,
         From::Given,
         {{9, "5"}},
         "Ligne 3, 5 moins 11 égale combien, aucun nombre ne convient, ce calcul ne tombe pas juste."},
        {Game::Grid, grid(), From::Given, {}, "Ligne 2, colonne 2, 1 multiplié par 10 égale combien"},
        // Nothing to say in words: said as shown, without what a
        // synthesiser reads as punctuation (« deux points », « guillemet »).
        {Game::Grid,
         grid(),
         From::Solution,
         {{12, "7"}},
         "Toutes les cases sont remplies, choisissez Vérification pour savoir si tout est juste."},
        {Game::Magic3,
         sq,
         From::Solution,
         {{4, ""}, {5, "-5"}, {7, ""}, {8, ""}},
         "Ligne 2, avec ce qui est écrit, cette ligne ne tombe pas juste."},
    };
    for (const auto& c : cases) {
        const app::Hint h = app::gameInfo(c.game).hint(c.board, captionsOf(c.game, c.board, c.from, c.changes));
        // The shown text is printed on failure, since it identifies the position.
        EXPECT_EQ(h.said(), c.said) << h.text;
    }
}

// GoogleTest accepts only letters, digits and underscores in a test name, so each other character
// becomes "_", as would a capital letter. "magic full, wrong or not" becomes
// "magic_full__wrong_or_not". Names in the table must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Positions, HintAt, ::testing::ValuesIn(positions()), [](const auto& info) {
    return std::regex_replace(info.param.name, std::regex("[^a-z0-9]"), "_");
});

// From the given cells alone, typing what each hint asks for wins the game,
// and the hint goes to the full message then.
void playByHints(const app::Puzzle& puzzle, Game game,
                 const std::function<bool(const std::vector<std::string>&)>& solves) {
    // The puzzle and the winning test are passed in, so that a grid built outside the game table
    // can be played too. The hint function still comes from the table and sees only the board and
    // the captions.
    const app::GameInfo& info = app::gameInfo(game);
    const app::Board& board = puzzle.board;
    std::vector<std::string> captions;
    for (const app::PuzzleCell& c : puzzle.cells) captions.push_back(c.given ? c.solution : "");
    // Each turn fills one empty cell, so a game needs at most one turn per cell, plus a last one
    // for the full message. The bound also ends the loop if the hints never reach that message;
    // the final check on the captions then decides.
    for (std::size_t step = 0; step <= captions.size(); ++step) {
        const app::Hint h = info.hint(board, captions);
        if (h.button == 0) {
            EXPECT_EQ(h.text, app::kHintFull);
            break;
        }
        // The minus and equals signs are looked for with spaces around them, as operators, so a
        // hyphen inside a word is not counted.
        for (const char* sign : {"?", "/", "*", "−", "×", "÷", " - ", " = ", ":", "«"})
            EXPECT_EQ(h.said().find(sign), std::string::npos) << h.said();
        // A failed ASSERT returns from this function only: the game at hand is abandoned, and the
        // calling test goes on to its next one.
        ASSERT_TRUE(h.calculation) << "no calculation in " << h.text;
        ASSERT_EQ(h.calculation->button, h.button) << h.text;
        // The solution's number or operator in the unknown's place makes
        // the calculation hold.
        const std::string& solution = puzzle.cells.at(static_cast<std::size_t>(h.button - 1)).solution;
        // The solution is tested by whether the calculation holds, not by equality with the
        // answer, because two operators can fit the same calculation, as in 63 ? 1 = 63.
        EXPECT_TRUE(holdsWith(*h.calculation, solution)) << h.text << " with " << solution;
        const std::optional<std::string> answer = answerOf(h);
        ASSERT_TRUE(answer) << "no single answer in " << h.text;
        // A hint must never send the player to a cell already filled. This also guarantees
        // progress, since the next line fills the cell.
        ASSERT_TRUE(captions.at(static_cast<std::size_t>(h.button - 1)).empty()) << h.text;
        captions[static_cast<std::size_t>(h.button - 1)] = *answer;
    }
    // The filled captions are judged by the game's winning test, so a different but valid answer
    // still wins.
    EXPECT_TRUE(solves(captions));
}

// Takes both the puzzle and the winning test from the game table. The lambda holds references,
// which is enough because it is called before this function returns.
void playByHints(const app::Board& board, Game game) {
    const app::GameInfo& info = app::gameInfo(game);
    playByHints(info.puzzle(board), game,
                [&](const std::vector<std::string>& captions) { return info.solves(board, captions); });
}

TEST(HintsAlone, WinEveryMagicSquareVariant) {
    for (int k = 3; k <= 6; ++k) {
        for (std::int16_t v = 1; v <= 5; ++v) {
            SCOPED_TRACE(std::to_string(k) + "x" + std::to_string(k) + " variante " + std::to_string(v));
            rt::ClockRandom rng;
            // The seed differs for each pair, from 301 for size 3, variante 1 to 605 for size 6,
            // variante 5, and makes a failure repeatable.
            rng.seedWith(static_cast<std::uint32_t>(100 * k + v));
            app::Board board{"300", {}, v};
            magic::squareForText(k, board.number, rng, board.values);
            // Relies on the four magic games following one another in the enum in order of size: k
            // = 5 gives Magic3 + 2.
            playByHints(board, static_cast<Game>(static_cast<int>(Game::Magic3) + k - 3));
        }
    }
}

TEST(HintsAlone, WinEveryCrossedGrid) {
    for (const crossed::Grid& g : crossed::catalogue()) {
        SCOPED_TRACE("grid " + std::string(g.key));
        // The key alone selects a catalogue grid; the values stay empty and the variante is 0.
        playByHints({std::string(g.key), {}, 0}, Game::Crossed);
    }
}

TEST(HintsAlone, WinGeneratedCrossedGridsAtEveryLevel) {
    for (int level = 1; level <= crossed::kLevels; ++level) {
        for (std::uint32_t number = 1; number <= 100; ++number) {
            SCOPED_TRACE("level " + std::to_string(level) + ", number " + std::to_string(number));
            const crossed::Grid grid = crossed::generatedGrid(level, number);
            // Both the puzzle and the winning test come from the generated grid itself, not from a
            // lookup in the game table.
            playByHints(crossed::puzzleOf(grid, {}), Game::Crossed,
                        [&](const std::vector<std::string>& captions) { return crossed::solves(grid, captions); });
        }
    }
}

TEST(HintsAlone, WinTheMultiplicationGrid) { playByHints(grid(), Game::Grid); }

// A game of the table dealt for its default text.
app::Board dealt(const app::GameInfo& info) {
    // A fixed seed gives the same board on each run.
    rt::ClockRandom rng;
    rng.seedWith(2028);
    app::Board board{std::string(info.start.defaultText), {}, 0};
    info.deal(board, rng);
    return board;
}

// Every game of the table, dealt for its lowest, default and highest
// numbers, is won by its hints alone.
TEST(HintsAlone, WinEveryGameOfTheTable) {
    for (const app::GameInfo& info : app::games()) {
        rt::ClockRandom rng;
        rng.seedWith(2027);
        // The three deals share one generator, so adding or reordering numbers changes the boards
        // dealt after them.
        for (const std::string& n : {std::to_string(info.start.lowest), std::string(info.start.defaultText),
                                     std::to_string(info.start.highest)}) {
            SCOPED_TRACE(std::string(info.cliName) + " " + n);
            app::Board board{n, {}, 0};
            info.deal(board, rng);
            playByHints(board, info.game);
        }
    }
}

// Whatever is typed, every hint answers with some text and an empty cell or
// none: no conversion, no overflow, no range fault.
TEST(HintsAlone, NeverFaultOnAnyEntry) {
    // Blank text, a lone sign, negative and zero values, a "$" form, numbers just past 16 bits and
    // past 32 bits, an operator outside ASCII, and digits split by a space.
    const std::vector<std::string> entries{"",  " ",     "-",           "-1", "0", "$7F", "+",
                                           "/", "65536", "99999999999", k255, "×", "1 2"};
    for (const app::GameInfo& info : app::games()) {
        // The board need not be a consistent game, since only the absence of faults is tested:
        // games that draw a variante get the text "20" with the 3 x 3 square of sum 15, whatever
        // their size.
        const app::Board board = info.game == Game::Grid      ? grid()
                                 : info.game == Game::Crossed ? app::Board{"9", {}, 0}
                                 : info.start.drawsVariante   ? app::Board{"20", square3().values, 3}
                                                              : dealt(info);
        const app::Puzzle puzzle = info.puzzle(board);
        for (const std::string& entry : entries) {
            SCOPED_TRACE(std::string(info.caption()) + " with " + entry);
            // The entry in every cell but the first blank, then in every cell.
            for (const bool all : {false, true}) {
                std::vector<std::string> captions;
                bool first = true;
                for (const app::PuzzleCell& c : puzzle.cells) {
                    // Given cells are passed as empty captions in both passes, so the entry goes
                    // only into cells that the player fills.
                    captions.push_back(c.given || (first && !all) ? std::string() : entry);
                    if (!c.given) first = false;
                }
                // Declared outside the macro, which runs its statement in a block of its own, so
                // that the checks below can read the result.
                app::Hint h;
                ASSERT_NO_THROW(h = info.hint(board, captions));
                EXPECT_FALSE(h.text.empty());
                if (h.button != 0) {
                    // A caption of spaces counts as empty, so the entry " " may be pointed at as
                    // well as "".
                    EXPECT_TRUE(captions.at(static_cast<std::size_t>(h.button - 1)).find_first_not_of(' ') ==
                                std::string::npos);
                }
            }
        }
    }
}

}  // namespace
