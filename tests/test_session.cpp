// The game session over every game of the table, as a front end without
// modal dialogs drives it: each call returns what to open, and the answer
// comes back by the request's id.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "app/logic/hint.h"
#include "app/logic/session.h"
#include "app/logic/speech.h"
#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/puzzle.h"
#include "layout/contrast.h"
#include "rt/runtime.h"
#include "support/every_game.h"
#include "support/scripted_random.h"

namespace {

using app::RequestKind;
using app::Session;
using app::Step;
using testing_support::ScriptedRandom;

// GoogleTest builds a new fixture for each test and each game, so every test begins with a session
// that has dealt nothing and a random source with no calls recorded.
class SessionGame : public ::testing::TestWithParam<app::Game> {
protected:
    const app::GameInfo& info() const { return app::gameInfo(GetParam()); }
    std::string lowest() const { return std::to_string(info().start.lowest); }

    // Through the start prompt with a number the game accepts.
    void startWith(const std::string& typed) {
        // The request and its answer are two separate calls joined by the id. A fatal failure in
        // this helper returns to the test, which then goes on.
        const Step asked = session.start();
        ASSERT_EQ(asked.ask.kind, RequestKind::StartPrompt);
        const Step dealt = session.answerPrompt(asked.ask.id, typed);
        ASSERT_TRUE(dealt.started) << typed;
        // The helpers below dereference the puzzle without asking, so they may be used only after
        // a start that passed this.
        ASSERT_TRUE(session.puzzle().has_value());
    }
    // Writes a text into a cell through its prompt.
    void enter(int cell, const std::string& text) {
        // A press writes nothing by itself; the caption changes when the prompt is answered, and
        // the step then names the cell that was changed.
        const Step asked = session.press(cell);
        ASSERT_EQ(asked.ask.kind, RequestKind::CellPrompt) << "cell " << cell;
        const Step written = session.answerPrompt(asked.ask.id, text);
        EXPECT_EQ(written.changedCell, cell);
    }
    // Fills only the cells that are not given, since pressing a given one opens no prompt and
    // would fail inside enter.
    void fillWithTheSolution() {
        for (const app::PuzzleCell& c : session.puzzle()->cells)
            if (!c.given) enter(c.button, c.solution);
    }
    // Gives 0 when every cell is given. Cells are numbered from 1, so 0 is no cell.
    int firstToFill() const {
        for (const app::PuzzleCell& c : session.puzzle()->cells)
            if (!c.given) return c.button;
        return 0;
    }

