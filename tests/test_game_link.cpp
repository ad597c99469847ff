// Links that give a game back: a deal's link, read again and dealt from the
// same seed, gives the same puzzle; a wrong link is refused with the French
// message a player reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/game_link.h"
#include "app/logic/games.h"
#include "app/logic/session.h"
#include "rt/random_source.h"
#include "support/every_game.h"

namespace {

using testing_support::GameCase;

// The result is a view into the string held by s, so the argument must outlive it. Callers pass
// named variables or members, not temporaries.
std::optional<std::string_view> part(const std::optional<std::string>& s) {
    return s ? std::optional<std::string_view>(*s) : std::nullopt;
}

// Each cell's solution, marked where it is given.
std::vector<std::string> cellsOf(const app::Puzzle& puzzle) {
    // The prefix makes the comparison cover which cells are given, not just the solutions: a given
    // 7 becomes "=7" and a blank one "?7", so two puzzles with the same numbers but other blanks
    // differ.
    std::vector<std::string> cells;
    for (const app::PuzzleCell& c : puzzle.cells) cells.push_back((c.given ? "=" : "?") + c.solution);
    return cells;
}

class LinkOfEveryGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(LinkOfEveryGame, DealtAgainGivesTheSamePuzzle) {
    const GameCase& c = GetParam();
    app::DealSeeds seeds(987654321);
    app::Session first(c.game, seeds);
    EXPECT_FALSE(first.link()) << "no deal, no link";
    const app::Step asked = c.atLevel ? first.startLevel() : first.start();
    ASSERT_TRUE(first.answerPrompt(asked.ask.id, c.number).started);
    ASSERT_TRUE(first.link());
    const app::GameLink link = *first.link();

    // The link in its texts, as an address carries them.
    const std::optional<std::string> level = link.level ? std::optional(std::to_string(link.level)) : std::nullopt;
    const std::optional<std::string> seed = link.seed ? std::optional(std::to_string(*link.seed)) : std::nullopt;
    EXPECT_EQ(seed.has_value(), c.game != app::Game::Crossed) << "only a deal that draws names its seed";
    const app::LinkReading read = app::readLink(link.game->cliName, part(link.number), part(level), part(seed));
    ASSERT_TRUE(read.link) << read.error;

