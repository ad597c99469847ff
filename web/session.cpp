// A game's session for the page: the logic's app::Session, which runs the
// whole flow of one game, with the random source its deals draw from.
//
//   const session = torvelin.newSession("carre3", seed);  // seed: omitted for one from the clock
//   let step = session.start();   // {ask: {id, kind: "startPrompt", …}, started, over, changedCell, focus,
//                                 //  notice, taken}
//   (ask: {id, kind, caption, text, spoken, defaultText, notice, cell, typed}; {id: 0, kind: "none"} for none)
//   step = session.key(5, {name: "typed", text: "7"});  // a key on cell 5: name "up" … "right", "enter",
//                                 // "space", "backspace", "delete" or "typed"; ctrl, shift, alt, meta, repeat
//   step = session.answerPrompt(step.ask.id, "100");
//   session.state();              // {game, playing, number, confirmed, open, cells: [{caption, colour, kind,
//                                 //  given, name}], numberSize, ticker, tickerName, description, link}
//   session.firstCell();          // the cell the keyboard starts a game on
//   session.dealLink(torvelin.readLink("carre3", "15", null, "42"));  // that square, no prompt
//   session.state().link;         // {game, number, level, seed} of the deal on the board, or null
//   const saved = session.savedEntries();  // the player's entries, with the puzzle they are of
//   session.restoreEntries(saved);         // put back on that puzzle dealt again: true; else false, nothing changed
//   session.delete();             // once the page is done with it
//
// Its deals draw from app::DealSeeds, so that each deal's link deals it again.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/grid_moves.h"
#include "app/logic/session.h"
#include "app/logic/speech.h"
#include "web/bindings.h"
#include "web/links.h"

