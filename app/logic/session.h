// A game's session: the whole flow of one game between the game's own logic
// (the table of games) and a front end. It asks for the start number and
// deals, keeps the cells and what the player wrote in them, checks, answers
// "Indice", runs the ticker and ends the game or starts it again.
//
// It never opens a dialog. Every call returns a Step: what changed, and the
// prompt or message the front end must open now, if any. The front end opens
// it when it can (a modal dialog, a page's <dialog>) and hands the answer
// back later by the request's id. Only one request is open at a time: while
// one is, every call that would ask something asks nothing and changes
// nothing, and an answer to any other id is dropped.
//
// A fault of the logic (a text that is no integer, an overflow, a range) never
// leaves a call: it comes back as a Fault request whose text is the fault's
// message, the same the error report shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "layout/types.h"
#include "rt/random_source.h"

namespace app {

struct GameLink;

// Options of a deal: a worksheet's choices (a level, multiplication
// tables) and a fixed seed. Of the deals on screen, only a generated crossed
// grid reads them: its level, and its number as the seed.
struct DealOptions {
    PuzzleChoices choices;              // none: the game's own puzzles
    std::optional<std::uint64_t> seed;  // none: the random source as it is seeded; a generated
                                        // puzzle's number then drawn from it
};

enum class RequestKind {
    None,
    StartPrompt,  // the number a game starts with: edited in place, OK or Cancel
    CellPrompt,   // a cell's entry: an empty edit box, OK or Cancel
    Information,  // "Indice", the rule: an information message with OK
    Failure,      // a failed check: a plain message with OK
    Question,     // "Bravo !! . Une autre partie ?": a warning with Yes and No
    Fault,        // a fault of the logic: the error box, with OK
};

// What the front end must open. Texts are UTF-8; "\r" is a line break.
struct Request {
    int id = 0;  // what the answer names; 0 for none
    RequestKind kind = RequestKind::None;
    std::string caption;  // prompts: their caption
    std::string text;     // the prompt's text or the message
    // A message a screen reader says otherwise (a hint's calculation in
    // words); empty when it says the text.
    std::string spoken;
    std::string defaultText;  // prompts: what the edit box starts with, and what Cancel gives
    // A start prompt asked again: why, said to a screen reader before the
    // prompt, which itself looks as before. Empty the first time.
    std::string notice;
    int cell = 0;                      // a cell prompt: its cell (button number)
    std::optional<std::string> typed;  // a cell prompt opened by a key: what was typed already
};

// What a call changed, and what to open next.
struct Step {
    Request ask;           // kind None: nothing to open
    bool started = false;  // a new game was dealt: show it
    bool over = false;     // the game ended: close its window
    int changedCell = 0;   // a cell whose caption changed (button number)
    int focus = 0;         // the cell to give the keyboard to
    bool toCheck = false;  // give the keyboard to « Vérification » (its key, kCheckKey)
    // What a screen reader is told where the focus alone says nothing (the
    // grid's edge, no cell to fill that way, a black square passed over, a
    // key typed on a given cell); with a focus, said with the cell it goes
    // to. Empty: nothing.
    std::string notice;
    bool taken = false;  // the key was the grid's: it goes no further (no button clicks, no page scrolls)
};

class Session {
public:
    // rng is where the deals draw from; none: the program's source
    // (rt::random()) as it is when the deal runs.
    explicit Session(Game game, rt::RandomSource* rng = nullptr);
    // Deals drawn from seeds, so that each deal's link deals it again.
    Session(Game game, DealSeeds& seeds);

    Game game() const { return game_; }
    const GameInfo& info() const { return gameInfo(game_); }

    // --- The start. The start prompt, with the game's text and default;
    // nothing while a request is open or the game is on. Accepted, its number
    // is dealt with these options.
    Step start(DealOptions options = {});
    // The level prompt of a game with generated puzzles (GameInfo::levels),
    // which behaves as the start prompt. Accepted, a new puzzle of that level
    // is dealt, its number drawn from the random source; nothing for a game
    // without levels, while a request is open or while the game is on.
    Step startLevel();
    // A new game for a number without the prompt (a tool, a test, a number
    // known otherwise): seeds the random source, then the game's deal. The
    // number is not range-checked; a fault comes back as a Fault request and
    // leaves the game as it was. Nothing while a request is open.
    Step deal(std::string number, DealOptions options = {});
    // A link as readLink gives it: its deal without the start prompt, from
    // the link's seed when the deals draw from DealSeeds; the start prompt
    // for a link that names only the game. Nothing while a request is open.
    Step dealLink(const GameLink& link);

