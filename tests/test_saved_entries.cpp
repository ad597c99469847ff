// The player's entries kept aside and put back on the same puzzle dealt
// again (a page reloaded); a saved text of another puzzle, or one that is
// malformed, is refused whole and changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/game_link.h"
#include "app/logic/session.h"
#include "support/every_game.h"

namespace {

using testing_support::GameCase;

// A session of the case's game, dealt as its chooser deals it, from the seed given.
struct Dealt {
    // Members are initialised in the order they are declared, so seeds must stay above session,
    // whose constructor is handed it.
    app::DealSeeds seeds;
    app::Session session;

    // Opens the level prompt or the number prompt, as the case says, and answers it at once by the
    // request's id. GoogleTest's ASSERT_ macros cannot be used in a constructor, so the outcome is
    // left in started for the test to assert.
    Dealt(const GameCase& c, std::uint64_t seed) : seeds(seed), session(c.game, seeds) {
        const app::Step asked = c.atLevel ? session.startLevel() : session.start();
        started = session.answerPrompt(asked.ask.id, c.number).started;
    }
    bool started = false;
};

// Types an entry into every other cell that takes one, the first with
// spaces around it, which the cell does not keep.
void typeEntries(app::Session& session) {
    // Stays true until one entry has been typed: it selects the padded text and, after the loop,
    // tells whether anything was typed at all.
    bool first = true;
    bool skip = false;
    for (int cell = 1; cell <= static_cast<int>(session.cells().size()); ++cell) {
        // std::exchange gives the old value of skip and flips it, and it runs only for a cell that
        // takes an entry. The alternation thus counts fillable cells alone: with 2, 3, 5 and 8
        // fillable, 2 and 5 are typed.
        if (!session.takesEntry(cell) || std::exchange(skip, !skip)) continue;
        const app::Step asked = session.press(cell);
        ASSERT_EQ(asked.ask.kind, app::RequestKind::CellPrompt);
        // The text follows from the cell's number, so no two cells get the same one and a
        // misplaced entry shows. Cell 4 gets 28.
        const std::string text = std::to_string(cell * 7);
        session.answerPrompt(asked.ask.id, first ? "  " + text + "\t" : text);
        first = false;
    }
    // A fatal failure here leaves only this function; the calling test runs on.
    ASSERT_FALSE(first) << "no cell took an entry";
}

class SavedEntriesOfEveryGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(SavedEntriesOfEveryGame, PutBackOnTheSamePuzzleFromItsLink) {
    const GameCase& c = GetParam();
    Dealt played(c, 424242);
    ASSERT_TRUE(played.started);
    const std::vector<std::string> dealt = played.session.captions();
    typeEntries(played.session);
    const std::vector<std::string> typed = played.session.captions();
    // Without a visible change, the comparisons after restoring would pass even if nothing was put
    // back.
    ASSERT_NE(typed, dealt);
    const std::string saved = played.session.savedEntries();

