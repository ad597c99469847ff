#include <gtest/gtest.h>

#include <string>

#include "app/logic/frame.h"
#include "rt/runtime.h"

namespace {

using app::Game;

const std::string M1 = "  Inscrivez les chiffres manquants, sachant que la somme des chiffres ";
const std::string M2 = "de haut en bas et de gauche à droite est toujours ";
const std::string C1 = "  Complètez cette grille en y inscrivant ";
const std::string C2 = "les opérations et chiffres manquants. ";
const std::string G1 = "  Multipliez chaque chiffre du premier rang ";
const std::string G2 = "par chaque chiffre de la première collonne.";

// The panel's caption after a number of ticks from a fresh show.
std::string tickerAfter(Game game, const std::string& nombre, int ticks) {
    const app::TickerTexts t = app::tickerTexts(game, nombre);
    std::int16_t compteur = 0;
    std::string caption;
    for (int i = 0; i < ticks; ++i)
        app::tickerStep(compteur, caption, t.texte, t.texte2, app::gameInfo(game).frame.resetCount);
    return caption;
}

std::string first(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 1; i <= n; ++i) out += rt::charAt(s, i);
    return out;
}

TEST(TickerTexts, HaveTheirExactLengths) {
    EXPECT_EQ(rt::length(M1), 70u);
    EXPECT_EQ(rt::length(M2), 50u);
    EXPECT_EQ(rt::length(app::tickerTexts(Game::Magic3, "10").texte), 122u);
    EXPECT_EQ(app::tickerTexts(Game::Magic6, "012").texte2, M2 + "012");
    EXPECT_EQ(app::tickerTexts(Game::Crossed, "1").texte, C1 + C2);
    EXPECT_EQ(rt::length(app::tickerTexts(Game::Crossed, "1").texte), 79u);
    EXPECT_EQ(app::tickerTexts(Game::Grid, "10").texte, G1 + G2);
    EXPECT_EQ(rt::length(app::tickerTexts(Game::Grid, "10").texte), 87u);
}

struct Tick {
    Game game;
    std::string nombre;
    int ticks;
    std::string caption;
};

class Ticker : public ::testing::TestWithParam<Tick> {};

TEST_P(Ticker, CrawlsOneCharacterPerTickAndResets) {
    const Tick& t = GetParam();
    EXPECT_EQ(tickerAfter(t.game, t.nombre, t.ticks), t.caption);
}

const std::string magic10 = M1 + M2 + "10";
const std::string crossed = C1 + C2;
const std::string grid = G1 + G2;

INSTANTIATE_TEST_SUITE_P(
    Windows, Ticker,
    ::testing::Values(
        // The first tick puts the leading blank in an empty panel.
        Tick{Game::Magic3, "10", 1, " "}, Tick{Game::Magic3, "10", 2, "  "}, Tick{Game::Magic3, "10", 3, "  I"},
        // 3x3, two-digit number: tick 122 completes it, 123 changes nothing, 124 resets.
        Tick{Game::Magic3, "10", 122, magic10}, Tick{Game::Magic3, "10", 123, magic10},
        Tick{Game::Magic3, "10", 124, M2 + "10"}, Tick{Game::Magic3, "10", 125, M2 + "10 "},
        // After a reset the whole message crawls in behind the second half.
        Tick{Game::Magic3, "10", 124 + 122, M2 + "10" + magic10},
        // 4x4 to 6x6: ticks 123 to 125 leave it, 126 resets.
        Tick{Game::Magic4, "10", 125, magic10}, Tick{Game::Magic4, "10", 126, M2 + "10"},
        Tick{Game::Magic5, "10", 126, M2 + "10"}, Tick{Game::Magic6, "10", 125, magic10},
        Tick{Game::Magic6, "10", 126, M2 + "10"},
        // A four-digit number: 124 characters, reset at tick 126.
        Tick{Game::Magic4, "1000", 124, M1 + M2 + "1000"}, Tick{Game::Magic4, "1000", 126, M2 + "1000"},
        // Crossed: reset after 78 characters, so the trailing blank never shows.
        Tick{Game::Crossed, "1", 78, first(crossed, 78)}, Tick{Game::Crossed, "1", 79, C2},
        Tick{Game::Crossed, "1", 79 + 78, C2 + first(crossed, 78)}, Tick{Game::Crossed, "1", 79 + 79, C2},
        // Multiplication grid: 87 characters, ticks 88 to 90 unchanged, 91 resets.
        Tick{Game::Grid, "10", 87, grid}, Tick{Game::Grid, "10", 90, grid}, Tick{Game::Grid, "10", 91, G2}));

TEST(Ticker, ALongNumberKeepsTheCaptionWithinTheTextLimit) {
    // 250 leading zeros: texte is cut at 255 characters, and so is the caption.
    const std::string nombre = std::string(250, '0') + "10";
    for (int ticks : {255, 256, 300, 400}) EXPECT_LE(rt::length(tickerAfter(Game::Magic3, nombre, ticks)), 255u);
    EXPECT_EQ(rt::length(app::tickerTexts(Game::Magic3, nombre).texte), 255u);
}

TEST(Ticker, TheCounterNeverLeavesZeroToTheResetCountWhateverItsStart) {
    // A counter left out of its range (another ticker shared it, or it was
    // never reset) comes back at the next step instead of climbing to overflow.
    for (const app::GameInfo& info : app::games()) {
        const Game game = info.game;
        const int reset = info.frame.resetCount;
        const app::TickerTexts t = app::tickerTexts(game, "10");
        for (int start = -32768; start <= 32767; ++start) {
            auto compteur = static_cast<std::int16_t>(start);
            std::string caption = "x";
            ASSERT_NO_THROW(app::tickerStep(compteur, caption, t.texte, t.texte2, reset)) << start;
            ASSERT_GE(compteur, 0) << "from " << start;
            ASSERT_LE(compteur, reset) << "from " << start;
            if (start < 0 || start >= reset) {
                ASSERT_EQ(compteur, 0) << "from " << start;
                ASSERT_EQ(caption, t.texte2) << "an out-of-range counter resets the caption";
            }
        }
    }
}

TEST(FailureMessages, QuoteTheNumberAsTyped) {
    EXPECT_EQ(app::failureMessage(Game::Magic3, "012"), "Les sommes ne sont pas égales à 012 !.");
    EXPECT_EQ(app::failureMessage(Game::Magic6, " 10"), "Les sommes ne sont pas égales à  10 !.");
    EXPECT_EQ(app::failureMessage(Game::Crossed, "1"), "Il y a une erreur !.");
    EXPECT_EQ(app::failureMessage(Game::Grid, "10"), "Les résultats ne sont pas corrects !.");
}

TEST(CellCaptions, DropTheBlanksAroundAndKeepTheRestAsTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"56 ", "56"}, {" 4", "4"},  {"\t7\t", "7"},     {" \t+ ", "+"}, {"   ", ""},    {"", ""},
        {"05", "05"},  {"+5", "+5"}, {"1 000", "1 000"}, {"x", "x"},     {"a&b", "a&b"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(app::cellCaption(typed), shown) << '"' << typed << '"';
    EXPECT_EQ(rt::length(app::cellCaption(" " + std::string(300, '7'))), 255u) << "blanks go before the cut";
}

}  // namespace