    // --- Play.
    // A cell pressed, or a key typed on it (typed: what the prompt starts
    // with): its prompt when it takes an entry.
    Step press(int cell, std::optional<std::string> typed = std::nullopt);
    // A key on the focused cell: an arrow moves the focus (with Ctrl, to the
    // next cell to fill), saying what the focus does not (the edge, no cell
    // to fill that way, a black square passed over); Enter, Space, Backspace
    // and Delete open the cell's prompt empty, a typed digit, sign or
    // operator with itself typed, when the cell takes an entry (typed on a
    // given cell, the notice says so). Held down, Enter and the like open
    // nothing more. Another key, or one with a modifier it does not take
    // (Shift, Alt or the system's key on an arrow; Ctrl, Alt or the system's
    // key on the others), is not the grid's: the step is empty and not taken.
    Step key(int cell, const Key& key);
    // "Vérification": the question after a win, the failure message otherwise.
    Step check();
    // "Indice": the next calculation to do; answered, the keyboard goes to its cell.
    Step hint();
    // "Règle du jeu".
    Step rule();
    // "Nouveau": the game ends and the start prompt opens again; after a
    // generated puzzle, a new one of the same level is dealt instead.
    Step newGame();
    // The game's window closed: the ticker starts again from its beginning.
    // The cells stay as they are, and can still be checked.
    void close();
    // One ticker step; the ticker's caption after it.
    const std::string& tick();

    // --- Answers. A prompt: its text for OK, none for Cancel. A message:
    // whether Yes was pressed (OK and closing it are not Yes).
    Step answerPrompt(int id, std::optional<std::string> text);
    Step answerMessage(int id, bool yes);
    // The front end cannot open the request after all (another game is on
    // screen): it is dropped as if never asked.
    void withdraw(int id);

    // --- State.
    const Request& open() const { return open_; }  // kind None when no request is open
    bool playing() const { return playing_; }      // from a deal to the window's close or the end of the game
    // The start number as the player typed it, also when it was refused; the
    // default text after a Cancel.
    const std::string& number() const { return number_; }
    bool confirmed() const { return confirmed_; }  // whether the last start prompt was confirmed with OK
    const Board& board() const { return board_; }
    // The puzzle of the board; none when the board builds none (a bound
    // whose products overflow), and then no cell takes an entry.
    const std::optional<Puzzle>& puzzle() const;
    // Every cell's caption and font colour, by button number from 1.
    const std::vector<layouts::CellView>& cells() const { return cells_; }
    const std::string& caption(int cell) const;
    std::vector<std::string> captions() const;
    bool takesEntry(int cell) const;
    // Whether the cell holds an operation, whose entry takes a pupil's signs.
    bool operationCell(int cell) const;
    // The cell the keyboard starts a game on: its first cell to fill, else
    // the grid's first.
    int firstCell() const;
    // The link of the deal on the board, whose seed is the one the deal
    // started from; none before any deal, or where the deals draw from no
    // DealSeeds.
    std::optional<GameLink> link() const;

    // --- The player's entries kept aside (a page's storage across a reload).
    // The captions of every cell that takes an entry, with the game and the
    // puzzle they were typed on: a text of digits and length-prefixed texts,
    // empty before any deal.
    std::string savedEntries() const;
    // Puts back the entries savedEntries gave, on the same puzzle dealt
    // again (the same game, number, level and seed). Anything else is
    // refused whole and changes nothing: another puzzle, a request open, a
    // text malformed, cut or too long, cells other than the ones taking an
    // entry, a caption no prompt would give. Whether it was put back.
    bool restoreEntries(std::string_view saved);
    const TickerTexts& ticker() const { return ticker_; }
    std::int16_t tickerPosition() const { return tickerPosition_; }
    const std::string& tickerCaption() const { return tickerCaption_; }

private:
    Step ask(Request request);
    // The open start prompt's texts and range: the game's, or its levels'.
    const GameStart& startAsked() const;
    Step askStart(std::string notice);
    // After a game: the start prompt, or a new puzzle of a generated one's level.
    Step next();
    Step fault(const std::exception& e);
    Step answerStart(std::optional<std::string> text);
    // What a cell shows of a text typed into its prompt.
    std::string entryCaption(int cell, std::string_view typed) const;
    // The puzzle's identity and its cells' entries, as savedEntries writes them.
    std::string savedHead() const;
    std::vector<int> entryCells() const;  // the cells that take an entry, by button

    Game game_;
    rt::RandomSource* rng_;
    DealSeeds* seeds_ = nullptr;  // rng_ when the deals have links
    bool dealt_ = false;
    std::optional<std::uint64_t> dealSeed_;  // the seed the board's deal started from, when it drew
    Request open_;
    int lastId_ = 0;
    int focusAfter_ = 0;        // the cell the open hint message focuses once answered
    DealOptions options_;       // the deal's on the board
    DealOptions startOptions_;  // what the open start prompt deals with
    bool levelPrompt_ = false;  // whether the start prompt asks for a level
    bool playing_ = false;
    std::string number_;
    bool confirmed_ = false;
    Board board_;
    mutable std::optional<Puzzle> puzzle_;
    mutable bool puzzleBuilt_ = false;
    std::vector<layouts::CellView> cells_;
    TickerTexts ticker_;
    std::int16_t tickerPosition_ = 0;
    std::string tickerCaption_;
};

}  // namespace app