    // Another session, its own seeds from the clock.
    app::DealSeeds other(std::nullopt);
    app::Session again(c.game, other);
    ASSERT_TRUE(again.dealLink(*read.link).started);
    ASSERT_TRUE(first.puzzle() && again.puzzle());
    EXPECT_EQ(cellsOf(*again.puzzle()), cellsOf(*first.puzzle()));
    EXPECT_EQ(again.board().number, first.board().number);
    EXPECT_EQ(again.board().level, first.board().level);
    ASSERT_TRUE(again.link());
    EXPECT_EQ(again.link()->seed, link.seed) << "the link of a deal from a link is that link";
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOfEveryGame,
                         ::testing::ValuesIn(testing_support::everyGame({
                             {app::Game::Magic3, "15"},
                             {app::Game::Magic4, "100"},
                             {app::Game::Magic5, "65"},
                             {app::Game::Magic6, "200"},
                             {app::Game::Crossed, "7"},
                             {app::Game::Crossed, "2", 0, true},
                             {app::Game::Crossed, "3", 0, true},
                             {app::Game::Grid, "12"},
                         })),
                         testing_support::caseName);

struct Refused {
    const char* game;
    // Views, so their text must outlive the case; the table below uses string literals. An empty
    // optional means the part is absent, which is not the same as "": an absent number is
    // accepted, an empty one is refused as no integer.
    std::optional<std::string_view> number, level, seed;
    std::string message;
};

// What an unknown game's link is told: every game of the table by its short name.
std::string unknownGame(const std::string& name) {
    std::string games;
    for (const app::GameInfo& g : app::games()) games += (games.empty() ? "" : ", ") + std::string(g.cliName);
    return "Jeu inconnu : '" + name + "' ; les jeux sont " + games + ".";
}

class RefusedLink : public ::testing::TestWithParam<Refused> {};

// The whole message is compared, so a change of wording or of a game's range in the code has to be
// made in the table as well.
TEST_P(RefusedLink, SaysWhyInFrench) {
    const Refused& r = GetParam();
    const app::LinkReading read = app::readLink(r.game, r.number, r.level, r.seed);
    EXPECT_FALSE(read.link);
    EXPECT_EQ(read.error, r.message);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLink,
    ::testing::Values(
        Refused{"carre9", "100", {}, {}, unknownGame("carre9")}, Refused{"", {}, {}, {}, unknownGame("")},
        Refused{"carre4", "abc", {}, {}, "'abc' n'est pas une valeur entière correcte"},
        Refused{"carre4", "", {}, {}, "'' n'est pas une valeur entière correcte"},
        Refused{"carre4", "5000", {}, "1", "Nombre hors limites : de 10 à 1000"},
        Refused{"croises", "17", {}, {}, "Nombre hors limites : de 1 à 16"},
        Refused{"carre4", "100", "2", {}, "Ce jeu n'a pas de niveaux."},
        Refused{"croises", "10", "4", {}, "Nombre hors limites : de 1 à 3"},
        Refused{"croises", "10", "x", {}, "'x' n'est pas une valeur entière correcte"},
        Refused{"croises", "-5", "2", {}, "Erreur de vérification d'étendue"},
        Refused{"carre4",
                "100",
                {},
                "-1",
                "Graine incorrecte : '-1' ; une graine est un nombre entier de 0 à 9007199254740991."},
        Refused{"carre4",
                "100",
                {},
                "9007199254740992",
                "Graine incorrecte : '9007199254740992' ; une graine est un nombre entier de 0 à 9007199254740991."},
        Refused{"grille",
                "12",
                {},
                "1e5",
                "Graine incorrecte : '1e5' ; une graine est un nombre entier de 0 à 9007199254740991."},
        Refused{"grille",
                "12",
                {},
                "",
                "Graine incorrecte : '' ; une graine est un nombre entier de 0 à 9007199254740991."}));

TEST(Links, PartsLeftOutAreDrawnAsTheChooserWould) {
    // The game alone: its start prompt.
    const auto game = app::readLink("carre5", {}, {}, {});
    ASSERT_TRUE(game.link);
    EXPECT_FALSE(game.link->number);
    EXPECT_FALSE(game.link->seed);
    // A level without its number: a grid drawn anew; a seed is of no use there.
    const auto level = app::readLink("croises", {}, "2", "77");
    ASSERT_TRUE(level.link);
    EXPECT_EQ(level.link->level, 2);
    // The link is still valid although "77" is a correct seed: without a number the seed is
    // dropped, and dealOptions() carries none either.
    EXPECT_FALSE(level.link->seed);
    EXPECT_FALSE(app::dealOptions(*level.link).seed);
    // The highest seed is taken.
    const auto highest = app::readLink("carre3", "15", {}, "9007199254740991");
    ASSERT_TRUE(highest.link);
    // This is the accepted side of the limit; the next number up is among the refused links.
    EXPECT_EQ(highest.link->seed, app::kHighestLinkSeed);
}

// The boards of a session's first deals, each started from the prompt.
std::vector<std::vector<std::string>> firstDeals(std::optional<std::uint64_t> seed, int deals) {
    app::DealSeeds seeds(seed);
    app::Session session(app::Game::Magic5, seeds);
    std::vector<std::vector<std::string>> boards;
    for (int i = 0; i < deals; ++i) {
        const app::Step asked = i ? session.newGame() : session.start();
        session.answerPrompt(asked.ask.id, "200");
        boards.push_back(cellsOf(*session.puzzle()));
    }
    return boards;
}

TEST(Links, ASeededSessionReplaysItsDealsInTurn) {
    const auto deals = firstDeals(42, 3);
    EXPECT_EQ(firstDeals(42, 3), deals);
    EXPECT_NE(deals[0], deals[1]) << "each deal from a seed of its own";
    EXPECT_NE(firstDeals(43, 1)[0], deals[0]);
}

TEST(Links, ALinksSeedServesItsDealAlone) {
    app::DealSeeds seeds(7);
    app::Session first(app::Game::Magic6, seeds);
    ASSERT_TRUE(first.deal("200").started);
    const app::GameLink link = *first.link();
    ASSERT_TRUE(link.seed);

    app::DealSeeds otherSeeds(8);
    app::Session other(app::Game::Magic6, otherSeeds);
    // Asked while a prompt is open, the link deals nothing, and the next deal
    // draws a seed of its own.
    const app::Step prompt = other.start();
    EXPECT_FALSE(other.dealLink(link).started);
    ASSERT_TRUE(other.answerPrompt(prompt.ask.id, "200").started);
    EXPECT_NE(other.link()->seed, link.seed);
    // A deal that fails leaves the board's link as it was.
    const app::GameLink before = *other.link();
    EXPECT_EQ(other.deal("abc").ask.kind, app::RequestKind::Fault);
    other.answerMessage(other.open().id, false);
    EXPECT_EQ(other.link()->seed, before.seed);
    EXPECT_EQ(other.link()->number, before.number);
    // A link that names the game alone opens its start prompt. A session
    // whose deals draw from a plain source has no links.
    const app::LinkReading game = app::readLink("carre6", {}, {}, {});
    rt::ClockRandom clock;
    app::Session plain(app::Game::Magic6, &clock);
    const app::Step asked = plain.dealLink(*game.link);
    ASSERT_EQ(asked.ask.kind, app::RequestKind::StartPrompt);
    ASSERT_TRUE(plain.answerPrompt(asked.ask.id, "200").started);
    EXPECT_FALSE(plain.link());
}

}  // namespace