namespace web {

namespace {

const char* kindName(app::RequestKind kind) {
    switch (kind) {
    case app::RequestKind::None: return "none";
    case app::RequestKind::StartPrompt: return "startPrompt";
    case app::RequestKind::CellPrompt: return "cellPrompt";
    case app::RequestKind::Information: return "information";
    case app::RequestKind::Failure: return "failure";
    case app::RequestKind::Question: return "question";
    case app::RequestKind::Fault: return "fault";
    }
    throw std::logic_error("unknown request kind");
}

using app::Request;
using app::Step;

const Shape<Request> kRequest{"Request",
                              {{"id", &Request::id},
                               {"kind", [](const Request& r) { return kindName(r.kind); }},
                               {"caption", &Request::caption},
                               {"text", &Request::text},
                               {"spoken", &Request::spoken},
                               {"defaultText", &Request::defaultText},
                               {"notice", &Request::notice},
                               {"cell", &Request::cell},
                               {"typed", &Request::typed}}};

// Most keys ask nothing: the page is sent no empty request.
const Shape<Request> kNoRequest{"NoRequest",
                                {{"id", &Request::id}, {"kind", [](const Request& r) { return kindName(r.kind); }}}};

const Shape<Step> kStep{
    "Step",
    {{"ask", [](const Step& s) { return s.ask.kind == app::RequestKind::None ? kNoRequest(s.ask) : kRequest(s.ask); }},
     {"started", &Step::started},
     {"over", &Step::over},
     {"changedCell", &Step::changedCell},
     {"focus", &Step::focus},
     {"toCheck", &Step::toCheck},
     {"notice", &Step::notice},
     {"taken", &Step::taken}}};

val stepObject(const Step& step) { return kStep(step); }

// A cell as the page draws and names it: its caption and colour, and for a
// cell of the puzzle its kind, whether it was given, its row and column, and
// what a screen reader calls it; never what it should hold.
struct DrawnCell {
    const layouts::CellView* view;
    const app::Puzzle* puzzle;    // none: the board builds no puzzle
    const app::PuzzleCell* cell;  // none: a cell of no puzzle
};

const Shape<DrawnCell> kDrawnCell{
    "DrawnCell",
    {{"caption", [](const DrawnCell& c) { return c.view->caption; }},
     {"colour", [](const DrawnCell& c) { return cssColour(c.view->colour); }},
     {"kind", [](const DrawnCell& c) { return c.cell ? cellKindName(c.cell->kind) : nullptr; }},
     {"given", [](const DrawnCell& c) { return c.cell && c.cell->given; }},
     {"row", [](const DrawnCell& c) { return c.cell ? std::optional(c.cell->row) : std::nullopt; }},
     {"col", [](const DrawnCell& c) { return c.cell ? std::optional(c.cell->col) : std::nullopt; }},
     {"name", [](const DrawnCell& c) {
          return c.cell ? std::optional(app::cellName(*c.puzzle, *c.cell, c.view->caption)) : std::nullopt;
      }}}};

// Everything the page draws of a session, by button from 1 for its cells.
std::vector<DrawnCell> drawnCells(const app::Session& session) {
    const std::optional<app::Puzzle>& puzzle = session.puzzle();
    std::vector<DrawnCell> cells;
    for (const layouts::CellView& view : session.cells())
        cells.push_back({&view, puzzle ? &*puzzle : nullptr, nullptr});
    if (puzzle)
        for (const app::PuzzleCell& cell : puzzle->cells)
            if (cell.button >= 1 && cell.button <= static_cast<int>(cells.size())) cells[cell.button - 1].cell = &cell;
    return cells;
}

const Shape<app::Session> kState{
    "SessionState",
    {{"game", [](const app::Session& s) { return s.info().cliName; }},
     {"playing", [](const app::Session& s) { return s.playing(); }},
     {"number", [](const app::Session& s) { return s.number(); }},
     {"confirmed", [](const app::Session& s) { return s.confirmed(); }},
     {"open", [](const app::Session& s) { return kRequest(s.open()); }},
     {"cells", [](const app::Session& s) { return kDrawnCell(drawnCells(s)); }},
     // The puzzle's rows and columns, holes counted; null before a deal.
     {"rows", [](const app::Session& s) { return s.puzzle() ? std::optional(s.puzzle()->rows) : std::nullopt; }},
     {"cols", [](const app::Session& s) { return s.puzzle() ? std::optional(s.puzzle()->cols) : std::nullopt; }},
     // The pixel size of every cell's caption at the window's design size.
     {"numberSize", [](const app::Session& s) { return s.info().numberPixels(s.board(), 1.0); }},
     {"ticker", [](const app::Session& s) { return s.tickerCaption(); }},
     {"tickerName", [](const app::Session& s) { return app::tickerName(s.game(), s.number()); }},
     {"description",
      [](const app::Session& s) { return s.puzzle() ? app::windowDescription(*s.puzzle()) : std::string(); }},
     // The last deal's link, null before any.
     {"link", [](const app::Session& s) {
          const std::optional<app::GameLink> link = s.link();
          return link ? linkObject(*link) : val::null();
      }}}};

app::Key::Name keyNamed(const std::string& name) {
    using Name = app::Key::Name;
    static const std::pair<const char*, Name> names[] = {
        {"up", Name::Up},       {"down", Name::Down},   {"left", Name::Left},           {"right", Name::Right},
        {"enter", Name::Enter}, {"space", Name::Space}, {"backspace", Name::Backspace}, {"delete", Name::Delete},
        {"typed", Name::Typed},
    };
    for (const auto& [n, key] : names)
        if (name == n) return key;
    throw std::invalid_argument("unknown key: '" + name + "'");
}

bool flag(const val& key, const char* name) {
    const val v = key[name];
    return !v.isUndefined() && v.as<bool>();
}

// A key from the page: {name, text, ctrl, shift, alt, meta, repeat}, what is
// left out false or empty.
app::Key keyFrom(const val& key) {
    app::Key k;
    k.name = keyNamed(key["name"].as<std::string>());
    if (const val text = key["text"]; !text.isUndefined() && !text.isNull()) k.text = text.as<std::string>();
    k.ctrl = flag(key, "ctrl");
    k.shift = flag(key, "shift");
    k.alt = flag(key, "alt");
    k.meta = flag(key, "meta");
    k.repeat = flag(key, "repeat");
    return k;
}

// A text from the page, or none for null and undefined (Cancel, no key).
std::optional<std::string> optionalText(const val& text) {
    if (text.isNull() || text.isUndefined()) return std::nullopt;
    return text.as<std::string>();
}

}  // namespace

class Session {
public:
    Session(app::Game game, std::optional<std::uint64_t> seed)
        : seeds_(std::make_unique<app::DealSeeds>(seed)), session_(game, *seeds_) {}

