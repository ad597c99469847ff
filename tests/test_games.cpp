// The table of games: what every entry must hold for the chooser, the
// windows and the features over all games to reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/speech.h"
#include "rt/random_source.h"
#include "rt/runtime.h"

namespace {

using layouts::Rect;

// Compares field by field. The tests wrap it in EXPECT_TRUE because this overload sits in an
// unnamed namespace outside layouts, where argument-dependent lookup from inside EXPECT_EQ's
// templates would not find it.
bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The rectangle for button n, counted from 1. Only the rectangle is read, so the empty strings and
// the repeated n are filler; other tests check that an entry's real button gets the same one.
Rect placeOf(int n) { return layouts::chooserButton(n, "", "", n, "").button.rect; }

TEST(GameTable, EntriesFollowTheEnumAndNumberTheChooserButtonsInOrder) {
    // Sets drop duplicates, so after the loop a set as large as the table proves that no two
    // entries share a value.
    std::set<int> tabOrders;
    std::set<std::string> names, cliNames, captions, glyphs;
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const app::GameInfo& g = all[i];
        EXPECT_EQ(static_cast<std::size_t>(g.game), i) << g.cliName;
        EXPECT_EQ(g.chooserButton, static_cast<int>(i) + 1) << g.cliName;
        // Addresses are compared, not contents: both lookups must return the table's own element,
        // and a copy with equal fields would fail.
        EXPECT_EQ(&app::gameInfo(g.game), &g);
        EXPECT_EQ(&app::gameOfButton(g.chooserButton), &g);
        EXPECT_EQ(std::string(g.chooser.name), "BitBtn" + std::to_string(g.chooserButton)) << g.cliName;
        tabOrders.insert(g.chooser.tabOrder);
        names.insert(g.chooser.name);
        cliNames.insert(std::string(g.cliName));
        captions.insert(g.chooser.caption);
        glyphs.insert(g.chooser.glyph);
        EXPECT_NE(g.rule, nullptr) << g.cliName;
        EXPECT_LE(g.start.lowest, g.start.highest) << g.cliName;
    }
    EXPECT_EQ(tabOrders.size(), all.size()) << "two buttons share a place in the tab order";
    // With as many distinct values as entries, a smallest of 1 and a largest equal to the count
    // leave no gap: the tab orders are a permutation of 1 to the count.
    EXPECT_EQ(*tabOrders.begin(), 1);
    EXPECT_EQ(*tabOrders.rbegin(), static_cast<int>(all.size()));
    for (const auto* set : {&names, &cliNames, &captions, &glyphs}) EXPECT_EQ(set->size(), all.size());
    // Buttons count from 1, so 0 and the count plus one are the nearest numbers on either side
    // that must be refused.
    EXPECT_THROW(app::gameOfButton(0), std::out_of_range);
    EXPECT_THROW(app::gameOfButton(static_cast<int>(all.size()) + 1), std::out_of_range);
}

