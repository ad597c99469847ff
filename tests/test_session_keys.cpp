// The keyboard over a game's grid, as every front end hands it to the
// session: the same key on the same cell gives the same step, whichever
// front end (the desktop's event filter, the page) named it. Run natively and
// under node, over every game of the table.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/grid_moves.h"
#include "app/logic/session.h"
#include "app/logic/speech.h"
#include "support/drawn_neighbour.h"
#include "support/every_game.h"
#include "support/scripted_random.h"

namespace {

using app::Key;
using app::RequestKind;
using app::Session;
using app::Step;
using testing_support::GameCase;
using Name = Key::Name;

Key named(Name name) { return {.name = name}; }
Key typed(std::string text) { return {.text = std::move(text)}; }

const Name kArrows[] = {Name::Up, Name::Down, Name::Left, Name::Right};

class KeysOfEveryGame : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override {
        const GameCase& c = GetParam();
        const Step asked = c.atLevel ? session.startLevel() : session.start();
        ASSERT_TRUE(session.answerPrompt(asked.ask.id, c.number).started);
        ASSERT_TRUE(session.puzzle().has_value());
    }
    const app::Puzzle& puzzle() const { return *session.puzzle(); }
    const app::PuzzleCell* at(int row, int col) const {
        for (const app::PuzzleCell& c : puzzle().cells)
            if (c.row == row && c.col == col) return &c;
        return nullptr;
    }
    const app::PuzzleCell* at(int button) const {
        for (const app::PuzzleCell& c : puzzle().cells)
            if (c.button == button) return &c;
        return nullptr;
    }
    int first(bool given) const {
        for (const app::PuzzleCell& c : puzzle().cells)
            if (c.given == given) return c.button;
        return 0;
    }

    app::DealSeeds seeds{2026};
    Session session{GetParam().game, seeds};
};

// What an arrow must do, from where the game's window draws its cells: the
// cell drawn next that way (with Ctrl, the first to fill on the way), in a
// grid with holes the places with no cell passed over counted; none before
// the edge.
struct Expected {
    int focus = 0;
    std::string notice;
};

TEST_P(KeysOfEveryGame, ArrowsWalkTheGridAsItIsDrawnAndSayWhatTheFocusDoesNot) {
    std::vector<testing_support::DrawnCell> drawn;
    for (const layouts::Cell& c : GetParam().info().layout().cells)
        drawn.push_back({c.button, c.rect.left, c.rect.top, c.rect.width, c.rect.height});
    for (const app::PuzzleCell& from : puzzle().cells)
        for (Name arrow : kArrows)
            for (bool toFill : {false, true}) {
                const app::Direction direction = *app::directionOf(arrow);
                Expected e;
                const int next = testing_support::drawnNeighbour(drawn, from.button, direction);
                for (int to = next; to; to = testing_support::drawnNeighbour(drawn, to, direction))
                    if (!toFill || !at(to)->given) {
                        e.focus = to;
                        break;
                    }
                // The holes of a grid that has them, a grid of square cells,
                // between its row's or column's places.
                int holes = 0;
                if (e.focus && puzzle().holes) {
                    const app::PuzzleCell& end = *at(e.focus);
                    const int dr = (end.row > from.row) - (end.row < from.row);
                    const int dc = (end.col > from.col) - (end.col < from.col);
                    for (int r = from.row + dr, c = from.col + dc; r != end.row || c != end.col; r += dr, c += dc)
                        holes += at(r, c) == nullptr;
                }
                if (e.focus == 0)
                    e.notice = toFill && next ? app::kNoCellToFillNotice : app::kEdgeNotice;
                else if (holes == 1)
                    e.notice = app::kHoleNotice;
                else if (holes > 1)
                    e.notice = std::to_string(holes) + " cases noires sautées";

                const Key key{.name = arrow, .ctrl = toFill};
                const Step s = session.key(from.button, key);
                const std::string what = "from " + std::to_string(from.button) + ", arrow " +
                                         std::to_string(static_cast<int>(arrow)) + (toFill ? " with Ctrl" : "");
                EXPECT_EQ(s.focus, e.focus) << what;
                EXPECT_EQ(s.notice, e.notice) << what;
                EXPECT_TRUE(s.taken) << what;
                EXPECT_EQ(s.ask.kind, RequestKind::None) << what;
                // Held down, an arrow walks on.
                Key held = key;
                held.repeat = true;
                EXPECT_EQ(session.key(from.button, held).focus, e.focus) << what;
            }
    EXPECT_EQ(session.open().id, 0) << "moves ask nothing";
}

// One key on a cell to fill and on a given cell: the step each gives.
struct KeyCase {
    const char* what;
    Key key;
    RequestKind onBlank;               // CellPrompt: the blank cell's prompt opens
    std::optional<std::string> typed;  // what its prompt starts with
    bool taken;
    bool givenNotice;  // on the given cell, the notice that it takes nothing
};