    // Declared before the session, which is given its address: it must be built first and
    // destroyed last. The argument 7 is repeated by the test that compares deals.
    ScriptedRandom rng = testing_support::recording(7);
    Session session{GetParam(), &rng};
};

TEST_P(SessionGame, TheStartPromptCarriesTheGamesTextAndDefault) {
    const Step s = session.start();
    EXPECT_EQ(s.ask.kind, RequestKind::StartPrompt);
    // An id of 0 stands for no request, so a real one must differ from it.
    EXPECT_NE(s.ask.id, 0);
    EXPECT_EQ(s.ask.caption, app::kStartCaption);
    EXPECT_EQ(s.ask.text, info().start.prompt);
    EXPECT_EQ(s.ask.defaultText, info().start.defaultText);
    EXPECT_TRUE(s.ask.notice.empty());
    EXPECT_EQ(session.open().id, s.ask.id);
}

TEST_P(SessionGame, ANumberOutOfRangeAsksAgainWithANoticeUntilCancelled) {
    Step s = session.start();
    // The values just outside the range on either side: for a range of 1 to 16 these are 0 and 17.
    for (const std::int32_t refused : {info().start.lowest - 1, info().start.highest + 1}) {
        // Each refusal opens a new prompt with an id of its own, so s has to be replaced before
        // the next answer.
        s = session.answerPrompt(s.ask.id, std::to_string(refused));
        ASSERT_EQ(s.ask.kind, RequestKind::StartPrompt) << refused;
        EXPECT_EQ(s.ask.notice, app::outOfRangeNotice(info().start));
        EXPECT_EQ(s.ask.text, info().start.prompt) << "the prompt itself looks as before";
        EXPECT_EQ(s.ask.defaultText, info().start.defaultText);
        EXPECT_EQ(session.number(), std::to_string(refused)) << "kept as typed, also when refused";
        EXPECT_FALSE(s.started);
    }
    // An answer without a text is a cancel. It also puts the number back to the default, dropping
    // the refused one that was kept until here.
    s = session.answerPrompt(s.ask.id, std::nullopt);
    EXPECT_EQ(s.ask.kind, RequestKind::None);
    EXPECT_FALSE(s.started);
    EXPECT_EQ(session.number(), info().start.defaultText);
    EXPECT_FALSE(session.confirmed());
    EXPECT_FALSE(session.playing());
    EXPECT_TRUE(rng.calls.empty()) << "nothing seeded, nothing drawn";
}

TEST_P(SessionGame, AnAcceptedNumberIsSeededThenDealtAsTheTableDealsIt) {
    // The two leading blanks do not prevent the start, and they must survive in the number, which
    // is kept exactly as typed.
    const std::string typed = "  " + std::to_string(info().start.highest);
    startWith(typed);
    EXPECT_TRUE(session.confirmed());
    EXPECT_TRUE(session.playing());
    EXPECT_EQ(session.number(), typed);
    EXPECT_EQ(session.board().number, typed);
    ASSERT_FALSE(rng.calls.empty());
    EXPECT_EQ(rng.calls.front(), ScriptedRandom::kSeeding) << "the random source is seeded before the game draws";

    // A second source made with the same argument gives the same draws, so the game's own deal,
    // called directly, tells what the session should hold.
    ScriptedRandom same = testing_support::recording(7);
    const app::Puzzle expected = app::newPuzzle(GetParam(), typed, same);
    const app::Puzzle& dealt = *session.puzzle();
    ASSERT_EQ(dealt.cells.size(), expected.cells.size());
    ASSERT_EQ(session.cells().size(), expected.cells.size());
    for (const app::PuzzleCell& c : expected.cells) {
        // Buttons count from 1 and the vector from 0: button 5 is at index 4.
        const app::PuzzleCell& d = dealt.cells[static_cast<std::size_t>(c.button - 1)];
        EXPECT_EQ(d.solution, c.solution) << "cell " << c.button;
        EXPECT_EQ(d.given, c.given) << "cell " << c.button;
        // A given cell shows its number or sign, a blank one nothing; only
        // the blank ones take an entry.
        EXPECT_EQ(session.caption(c.button), c.given ? c.solution : "") << "cell " << c.button;
        EXPECT_EQ(session.takesEntry(c.button), !c.given) << "cell " << c.button;
    }
    // The expected texts are built from the number as typed, blanks included, because that is what
    // the session was given.
    const app::TickerTexts t = app::tickerTexts(GetParam(), typed);
    EXPECT_EQ(session.ticker().texte, t.texte);
    EXPECT_EQ(session.tickerPosition(), 0);
    EXPECT_EQ(session.tickerCaption(), "");
}

TEST_P(SessionGame, ACellTakesItsEntryWithoutTheBlanksAroundAndCancelEmptiesIt) {
    startWith(lowest());
    const int cell = firstToFill();
    // The second argument is text already typed when the prompt opens. It travels in typed and
    // leaves the default text empty.
    Step s = session.press(cell, std::string("4"));
    ASSERT_EQ(s.ask.kind, RequestKind::CellPrompt);
    EXPECT_EQ(s.ask.caption, info().frame.promptCaption);
    EXPECT_EQ(s.ask.text, info().frame.promptText);
    EXPECT_EQ(s.ask.defaultText, "");
    EXPECT_EQ(s.ask.cell, cell);
    EXPECT_EQ(s.ask.typed, std::optional<std::string>("4"));
    s = session.answerPrompt(s.ask.id, std::string(" \t42 x "));
    EXPECT_EQ(s.changedCell, cell);
    // "42 x" is no number and is kept all the same: an entry is not judged when written, only when
    // the grid is checked.
    EXPECT_EQ(session.caption(cell), "42 x") << "only the blanks around go";

    s = session.press(cell);
    EXPECT_FALSE(s.ask.typed.has_value());
    // Cancelling a cell's prompt clears the cell; it does not leave the earlier entry standing.
    session.answerPrompt(s.ask.id, std::nullopt);
    EXPECT_EQ(session.caption(cell), "");

    for (const app::PuzzleCell& c : session.puzzle()->cells)
        if (c.given) {
            EXPECT_EQ(session.press(c.button).ask.kind, RequestKind::None) << "given cell " << c.button;
        }
    // Both ends just outside the cells, 0 and one past the last, must be ignored without a
    // request.
    EXPECT_EQ(session.press(0).ask.kind, RequestKind::None);
    EXPECT_EQ(session.press(static_cast<int>(session.cells().size()) + 1).ask.kind, RequestKind::None);
}

TEST_P(SessionGame, AWrongGridFailsWithTheGamesMessageAndTheGameGoesOn) {
    startWith(lowest());
    fillWithTheSolution();
    const int cell = firstToFill();
    // A zero in front of the right answer: 12 becomes 012, equal in value but not in text, and the
    // grid must still fail.
    enter(cell, "0" + session.caption(cell));
    Step s = session.check();
    ASSERT_EQ(s.ask.kind, RequestKind::Failure);
    EXPECT_EQ(s.ask.text, app::failureMessage(GetParam(), lowest()));
    s = session.answerMessage(s.ask.id, false);
    EXPECT_FALSE(s.over);
    EXPECT_EQ(s.ask.kind, RequestKind::None);
    EXPECT_TRUE(session.playing());
    EXPECT_EQ(session.caption(cell).front(), '0') << "a failed check changes nothing";
}

TEST_P(SessionGame, AWinAsksForAnotherGameAndYesAsksForItsNumber) {
    // Both answers are tried on one session, so the second round also shows that a new game can
    // start after a win.
    for (const bool yes : {true, false}) {
        startWith(lowest());
        fillWithTheSolution();
        Step s = session.check();
        ASSERT_EQ(s.ask.kind, RequestKind::Question);
        EXPECT_EQ(s.ask.text, app::kBravo);
        s = session.answerMessage(s.ask.id, yes);
        EXPECT_TRUE(s.over);
        EXPECT_FALSE(session.playing());
        if (yes) {
            EXPECT_EQ(s.ask.kind, RequestKind::StartPrompt);
            EXPECT_EQ(s.ask.defaultText, info().start.defaultText);
            // Yes leaves a start prompt open. It must be cancelled, as the next round's start
            // would be refused while a request is open.
            session.answerPrompt(s.ask.id, std::nullopt);
        } else {
            EXPECT_EQ(s.ask.kind, RequestKind::None);
        }
    }
}

TEST_P(SessionGame, AClosedGameCanStillBeCheckedButNotStartedTwice) {
    startWith(lowest());
    EXPECT_EQ(session.start().ask.kind, RequestKind::None) << "its game is on";
    fillWithTheSolution();
    // Closing keeps the puzzle and the entries, so the full grid is still found right afterwards.
    session.close();
    EXPECT_EQ(session.check().ask.kind, RequestKind::Question);
}

TEST_P(SessionGame, NouveauEndsTheGameAndAsksForTheNextNumber) {
    startWith(lowest());
    // The game ends as soon as the new one is asked for, before any number is given: cancelling
    // the prompt would not bring it back.
    const Step s = session.newGame();
    EXPECT_TRUE(s.over);
    EXPECT_EQ(s.ask.kind, RequestKind::StartPrompt);
    EXPECT_FALSE(session.playing());
}

TEST_P(SessionGame, TheHintIsTheGamesAndItsAnswerFocusesItsCell) {
    startWith(lowest());
    // Worked out from the same board and captions before the session is asked, so both look at the
    // same state.
    const app::Hint expected = info().hint(session.board(), session.captions());
    Step s = session.hint();
    ASSERT_EQ(s.ask.kind, RequestKind::Information);
    EXPECT_EQ(s.ask.text, expected.text);
    EXPECT_EQ(s.ask.spoken, expected.said()) << "a screen reader hears its calculation in words";
    EXPECT_EQ(s.focus, 0) << "the keyboard moves once the message is answered";
    s = session.answerMessage(s.ask.id, false);
    EXPECT_EQ(s.focus, expected.button);

    s = session.rule();
    ASSERT_EQ(s.ask.kind, RequestKind::Information);
    EXPECT_EQ(s.ask.text, app::rule(info()).message);
    EXPECT_EQ(s.ask.spoken, app::ruleSaid(info())) << "the rule is said with the key to « Vérification »";
    // A rule points to no cell, so answering it moves no focus, unlike the hint above.
    EXPECT_EQ(session.answerMessage(s.ask.id, false).focus, 0);
}

TEST_P(SessionGame, OneRequestAtATime) {
    startWith(lowest());
    const int cell = firstToFill();
    const Step open = session.press(cell);
    ASSERT_EQ(open.ask.kind, RequestKind::CellPrompt);
    // The braced list runs its calls from left to right while the cell's prompt stays open, so
    // each of them meets the same open request.
    for (const Step& refused :
         {session.press(cell), session.check(), session.hint(), session.rule(), session.newGame(), session.start()}) {
        EXPECT_EQ(refused.ask.kind, RequestKind::None);
        EXPECT_FALSE(refused.over);
    }
    EXPECT_TRUE(session.playing()) << "a refused Nouveau ended nothing";
    EXPECT_EQ(session.open().id, open.ask.id);
    // Answers to anything but the open request change nothing.
    EXPECT_EQ(session.answerPrompt(open.ask.id + 1, std::string("5")).changedCell, 0);
    // The id is the right one here and only the kind of answer is wrong; both have to match.
    EXPECT_EQ(session.answerMessage(open.ask.id, true).changedCell, 0);
    EXPECT_EQ(session.open().id, open.ask.id) << "a prompt is not answered as a message";
    EXPECT_EQ(session.caption(cell), "");

    // Withdrawn, it is as if never asked: its late answer is dropped.
    session.withdraw(open.ask.id);
    EXPECT_EQ(session.open().kind, RequestKind::None);
    EXPECT_EQ(session.answerPrompt(open.ask.id, std::string("5")).changedCell, 0);
    EXPECT_EQ(session.caption(cell), "");
    EXPECT_EQ(session.press(cell).ask.kind, RequestKind::CellPrompt) << "the next request opens";
}

TEST_P(SessionGame, TheTickerStepsFromTheStartAndCloseStartsItAgain) {
    startWith(lowest());
    const app::TickerTexts t = app::tickerTexts(GetParam(), lowest());
    // The expected position and caption are kept beside the session and moved on by tickerStep, so
    // the two must agree after every tick and not just at the end.
    std::int16_t position = 0;
    std::string caption;
    // Runs past twice the reset count, so that starting over is covered too: a count of 10 gives
    // 23 steps.
    for (int i = 0; i < 2 * info().frame.resetCount + 3; ++i) {
        app::tickerStep(position, caption, t.texte, t.texte2, info().frame.resetCount);
        ASSERT_EQ(session.tick(), caption) << "tick " << i;
        ASSERT_EQ(session.tickerPosition(), position);
    }
    session.close();
    EXPECT_EQ(session.tickerPosition(), 0);
    EXPECT_EQ(session.tickerCaption(), "");
    EXPECT_EQ(session.tick(), " ") << "the crawl starts again with its first character";
}

// A front end that answers late, twice, or for requests long gone, as a
// page driven from JavaScript may: random calls and answers, with what must
// hold after each.
TEST_P(SessionGame, RandomCallsAndLateAnswersKeepOneRequestAndChangeNothingElse) {
    // A fixed seed for each game, so a failing run can be repeated, while the games do not all
    // follow the same sequence of calls.
    std::mt19937 pick(static_cast<unsigned>(GetParam()) + 11);
    // Gives 0 to n - 1. n must be above 0, since it is the divisor.
    const auto any = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    // Read before anything is dealt: the number of cells belongs to the game and must not change
    // with any deal, which is checked after every step.
    const int cellCount = static_cast<int>(session.cells().size());
    // Answers of several kinds: nothing, blanks around, letters, numbers in and out of range,
    // signs, and 300 characters to press on the limit for captions checked below.
    const std::string texts[] = {"", " 7 ", "abc", "0", "999999", std::string(300, '8'), "-", "*", lowest()};
    int lastId = 0;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        // The state before the call, kept so that a refused call can be shown to have changed
        // nothing.
        const app::Request before = session.open();
        const std::vector<std::string> captions = session.captions();
        const bool playing = session.playing();
        const std::string& text = texts[any(static_cast<int>(std::size(texts)))];
        // An id: the open one, one gone, one never given, or none.
        const int id = any(4) == 0 ? lastId - any(3) : any(4) == 0 ? lastId + 1 + any(2) : before.id;
        // Stays as it is, with no request, for the calls below that return no step.
        Step s;
        bool asks = true;        // whether the call may open a request
        bool answering = false;  // whether it answers or withdraws by id
        switch (any(11)) {
        case 0: s = session.start(); break;
        // Reaches from 1 to one past the last cell, so a press outside the grid is among the
        // calls.
        case 1: s = session.press(1 + any(cellCount + 1), any(2) ? std::optional(text) : std::nullopt); break;
        case 2: s = session.check(); break;
        case 3: s = session.hint(); break;
        case 4: s = session.rule(); break;
        case 5: s = session.newGame(); break;
        // Deals without a prompt. Two times out of three the number is a valid one, so that there
        // is often a puzzle to act on; otherwise any of the texts may go in, faults included.
        case 6: s = session.deal(any(3) ? lowest() : text); break;
        // Close may change whether a game is on even with a request open, so it is kept out of the
        // comparison with the state before.
        case 7:
            session.close();
            asks = false;
            break;
        case 8:
            for (int i = any(200); i > 0; --i) session.tick();
            asks = false;
            break;
        case 9:
            answering = true;
            // One answer in four is a cancel.
            s = session.answerPrompt(id, any(4) ? std::optional(text) : std::nullopt);
            break;
        default:
            answering = true;
            // The id may belong to a prompt, a message or nothing; two times out of three it is
            // answered as a message, otherwise withdrawn.
            if (any(3))
                s = session.answerMessage(id, any(2) == 0);
            else
                session.withdraw(id);
            break;
        }
        // Remembers the newest id given, from which the late and the never given ids of later
        // steps are derived.
        if (s.ask.id != 0) lastId = s.ask.id;
        if (s.ask.kind != RequestKind::None) {
            ASSERT_NE(s.ask.id, 0);
            ASSERT_EQ(session.open().id, s.ask.id) << "what was asked is the open request";
            ASSERT_GT(s.ask.id, before.id);
        }
        // The kind and the id must agree: there is an open request exactly when its id is not 0.
        ASSERT_EQ(session.open().kind == RequestKind::None, session.open().id == 0);
        // Excludes only an answer or a withdrawal that names the open request. With request 12
        // open, an answer to 11 falls under these checks and must leave 12 in place.
        if (before.id != 0 && asks && !(answering && id == before.id)) {
            // Anything but the open request's own answer: it stays open, alone.
            ASSERT_EQ(session.open().id, before.id);
            ASSERT_EQ(s.ask.kind, RequestKind::None);
            ASSERT_EQ(session.captions(), captions);
            ASSERT_EQ(session.playing(), playing);
        }
        // Holds after each step whatever was typed, so the 300 eights can never stand in a cell
        // whole if that is above the limit.
        for (const std::string& c : session.captions()) ASSERT_LE(rt::length(c), rt::kMaxText);
        ASSERT_EQ(static_cast<int>(session.cells().size()), cellCount);
        // The position may reach the reset count itself but not pass it.
        ASSERT_TRUE(session.tickerPosition() >= 0 && session.tickerPosition() <= info().frame.resetCount);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SessionGame, ::testing::ValuesIn(testing_support::tableGames()),
                         [](const auto& p) { return std::string(app::gameInfo(p.param).cliName); });

// Faults of the logic come back as the error report's messages.
TEST(SessionFault, ATextThatIsNoIntegerIsTheConversionFaultAndStartsNothing) {
    ScriptedRandom rng;
    Session session(app::Game::Magic3, &rng);
    Step s = session.start();
    s = session.answerPrompt(s.ask.id, std::string("abc"));
    ASSERT_EQ(s.ask.kind, RequestKind::Fault);
    EXPECT_EQ(s.ask.text, "'abc' n'est pas une valeur entière correcte");
    EXPECT_EQ(session.number(), "abc");
    EXPECT_FALSE(s.started);
    // The fault is a request like any other and has to be answered before start can open a prompt
    // again.
    s = session.answerMessage(s.ask.id, false);
    EXPECT_EQ(s.ask.kind, RequestKind::None);
    s = session.start();
    EXPECT_TRUE(session.answerPrompt(s.ask.id, std::string("10")).started) << "the next start works";
}

TEST(SessionFault, ADealThatFaultsLeavesTheGameAsItWas) {
    ScriptedRandom rng;
    Session session(app::Game::Magic4, &rng);
    // Dealing directly skips the start prompt and its range, which is how a number as large as the
    // one below reaches the game.
    ASSERT_TRUE(session.deal("20").started);
    const std::vector<std::string> before = session.captions();
    const Step s = session.deal("40000");  // no 16-bit sum
    ASSERT_EQ(s.ask.kind, RequestKind::Fault);
    EXPECT_EQ(s.ask.text, rt::kRangeMessage);
    EXPECT_FALSE(s.started);
    // Board and captions still belong to 20: a deal that faults must not replace any part of the
    // game before it.
    EXPECT_EQ(session.board().number, "20");
    EXPECT_EQ(session.captions(), before);
}

TEST(SessionFault, BordersWhoseProductsOverflowShowAndTheCheckReportsTheOverflow) {
    // Border values beyond what the start allows: 200 at (1, 2) and at (2, 1).
    ScriptedRandom rng;
    // A border value is its draw plus one, so 199 gives 200. The first draw goes to cell 2, at (1,
    // 2); the tenth to cell 11, at (2, 1), as a row has ten cells. Their product at (2, 2), 40000,
    // is beyond a signed 16-bit number.
    rng.draws = {199, 0, 0, 0, 0, 0, 0, 0, 0, 199};
    Session session(app::Game::Grid, &rng);
    ASSERT_TRUE(session.deal("10").started);
    // The deal counts as started although there is no puzzle: the borders are shown, but the
    // answers could not be worked out.
    EXPECT_FALSE(session.puzzle().has_value());
    EXPECT_EQ(session.caption(2), "200");
    EXPECT_EQ(session.caption(11), "200");
    EXPECT_FALSE(session.takesEntry(12)) << "no puzzle, nothing to fill";
    // The overflow comes back from the check as a fault, not as a wrong grid.
    const Step s = session.check();
    ASSERT_EQ(s.ask.kind, RequestKind::Fault);
    EXPECT_EQ(s.ask.text, rt::kOverflowMessage);
}

// Generated crossed grids: the level prompt, and the grids it deals.
app::DealOptions at(int level, std::uint64_t number) {
    // Nothing is checked here, so a test can also ask for what does not exist, such as level 4 or
    // a number beyond 32 bits.
    app::DealOptions options;
    options.choices.level = level;
    options.seed = number;
    return options;
}

// Always plays Crossed, with a script that starts empty: each test puts in the draws that its
// deals will use.
class SessionLevels : public ::testing::Test {
protected:
    // Through the level prompt; the grid's number drawn as the script says.
    void startAt(const std::string& level, std::uint16_t drawn) {
        // Queued before the prompt is answered, because the answer deals at once and takes the
        // draw. The grid's number is the draw plus one.
        rng.draws.push_back(drawn);
        const Step asked = session.startLevel();
        ASSERT_EQ(asked.ask.kind, RequestKind::StartPrompt);
        const Step dealt = session.answerPrompt(asked.ask.id, level);
        ASSERT_TRUE(dealt.started) << level;
    }
    // Presses and answers in pairs, since a second press would be refused while the first prompt
    // is open.
    void fillWithTheSolution() {
        for (const app::PuzzleCell& c : session.puzzle()->cells)
            if (!c.given) {
                const Step asked = session.press(c.button);
                ASSERT_EQ(asked.ask.kind, RequestKind::CellPrompt) << "cell " << c.button;
                session.answerPrompt(asked.ask.id, c.solution);
            }
    }
    // What the board must show: the generated grid of its level and number.
    void expectTheGrid(int level, std::uint32_t number) {
        // Compares the session with a grid generated directly from level and number, so it also
        // requires that these two alone settle the grid.
        EXPECT_EQ(session.board().level, level);
        EXPECT_EQ(session.board().number, std::to_string(number));
        const crossed::Grid grid = crossed::generatedGrid(level, number);
        for (int cell = 1; cell <= crossed::kCells; ++cell) {
            const crossed::Cell& c = grid.cells[static_cast<std::size_t>(cell - 1)];
            EXPECT_EQ(session.caption(cell), c.blank ? "" : c.text) << "cell " << cell;
            EXPECT_EQ(session.takesEntry(cell), c.blank) << "cell " << cell;
        }
    }