// What an entry takes from its place, for a table of seven: the six as
// they have always been named and tabbed to, and a seventh after them.
TEST(GameTable, AnEntrysGameButtonNameTabOrderAndPictureFollowFromItsPlace) {
    const auto six = app::games().first(6);
    // A copy, so that blanking fields below leaves the real table alone.
    std::vector<app::GameInfo> written(six.begin(), six.end());
    // The seventh starts as a double of the sixth, its game value included; numbered() must give
    // it the value 6 from its place, whatever it came in with.
    written.push_back(written.back());
    written.back().codeId = 6;
    written.back().cliName = "septieme";
    for (app::GameInfo& g : written) {
        // The derived fields are emptied first. Otherwise the six would bring in their right
        // values, and the checks would pass even if numbered() did nothing.
        g.chooserButton = 0;
        g.chooser.name.clear();
        g.chooser.tabOrder = 0;
        g.chooser.glyph.clear();
    }
    const std::vector<app::GameInfo> seven = app::numbered(written);
    ASSERT_EQ(seven.size(), 7u);
    // Indexed by button number less one: button 3 is tabbed to first, then 2, 4 and 1. From button
    // 5 on, the tab order equals the number.
    const std::vector<int> tabOrders{4, 2, 1, 3, 5, 6, 7};
    for (int n = 1; n <= 7; ++n) {
        const app::GameInfo& g = seven[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(std::string(g.cliName));
        EXPECT_EQ(static_cast<int>(g.game), n - 1);
        EXPECT_EQ(g.chooserButton, n);
        EXPECT_EQ(g.chooser.name, "BitBtn" + std::to_string(n));
        EXPECT_EQ(g.chooser.tabOrder, tabOrders[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(g.chooser.glyph, ":/pictures/chooser" + std::to_string(n) + ".svg");
        // The layout built from the entry must carry the derived values through, not just the
        // entry itself.
        const layouts::ChooserButton b = g.button();
        EXPECT_EQ(std::string(b.button.name), g.chooser.name);
        EXPECT_EQ(b.tabOrder, g.chooser.tabOrder);
        EXPECT_EQ(std::string(b.glyph.resource), g.chooser.glyph);
        EXPECT_TRUE(b.button.rect == placeOf(n));
    }
    EXPECT_EQ(seven.back().codeId, 6u) << "the sheet codes' number is the entry's own";
}

// What a sheet offers beyond the number: a name for every level, a puzzle
// for the choices, and a game's own level one of its levels, or none when
// its levels stand in place of the number.
TEST(GameTable, EverySheetLevelHasItsNameAndAPuzzle) {
    for (const app::GameInfo& info : app::games()) {
        const app::SheetChoices& offered = info.sheetChoices;
        SCOPED_TRACE(std::string(info.cliName));
        // An entry with no levels must have no names either.
        EXPECT_EQ(offered.levelNames.size(), static_cast<std::size_t>(offered.levels));
        for (std::string_view name : offered.levelNames) EXPECT_FALSE(name.empty());
        // Tables alone also call for a puzzle, even where there are no levels.
        if (offered.levels > 0 || offered.tables) {
            EXPECT_NE(offered.puzzle, nullptr);
        }
        if (offered.levelInPlaceOfNumber) {
            EXPECT_EQ(offered.gameLevel, 0);
        } else if (offered.levels > 0) {
            // Levels count from 1, both ends included: with three levels, 1, 2 and 3 pass. An
            // entry with no levels is not checked here.
            EXPECT_TRUE(offered.gameLevel >= 1 && offered.gameLevel <= offered.levels);
        }
    }
}

TEST(ChooserLayout, SixButtonsLieWhereTheyAlwaysHaveInA436By144Client) {
    const layouts::Chooser six = layouts::chooser(6);
    EXPECT_EQ(six.form.clientWidth, 436);
    EXPECT_EQ(six.form.clientHeight, 144);
    // The panel is one pixel taller than the client.
    EXPECT_TRUE((six.panel.rect == Rect{0, 0, 436, 145}));
    // Two columns, filled row by row: odd numbers at left 19, even ones at 19 + 199 = 218. Rows
    // are 32 apart but buttons 33 high, so each row overlaps the next by one pixel. Button 5, in
    // the third row, has its top at 19 + 2 × 32 = 83.
    const std::vector<Rect> places{{19, 19, 199, 33},  {218, 19, 199, 33}, {19, 51, 199, 33},
                                   {218, 51, 199, 33}, {19, 83, 199, 33},  {218, 83, 199, 33}};
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(placeOf(n) == places[static_cast<std::size_t>(n - 1)]) << "button " << n;
}

TEST(ChooserLayout, ASeventhButtonStartsANewRowAndTheClientGrowsToHoldIt) {
    EXPECT_TRUE((placeOf(7) == Rect{19, 115, 199, 33}));
    EXPECT_TRUE((placeOf(8) == Rect{218, 115, 199, 33}));
    const layouts::Chooser seven = layouts::chooser(7);
    EXPECT_EQ(seven.form.clientWidth, 436);
    // One more row adds the row step of 32, not the button height of 33, giving 176.
    EXPECT_EQ(seven.form.clientHeight, 144 + 32);
    EXPECT_EQ(seven.panel.rect.height, seven.form.clientHeight + 1);
    // The eighth button fills the right half of the seventh's row, so the height stays at 176.
    EXPECT_EQ(layouts::chooser(8).form.clientHeight, seven.form.clientHeight);
}

TEST(ChooserLayout, EveryGamesButtonLiesWithinTheChoosersClient) {
    const layouts::FormSpec& form = app::chooserLayout().form;
    for (const app::GameInfo& g : app::games()) {
        const Rect r = g.button().button.rect;
        EXPECT_GE(r.left, 0) << g.cliName;
        EXPECT_GE(r.top, 0) << g.cliName;
        EXPECT_LE(r.left + r.width, form.clientWidth) << g.cliName;
        EXPECT_LE(r.top + r.height, form.clientHeight) << g.cliName;
        // Ties the entry's own button to the position its number gives, so the layout tests above
        // hold for the real table too.
        EXPECT_TRUE(r == placeOf(g.chooserButton)) << g.cliName;
    }
}

TEST(Rules, TheMenuHoldsEachDistinctRuleOnceInTheOrderOfItsFirstGame) {
    std::vector<const app::Rule*> expected;
    // A vector searched by pointer keeps the order of first appearance; a set of pointers would
    // sort by address and lose it.
    for (const app::GameInfo& g : app::games())
        if (std::find(expected.begin(), expected.end(), g.rule) == expected.end()) expected.push_back(g.rule);
    EXPECT_EQ(app::rules(), expected);
    // Distinct rule objects could still carry the same item text, so the names are checked apart
    // from the pointers.
    std::set<std::string> items;
    for (const app::Rule* r : app::rules()) items.insert(std::string(r->item));
    EXPECT_EQ(items.size(), app::rules().size()) << "two menu items share an objectName";
}

TEST(GameTable, TheSixGamesComeFirstUnderTheirNames) {
    std::vector<std::string> names;
    // Only the first six are pinned, which leaves room for games added after them.
    for (const app::GameInfo& g : app::games().first(6)) names.emplace_back(g.cliName);
    EXPECT_EQ(names, (std::vector<std::string>{"carre3", "carre4", "carre5", "carre6", "croises", "grille"}));
}

TEST(Rules, TheSixGamesPlayByThreeRules) {
    std::vector<std::string> items;
    for (const app::Rule* r : app::rules()) items.emplace_back(r->item);
    // Drops the rules of later games. With fewer than three rules this would pad with empty
    // strings, and the comparison would fail.
    items.resize(3);
    EXPECT_EQ(items, (std::vector<std::string>{"Carrmagique1", "Calculscroiss1", "Grillechiffe1"}));
    // The four magic squares must share one rule object, the first in the menu, not four equal
    // ones.
    for (app::Game g : {app::Game::Magic3, app::Game::Magic4, app::Game::Magic5, app::Game::Magic6})
        EXPECT_EQ(&app::rule(app::gameInfo(g)), app::rules()[0]);
}

// A puzzle of each game for its lowest and highest numbers.
std::vector<app::Puzzle> puzzlesOf(const app::GameInfo& g) {
    rt::ClockRandom rng;
    // A fixed seed gives the same puzzles on every call and run. The braced list is evaluated left
    // to right, so the lowest number draws first and the highest goes on from where it stopped.
    rng.seedWith(19);
    return {app::newPuzzle(g.game, rt::intToStr(g.start.lowest), rng),
            app::newPuzzle(g.game, rt::intToStr(g.start.highest), rng)};
}

TEST(WindowDescriptions, EachGameHasItsOwnQuotingItsNumber) {
    // Declared outside both loops, so a description may not recur between games, nor between the
    // two puzzles of one game.
    std::set<std::string> seen;
    for (const app::GameInfo& g : app::games())
        for (const app::Puzzle& p : puzzlesOf(g)) {
            const std::string d = app::windowDescription(p);
            EXPECT_NE(d.find(p.number), std::string::npos) << g.cliName << ": " << d;
            EXPECT_TRUE(seen.insert(d).second) << g.cliName << " says what another game says: " << d;
        }
}

// Each cell is named first by its place, the one every game says ("ligne 2,
// colonne 3") or the game's own, which no other cell of its puzzle has, and
// then at least by its kind.
TEST(CellNames, EveryCellOfEveryGameSaysItsPlaceAndAKind) {
    for (const app::GameInfo& g : app::games())
        for (const app::Puzzle& p : puzzlesOf(g)) {
            // Started afresh for each puzzle: a place may recur in another puzzle but not within
            // one.
            std::set<std::string> places;
            for (const app::PuzzleCell& c : p.cells) {
                const app::CellSpeech said = app::cellSpeech(g, p, c, "");
                const std::string name = app::cellName(p, c, "");
                // Only games without a cellSpeech of their own must use the common wording; the
                // others are held just to the checks that follow.
                if (!g.cellSpeech) {
                    const std::string place = "ligne " + std::to_string(c.row) + ", colonne " + std::to_string(c.col);
                    EXPECT_EQ(said.place, place) << g.cliName;
                }
                EXPECT_FALSE(said.place.empty()) << g.cliName << ": " << name;
                EXPECT_TRUE(places.insert(said.place).second) << g.cliName << ": two cells said at " << said.place;
                // Searching backwards from position 0 can match only there, so this asks whether
                // the name starts with the place.
                EXPECT_EQ(name.rfind(said.place, 0), 0u) << g.cliName << ": " << name;
                EXPECT_FALSE(said.kind.empty()) << g.cliName << ": " << name;
            }
        }
}

TEST(FailureMessages, EveryGameHasOneWithinTheTextLimit) {
    // A number that fills the text limit by itself, so a message that quoted it whole with even
    // one more character would be too long.
    const std::string longest(rt::kMaxText, '9');
    for (const app::GameInfo& g : app::games()) {
        EXPECT_FALSE(g.frame.failure(rt::intToStr(g.start.lowest)).empty()) << g.cliName;
        EXPECT_LE(rt::length(g.frame.failure(longest)), rt::kMaxText) << g.cliName;
    }
}

}  // namespace