TEST_P(KeysOfEveryGame, EachKeyOpensTheEntryOrNothingAsTheTableSays) {
    const int blank = first(false), given = first(true);
    ASSERT_NE(blank, 0);
    ASSERT_NE(given, 0);
    const RequestKind none = RequestKind::None, prompt = RequestKind::CellPrompt;
    const KeyCase cases[] = {
        {"Enter", named(Name::Enter), prompt, std::nullopt, true, false},
        {"Space", named(Name::Space), prompt, std::nullopt, true, false},
        {"Backspace", named(Name::Backspace), prompt, std::nullopt, true, false},
        {"Delete", named(Name::Delete), prompt, std::nullopt, true, false},
        {"Shift+Enter", {.name = Name::Enter, .shift = true}, prompt, std::nullopt, true, false},
        {"Enter held down", {.name = Name::Enter, .repeat = true}, none, std::nullopt, true, false},
        {"Space held down", {.name = Name::Space, .repeat = true}, none, std::nullopt, true, false},
        {"Ctrl+Enter", {.name = Name::Enter, .ctrl = true}, none, std::nullopt, false, false},
        {"Alt+Backspace", {.name = Name::Backspace, .alt = true}, none, std::nullopt, false, false},
        {"Meta+Delete", {.name = Name::Delete, .meta = true}, none, std::nullopt, false, false},
        {"5", typed("5"), prompt, "5", true, true},
        {"0", typed("0"), prompt, "0", true, true},
        {"-", typed("-"), prompt, "-", true, true},
        {"/", typed("/"), prompt, "/", true, true},
        {"Shift+ +", {.text = "+", .shift = true}, prompt, "+", true, true},
        {"Shift+ *", {.text = "*", .shift = true}, prompt, "*", true, true},
        {"5 held down", {.text = "5", .repeat = true}, prompt, "5", true, true},
        {"Ctrl+5", {.text = "5", .ctrl = true}, none, std::nullopt, false, false},
        {"Alt+5", {.text = "5", .alt = true}, none, std::nullopt, false, false},
        {"a", typed("a"), none, std::nullopt, false, false},
        {"=", typed("="), none, std::nullopt, false, false},
        {"a key that types nothing", typed(""), none, std::nullopt, false, false},
        {"Shift+Up", {.name = Name::Up, .shift = true}, none, std::nullopt, false, false},
        {"Alt+Left", {.name = Name::Left, .alt = true}, none, std::nullopt, false, false},
        {"Meta+Down", {.name = Name::Down, .meta = true}, none, std::nullopt, false, false},
        {"Ctrl+Shift+Right", {.name = Name::Right, .ctrl = true, .shift = true}, none, std::nullopt, false, false},
    };
    for (const KeyCase& c : cases) {
        Step s = session.key(blank, c.key);
        EXPECT_EQ(s.ask.kind, c.onBlank) << c.what;
        EXPECT_EQ(s.taken, c.taken) << c.what;
        EXPECT_EQ(s.notice, "") << c.what;
        EXPECT_EQ(s.focus, 0) << c.what;
        if (s.ask.kind == prompt) {
            EXPECT_EQ(s.ask.cell, blank) << c.what;
            EXPECT_EQ(s.ask.typed, c.typed) << c.what;
            EXPECT_EQ(s.ask.caption, GetParam().info().frame.promptCaption) << c.what;
            // Open, the prompt takes the next key nowhere; cancelled, the cell is empty.
            const Step again = session.key(blank, c.key);
            EXPECT_EQ(again.ask.kind, none) << c.what;
            EXPECT_EQ(session.answerPrompt(s.ask.id, std::nullopt).changedCell, blank) << c.what;
        }
        s = session.key(given, c.key);
        EXPECT_EQ(s.ask.kind, none) << c.what << " on a given cell";
        EXPECT_EQ(s.taken, c.taken) << c.what << " on a given cell";
        EXPECT_EQ(s.notice, c.givenNotice ? app::kGivenCellNotice : "") << c.what << " on a given cell";
        EXPECT_EQ(session.open().id, 0) << c.what;
    }
}

// « V », either case, gives the keyboard to « Vérification » from every cell,
// given or to fill; with Ctrl, Alt or Meta it is not the grid's. The rule as
// read says so.
TEST_P(KeysOfEveryGame, TheCheckKeyGoesToVerificationFromEveryCell) {
    const struct {
        Key key;
        bool toCheck;
    } cases[] = {{typed("V"), true},
                 {typed("v"), true},
                 {{.text = "V", .shift = true}, true},
                 {{.text = "v", .ctrl = true}, false},
                 {{.text = "v", .alt = true}, false},
                 {typed("w"), false}};
    for (const app::PuzzleCell& c : puzzle().cells)
        for (const auto& [key, toCheck] : cases) {
            const Step s = session.key(c.button, key);
            EXPECT_EQ(s.toCheck, toCheck) << key.text << " on cell " << c.button;
            EXPECT_EQ(s.taken, toCheck) << key.text << " on cell " << c.button;
            EXPECT_EQ(s.ask.kind, RequestKind::None) << key.text << " on cell " << c.button;
            EXPECT_EQ(s.notice, "") << key.text << " on cell " << c.button;
        }
    const Step rule = session.rule();
    EXPECT_NE(rule.ask.spoken.find(app::kCheckKeySaid), std::string::npos) << rule.ask.spoken;
    EXPECT_EQ(rule.ask.spoken.find('\r'), std::string::npos) << rule.ask.spoken;
    EXPECT_EQ(rule.ask.spoken.find("  "), std::string::npos) << rule.ask.spoken;
}