    // Past::Fails makes a draw beyond the script an error, so a deal that draws more often than
    // expected does not go unnoticed.
    ScriptedRandom rng{std::vector<std::uint16_t>{}, ScriptedRandom::Past::Fails};
    Session session{app::Game::Crossed, &rng};
};

TEST_F(SessionLevels, TheLevelPromptAsksAsTheChoosersDoes) {
    Step s = session.startLevel();
    ASSERT_EQ(s.ask.kind, RequestKind::StartPrompt);
    EXPECT_EQ(s.ask.caption, "Initialisation");
    EXPECT_EQ(s.ask.text, "Donnez le niveau de la grille\r au hasard (de 1 à 3).");
    EXPECT_EQ(s.ask.defaultText, "1");
    // The values on either side of 1 to 3, and a negative one.
    for (const std::string refused : {"0", "4", "-1"}) {
        s = session.answerPrompt(s.ask.id, refused);
        ASSERT_EQ(s.ask.kind, RequestKind::StartPrompt) << refused;
        EXPECT_EQ(s.ask.notice, "Nombre hors limites : de 1 à 3");
        EXPECT_EQ(s.ask.text, "Donnez le niveau de la grille\r au hasard (de 1 à 3).") << "asked again as before";
    }
    s = session.answerPrompt(s.ask.id, std::string("deux"));
    // A text that is no number is a fault and not another prompt, so the level has to be asked for
    // anew afterwards.
    ASSERT_EQ(s.ask.kind, RequestKind::Fault);
    EXPECT_EQ(s.ask.text, "'deux' n'est pas une valeur entière correcte");
    EXPECT_FALSE(s.started);
    // Until this message is answered, startLevel would open nothing.
    session.answerMessage(s.ask.id, false);
    s = session.startLevel();
    session.answerPrompt(s.ask.id, std::nullopt);
    EXPECT_FALSE(session.playing());
    EXPECT_TRUE(rng.calls.empty()) << "nothing seeded, nothing drawn before a level is accepted";
}

TEST_F(SessionLevels, ALevelDealsTheGridOfANumberDrawnAfterSeeding) {
    startAt(" 2", 4820);
    // Seeding and one draw are all that is asked of the source: the rest of the grid comes from
    // its number. A further draw would break the tie between number and grid.
    EXPECT_EQ(rng.calls, (std::vector<int>{ScriptedRandom::kSeeding, static_cast<int>(crossed::kDrawnNumbers)}));
    expectTheGrid(2, 4821);
    EXPECT_EQ(session.number(), " 2") << "the level as typed";
    EXPECT_EQ(app::windowDescription(*session.puzzle()),
              "Calculs croisés, grille au hasard n° 4821, niveau 2, trouvez les nombres et les opérations qui "
              "manquent aux calculs de chaque ligne et de chaque colonne");
    EXPECT_EQ(session.ticker().texte, app::tickerTexts(app::Game::Crossed, "1").texte) << "the game's own texts";
    // Depends on the level: 3 digits for this grid of level 2, while level 3 reaches 4.
    EXPECT_EQ(app::gameInfo(app::Game::Crossed).widestNumber(session.board()), 3);
}

TEST_F(SessionLevels, YesAndNouveauDealANewGridOfTheSameLevelInPlace) {
    // A draw of 9998 gives grid 9999.
    startAt("3", 9998);
    expectTheGrid(3, 9999);
    fillWithTheSolution();
    Step s = session.check();
    ASSERT_EQ(s.ask.kind, RequestKind::Question);
    // The draw has to be there before the answer, since Yes deals within that call. 0 is the
    // lowest draw and gives grid 1.
    rng.draws.push_back(0);
    s = session.answerMessage(s.ask.id, true);
    EXPECT_TRUE(s.started);
    EXPECT_FALSE(s.over) << "the window stays, with the new grid";
    EXPECT_EQ(s.ask.kind, RequestKind::None) << "no prompt";
    EXPECT_TRUE(session.playing());
    expectTheGrid(3, 1);
    EXPECT_TRUE(session.takesEntry(s.focus)) << "the keyboard on a cell of the new grid to fill";
    for (int cell = 1; cell < s.focus; ++cell) EXPECT_FALSE(session.takesEntry(cell)) << "the first such cell";

    // Nouveau takes the same path as Yes: a draw of 41 gives grid 42, again at level 3.
    rng.draws.push_back(41);
    s = session.newGame();
    EXPECT_TRUE(s.started);
    EXPECT_FALSE(s.over);
    EXPECT_EQ(s.ask.kind, RequestKind::None);
    expectTheGrid(3, 42);

    // No: the game ends and its window closes.
    fillWithTheSolution();
    s = session.check();
    s = session.answerMessage(s.ask.id, false);
    EXPECT_TRUE(s.over);
    EXPECT_FALSE(s.started);
    EXPECT_FALSE(session.playing());
    // Each scripted draw was taken, one for the start, one for Yes and one for Nouveau, and No
    // needed none.
    EXPECT_TRUE(rng.used());
}

TEST_F(SessionLevels, TheCataloguesPromptAndGridsStayAfterAGeneratedGrid) {
    startAt("1", 6);
    // A start is refused while a game is on, so the generated grid has to be closed first.
    session.close();
    Step s = session.start();
    EXPECT_EQ(s.ask.text, "Donnez le numéro de la grille\r à calculer (de 1 à 16).");
    s = session.answerPrompt(s.ask.id, std::string("17"));
    EXPECT_EQ(s.ask.notice, "Nombre hors limites : de 1 à 16");
    ASSERT_TRUE(session.answerPrompt(s.ask.id, std::string("5")).started);
    // Level 0 marks a grid of the catalogue. It must not keep the 1 of the generated grid before
    // it.
    EXPECT_EQ(session.board().level, 0);
    EXPECT_EQ(app::windowDescription(*session.puzzle()),
              "Calculs croisés, grille 5, trouvez les nombres et les opérations qui manquent aux calculs de chaque "
              "ligne et de chaque colonne");
    const auto expected = crossed::cellViews("5");
    for (int cell = 1; cell <= crossed::kCells; ++cell)
        EXPECT_EQ(session.caption(cell), expected[static_cast<std::size_t>(cell - 1)].caption) << "cell " << cell;
    // What Nouveau does depends on the grid shown: one of the catalogue ends and asks for a
    // number, a generated one is replaced in place.
    s = session.newGame();
    EXPECT_TRUE(s.over);
    EXPECT_EQ(s.ask.text, "Donnez le numéro de la grille\r à calculer (de 1 à 16).") << "Nouveau asks again";
}

TEST_F(SessionLevels, AGameWithoutLevelsHasNoLevelPrompt) {
    // A session of its own for a game without levels; the one of the fixture plays Crossed and is
    // not used here.
    ScriptedRandom none;
    Session magic(app::Game::Magic3, &none);
    EXPECT_EQ(magic.startLevel().ask.kind, RequestKind::None);
    EXPECT_EQ(magic.open().kind, RequestKind::None);
}

TEST_F(SessionLevels, ALevelOfNoGridIsARangeFaultAndChangesNothing) {
    // A good grid first, so that there is something a failing deal could spoil.
    ASSERT_TRUE(session.deal("", at(1, 7)).started);
    const std::vector<std::string> before = session.captions();
    for (const int level : {-1, 4}) {
        const Step s = session.deal("", at(level, 7));
        ASSERT_EQ(s.ask.kind, RequestKind::Fault) << level;
        EXPECT_EQ(s.ask.text, rt::kRangeMessage);
        // Answered inside the loop, since the next deal would be refused while the fault is open.
        session.answerMessage(s.ask.id, false);
        EXPECT_EQ(session.captions(), before);
        EXPECT_EQ(session.board().level, 1);
    }
    // A number beyond 32 bits names no grid: cut short, it would name another.
    const Step s = session.deal("", at(1, (std::uint64_t{1} << 32) + 7));
    // Cut to 32 bits the number would be 7, the grid already shown. The captions would then look
    // right, so only the fault tells the two cases apart.
    ASSERT_EQ(s.ask.kind, RequestKind::Fault);
    EXPECT_EQ(s.ask.text, rt::kRangeMessage);
    EXPECT_EQ(session.captions(), before);
}

// Whatever colours a generated grid draws, given and blank cells read well
// on the cell face; the answers at level 3 reach four digits.
TEST_F(SessionLevels, GeneratedCellsReadWellOnTheirFace) {
    // Each deal replaces the grid before it without closing the game or asking anything, which
    // lets one session go through 200 grids of each level.
    for (int level = 1; level <= crossed::kLevels; ++level)
        for (std::uint32_t number = 1; number <= 200; ++number) {
            ASSERT_TRUE(session.deal("", at(level, number)).started);
            for (int cell = 1; cell <= crossed::kCells; ++cell)
                ASSERT_GE(layouts::contrastRatio(session.cells()[static_cast<std::size_t>(cell - 1)].colour,
                                                 layouts::kCellFace),
                          layouts::kHighContrastRatio)
                    << "level " << level << ", number " << number << ", cell " << cell;
        }
    // The board still holds the last grid dealt, number 200 of the highest level.
    EXPECT_EQ(app::gameInfo(app::Game::Crossed).widestNumber(session.board()), 4);
}

TEST(SessionCrossed, ANumberOfNoGridShowsEmptyCellsThatTakeNothing) {
    ScriptedRandom rng;
    Session session(app::Game::Crossed, &rng);
    // A grid with content comes first, so that anything left behind by the next deal would show.
    ASSERT_TRUE(session.deal("7").started);
    // Dealing directly does not apply the prompt's range of 1 to 16: 17 counts as started, but has
    // no content.
    ASSERT_TRUE(session.deal("17").started);
    for (int cell = 1; cell <= static_cast<int>(session.cells().size()); ++cell) {
        EXPECT_EQ(session.caption(cell), "") << "nothing of grid 7 stays: cell " << cell;
        EXPECT_EQ(session.press(cell).ask.kind, RequestKind::None) << "cell " << cell;
    }
    // A grid without content is neither won nor a fault: the check gives the ordinary failure.
    const Step s = session.check();
    EXPECT_EQ(s.ask.kind, RequestKind::Failure);
    EXPECT_EQ(s.ask.text, "Il y a une erreur !.");
}

}  // namespace