    val start() {
        return guarded([&] { return stepObject(session_.start()); });
    }
    val startLevel() {
        return guarded([&] { return stepObject(session_.startLevel()); });
    }
    val deal(const std::string& number) {
        return guarded([&] { return stepObject(session_.deal(number)); });
    }
    val press(int cell, const val& typed) {
        return guarded([&] { return stepObject(session_.press(cell, optionalText(typed))); });
    }
    val key(int cell, const val& key) {
        return guarded([&] { return stepObject(session_.key(cell, keyFrom(key))); });
    }
    val firstCell() {
        return guarded([&] { return session_.firstCell(); });
    }
    val check() {
        return guarded([&] { return stepObject(session_.check()); });
    }
    val hint() {
        return guarded([&] { return stepObject(session_.hint()); });
    }
    val rule() {
        return guarded([&] { return stepObject(session_.rule()); });
    }
    val newGame() {
        return guarded([&] { return stepObject(session_.newGame()); });
    }
    val close() {
        return guarded([&] {
            session_.close();
            return val::undefined();
        });
    }
    val tick() {
        return guarded([&] { return session_.tick(); });
    }
    val answerPrompt(int id, const val& text) {
        return guarded([&] { return stepObject(session_.answerPrompt(id, optionalText(text))); });
    }
    val answerMessage(int id, bool yes) {
        return guarded([&] { return stepObject(session_.answerMessage(id, yes)); });
    }
    // A link as readLink gave it: its deal, without the start prompt; the
    // start prompt for a link that names only the game.
    val dealLink(const val& link) {
        return guarded([&] {
            const app::GameLink dealt = linkFrom(link);
            if (dealt.game != &session_.info()) throw std::invalid_argument("a link of another game");
            return stepObject(session_.dealLink(dealt));
        });
    }
    val withdraw(int id) {
        return guarded([&] {
            session_.withdraw(id);
            return val::undefined();
        });
    }

    // The player's entries as the page keeps them across a reload, and put
    // back on the same puzzle: whether they were (anything else changes nothing).
    val savedEntries() {
        return guarded([&] { return session_.savedEntries(); });
    }
    val restoreEntries(const std::string& saved) {
        return guarded([&] { return session_.restoreEntries(saved); });
    }

    // Everything the page draws, as kState sends it.
    val state() {
        return guarded([&] { return kState(session_); });
    }

private:
    std::unique_ptr<app::DealSeeds> seeds_;
    app::Session session_;
};

namespace {

// A session of the game, its deals drawn from the seed given (a whole
// number below 2^53), else from the clock.
val newSession(const std::string& game, const val& seed) {
    return guarded([&] {
        std::optional<std::uint64_t> s;
        if (!seed.isUndefined() && !seed.isNull()) s = seedFrom(seed.as<double>());
        return val(std::make_unique<Session>(gameNamed(game).game, s));
    });
}

template <class... Args>
void method(emscripten::class_<Session>& session, const char* name, val (Session::*entry)(Args...)) {
    boundNames().push_back(std::string("Session.") + name);
    session.function(name, entry);
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_session) {
    using namespace web;
    emscripten::class_<Session> session("Session");
    method(session, "start", &Session::start);
    method(session, "startLevel", &Session::startLevel);
    method(session, "deal", &Session::deal);
    method(session, "press", &Session::press);
    method(session, "key", &Session::key);
    method(session, "firstCell", &Session::firstCell);
    method(session, "check", &Session::check);
    method(session, "hint", &Session::hint);
    method(session, "rule", &Session::rule);
    method(session, "newGame", &Session::newGame);
    method(session, "close", &Session::close);
    method(session, "tick", &Session::tick);
    method(session, "answerPrompt", &Session::answerPrompt);
    method(session, "answerMessage", &Session::answerMessage);
    method(session, "dealLink", &Session::dealLink);
    method(session, "withdraw", &Session::withdraw);
    method(session, "savedEntries", &Session::savedEntries);
    method(session, "restoreEntries", &Session::restoreEntries);
    method(session, "state", &Session::state);
    bind("newSession", &newSession);
}