    // The page reloaded: a session of its own, dealt from the address's link.
    app::DealSeeds other(std::nullopt);
    // No seed is given to this source, so the same captions below have to come from what the link
    // carries.
    app::Session again(c.game, other);
    ASSERT_TRUE(again.dealLink(*played.session.link()).started);
    ASSERT_EQ(again.captions(), dealt);
    EXPECT_TRUE(again.restoreEntries(saved));
    EXPECT_EQ(again.captions(), typed);
    // Saving again must give the same text, so repeated reloads do not alter it.
    EXPECT_EQ(again.savedEntries(), saved);
    // What was put back is checked as what was typed.
    EXPECT_EQ(again.check().ask.text, played.session.check().ask.text);
}

TEST_P(SavedEntriesOfEveryGame, AnotherPuzzleRefusesThem) {
    const GameCase& c = GetParam();
    Dealt played(c, 424242);
    ASSERT_TRUE(played.started);
    typeEntries(played.session);
    const std::string saved = played.session.savedEntries();

    // Another seed deals another puzzle of the same number, or the same one
    // where the number fixes it: the seed is the puzzle's identity all the same.
    Dealt other(c, 777);
    ASSERT_TRUE(other.started);
    const std::vector<std::string> before = other.session.captions();
    const app::GameLink a = *other.session.link(), b = *played.session.link();
    // The game is the same on both sides, so number, level and seed decide. Two links that carry
    // no seed compare equal as well, and the entries must then be accepted.
    const bool sameIdentity = a.number == b.number && a.level == b.level && a.seed == b.seed;
    EXPECT_EQ(other.session.restoreEntries(saved), sameIdentity);
    // Where the identity is the same the entries have just been written, so the captions are
    // expected to stay only after a refusal.
    if (!sameIdentity) {
        EXPECT_EQ(other.session.captions(), before);
    }

    // No other game takes them.
    for (const app::Game g : testing_support::tableGames()) {
        if (g == c.game) continue;
        // The seed is the one the saved puzzle was dealt from, so a different seed cannot be the
        // reason for the refusal.
        app::DealSeeds seeds(424242);
        app::Session session(g, seeds);
        const app::Step asked = session.start();
        ASSERT_TRUE(session.answerPrompt(asked.ask.id, std::string(session.info().start.defaultText)).started);
        const std::vector<std::string> shown = session.captions();
        EXPECT_FALSE(session.restoreEntries(saved)) << session.info().cliName;
        EXPECT_EQ(session.captions(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, SavedEntriesOfEveryGame,
                         ::testing::ValuesIn(testing_support::everyGame({
                             {app::Game::Crossed, "7"},
                             {app::Game::Crossed, "2", 0, true},
                         })),
                         testing_support::caseName);

// A saved text changed in one place, as storage the page does not control
// may give it. Its parts as written: the deal's seed, the count of cells
// taking an entry, the first of them with its entry.
struct SavedParts {
    // firstEntry holds its leading space, the cell, the length of the text, a colon and the text,
    // for example " 4 2:28". It has no trailing space, and the changes below rely on that when
    // they join it to other parts.
    std::string seed, count, firstCell, firstEntry;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The change is a plain function pointer, so the lambdas in the table cannot capture; what they
// need comes through their arguments.
struct Malformed {
    const char* name;
    std::string (*change)(const std::string& saved, const SavedParts& at);
};

// Changes the first occurrence only. When there is none, the result says "not found", which the
// test looks for: otherwise a row that no longer fits the format would be refused for the wrong
// reason and pass.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    return at == std::string::npos ? "(" + from + " not found)" : s.replace(at, from.size(), to);
}

using P = const SavedParts&;
// Texts are written with their length in front, as in "6:carre4", so the replacements of game and
// number keep the length and alter only the content. The rows name this game and number outright
// and fit no other deal.
const Malformed kMalformed[] = {
    {"empty", [](const std::string&, P) { return std::string(); }},
    {"cut", [](const std::string& s, P) { return s.substr(0, s.size() - 1); }},
    {"cutInTheHead", [](const std::string& s, P) { return s.substr(0, 20); }},
    {"trailing", [](const std::string& s, P) { return s + " "; }},
    {"anotherMark", [](const std::string& s, P) { return replaced(s, "entries-1", "entries-2"); }},
    {"anotherGame", [](const std::string& s, P) { return replaced(s, " 6:carre4 ", " 6:carre5 "); }},
    {"anotherNumber", [](const std::string& s, P) { return replaced(s, " 3:100 ", " 3:101 "); }},
    {"anotherLevel", [](const std::string& s, P) { return replaced(s, " 3:100 0 ", " 3:100 1 "); }},
    {"anotherSeed", [](const std::string& s, P at) { return replaced(s, " " + at.seed + " ", " 424243 "); }},
    {"seedLeftOut", [](const std::string& s, P at) { return replaced(s, " " + at.seed + " ", " - "); }},
    {"seedOverflowing",
     [](const std::string& s, P at) { return replaced(s, " " + at.seed + " ", " 99999999999999999999999 "); }},
    {"fewerCells",
     [](const std::string& s, P at) {
         // Only the count is lowered; the entries after it stay, so the text is well formed but
         // disagrees with the puzzle.
         return replaced(s, " " + at.count + " ", " " + std::to_string(std::stoi(at.count) - 1) + " ");
     }},
    {"aGivenCell", [](const std::string& s,
                      P at) { return replaced(s, " " + at.count + at.firstEntry, " " + at.count + " 1 2:28"); }},
    {"lengthPastTheEnd",
     [](const std::string& s, P at) { return replaced(s, at.firstEntry, " " + at.firstCell + " 99999:28"); }},
    {"negativeLength",
     [](const std::string& s, P at) { return replaced(s, at.firstEntry, " " + at.firstCell + " -2:28"); }},
    {"captionWithSpaces",
     [](const std::string& s, P at) { return replaced(s, at.firstEntry, " " + at.firstCell + " 4: 28 "); }},
    {"captionTooLong",
     [](const std::string& s, P at) {
         // The length given, 300, agrees with the 300 sevens that follow, so only the size of the
         // caption is left as a reason to refuse.
         return replaced(s, at.firstEntry, " " + at.firstCell + " 300:" + std::string(300, '7'));
     }},
    {"tooLong", [](const std::string& s, P) { return s + std::string(std::size_t{1} << 21, ' '); }},
};

class MalformedEntries : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedEntries, AreRefusedAndChangeNothing) {
    // Must stay this game and this number, since the table searches for " 6:carre4 " and " 3:100
    // ".
    const GameCase square{app::Game::Magic4, "100"};
    Dealt played(square, 424242);
    ASSERT_TRUE(played.started);
    typeEntries(played.session);
    // Collected in ascending order, so the front is the cell typeEntries filled first, and the
    // size is the count that the saved text carries.
    const std::vector<int> entries = [&] {
        std::vector<int> cells;
        for (int cell = 1; cell <= static_cast<int>(played.session.cells().size()); ++cell)
            if (played.session.takesEntry(cell)) cells.push_back(cell);
        return cells;
    }();
    // The row aGivenCell puts an entry into cell 1, which is a test of a given cell only if cell 1
    // takes none.
    ASSERT_NE(entries.front(), 1) << "the square's first cell is given";
    const std::string first = std::to_string(entries.front());
    // The length is written as a fixed 2, which fits only while seven times the first cell has two
    // digits, that is for cells 2 to 14.
    const SavedParts at{std::to_string(*played.session.link()->seed), std::to_string(entries.size()), first,
                        " " + first + " 2:" + std::to_string(entries.front() * 7)};
    const std::string saved = played.session.savedEntries();
    // Pins the order of the parts in the saved text. The space at the end also requires something
    // to follow the first entry.
    ASSERT_NE(saved.find(" " + at.seed + " " + at.count + at.firstEntry + " "), std::string::npos) << saved;
    const std::string changed = GetParam().change(saved, at);
    // A row that changed nothing would hand over a good text and expect it to be refused.
    ASSERT_NE(changed, saved);
    ASSERT_EQ(changed.find("not found"), std::string::npos) << changed;

    // Dealt from the same number and seed, so the saved text belongs to this puzzle and the change
    // alone can cause the refusal.
    Dealt again(square, 424242);
    const std::vector<std::string> before = again.session.captions();
    // The message is cut short because the row tooLong adds 2,097,152 spaces.
    EXPECT_FALSE(again.session.restoreEntries(changed)) << changed.substr(0, 200);
    EXPECT_EQ(again.session.captions(), before);
    // The same session takes the unchanged text right after the refusal, so a refusal must not
    // leave it half restored or blocked.
    EXPECT_TRUE(again.session.restoreEntries(saved)) << "the text as saved is put back";
}

INSTANTIATE_TEST_SUITE_P(Saved, MalformedEntries, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedEntries, NoneBeforeADealNorWhileARequestIsOpen) {
    const GameCase square{app::Game::Magic3, "15"};
    Dealt played(square, 5);
    typeEntries(played.session);
    const std::string saved = played.session.savedEntries();

    // The same seed as the saved game's, but no start: what is missing is the deal itself.
    app::DealSeeds seeds(5);
    app::Session fresh(square.game, seeds);
    EXPECT_EQ(fresh.savedEntries(), "");
    EXPECT_FALSE(fresh.restoreEntries(saved)) << "no puzzle dealt yet";

    Dealt again(square, 5);
    const std::vector<std::string> before = again.session.captions();
    // The prompt is deliberately left unanswered. The text matches this puzzle, so the open
    // request is the only thing that stands against it.
    const app::Step asked = again.session.press(again.session.firstCell());
    ASSERT_EQ(asked.ask.kind, app::RequestKind::CellPrompt);
    EXPECT_FALSE(again.session.restoreEntries(saved)) << "a prompt open";
    EXPECT_EQ(again.session.captions(), before);
}

}  // namespace