// The signs a pupil writes for an operator (the hint's × and ÷, and x and :
// typed for them) are that operator in an operation cell, typed on it or in
// its entry; in a number cell they are no number and open nothing.
TEST_P(KeysOfEveryGame, APupilsSignsAreTheOperatorsInAnOperationCell) {
    const struct {
        std::string sign, op;
    } signs[] = {{"×", "*"}, {"x", "*"}, {"X", "*"}, {"÷", "/"}, {":", "/"}, {"*", "*"}, {"-", "-"}};
    for (const app::PuzzleCell& c : puzzle().cells)
        for (const auto& [sign, op] : signs) {
            const Step s = session.key(c.button, typed(sign));
            if (c.kind != app::CellKind::Operation) {
                if (sign != op) {
                    EXPECT_EQ(s.ask.kind, RequestKind::None) << sign << " on cell " << c.button;
                }
                session.answerPrompt(s.ask.id, std::nullopt);
                continue;
            }
            if (c.given) {
                EXPECT_EQ(s.notice, app::kGivenCellNotice) << sign << " on given cell " << c.button;
                continue;
            }
            ASSERT_EQ(s.ask.kind, RequestKind::CellPrompt) << sign << " on cell " << c.button;
            EXPECT_EQ(s.ask.typed, op) << sign;
            session.answerPrompt(s.ask.id, " " + sign + " ");
            EXPECT_EQ(session.caption(c.button), op) << sign << " typed in the entry";
        }
}

// The game won by keys alone, as a player does: arrows from the first cell to
// each cell to fill, fewest first, its answer typed from its first character.
TEST_P(KeysOfEveryGame, AWholeGameIsWonByKeys) {
    int focus = session.firstCell();
    EXPECT_EQ(focus, app::firstCellToFill(puzzle())) << "the game starts on its first cell to fill";
    for (const app::PuzzleCell& target : puzzle().cells) {
        if (target.given) continue;
        std::map<int, std::vector<Name>> paths{{focus, {}}};
        std::vector<int> reached{focus};
        for (std::size_t i = 0; i < reached.size() && !paths.count(target.button); ++i)
            for (Name arrow : kArrows) {
                const int to = session.key(reached[i], named(arrow)).focus;
                if (to == 0 || paths.count(to)) continue;
                paths[to] = paths[reached[i]];
                paths[to].push_back(arrow);
                reached.push_back(to);
            }
        ASSERT_TRUE(paths.count(target.button)) << "cell " << target.button << " out of the arrows' reach";
        for (Name arrow : paths[target.button]) focus = session.key(focus, named(arrow)).focus;
        ASSERT_EQ(focus, target.button);
        const Step asked = session.key(focus, typed(target.solution.substr(0, 1)));
        ASSERT_EQ(asked.ask.kind, RequestKind::CellPrompt) << "cell " << focus;
        EXPECT_EQ(asked.ask.typed, target.solution.substr(0, 1));
        EXPECT_EQ(session.answerPrompt(asked.ask.id, target.solution).changedCell, focus);
    }
    const Step checked = session.check();
    EXPECT_EQ(checked.ask.kind, RequestKind::Question) << "won";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysOfEveryGame,
                         ::testing::ValuesIn(testing_support::everyGame({
                             {app::Game::Magic3, "100"},
                             {app::Game::Magic4, "100"},
                             {app::Game::Magic5, "1000"},
                             {app::Game::Magic6, "250"},
                             {app::Game::Crossed, "14"},
                             {app::Game::Crossed, "3", 0, true},
                             {app::Game::Grid, "10"},
                         })),
                         testing_support::caseName);

TEST(SessionKeys, WithoutAPuzzleTheArrowsAreTheGridsAndGoNowhere) {
    // Border values whose products overflow: the board builds no puzzle.
    testing_support::ScriptedRandom rng;
    rng.draws = {199, 0, 0, 0, 0, 0, 0, 0, 0, 199};
    Session session(app::Game::Grid, &rng);
    ASSERT_TRUE(session.deal("10").started);
    ASSERT_FALSE(session.puzzle().has_value());
    for (Name arrow : kArrows) {
        const Step s = session.key(12, named(arrow));
        EXPECT_TRUE(s.taken);
        EXPECT_EQ(s.focus, 0);
        EXPECT_EQ(s.notice, "");
    }
    EXPECT_EQ(session.key(12, named(Name::Enter)).ask.kind, RequestKind::None);
    EXPECT_EQ(session.firstCell(), 1) << "the keyboard on the grid's first cell";
}

}  // namespace
