// A game's session for the page: the logic's app::Session, which runs the
// whole flow of one game, with the random source its deals draw from.
//
//   const session = torvelin.newSession("carre3", seed);  // seed: omitted for one from the clock
//   let step = session.start();   // {ask: {id, kind: "startPrompt", …}, started, over, changedCell, focus}
//   (ask: {id, kind, caption, text, spoken, defaultText, notice, cell, typed})
//   step = session.answerPrompt(step.ask.id, "100");
//   session.state();              // {playing, number, cells: [{caption, colour}], ticker, puzzle, open}
//   session.delete();             // once the page is done with it
//
// A seeded session replays its seed's sequence, so that a game's link gives
// its squares back in turn.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/logic/session.h"
#include "rt/random_source.h"
#include "web/bindings.h"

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

val requestObject(const app::Request& request) {
    val r = val::object();
    r.set("id", request.id);
    r.set("kind", val(kindName(request.kind)));
    r.set("caption", request.caption);
    r.set("text", request.text);
    r.set("spoken", request.spoken);
    r.set("defaultText", request.defaultText);
    r.set("notice", request.notice);
    r.set("cell", request.cell);
    r.set("typed", request.typed ? val(*request.typed) : val::null());
    return r;
}

val stepObject(const app::Step& step) {
    val s = val::object();
    s.set("ask", requestObject(step.ask));
    s.set("started", step.started);
    s.set("over", step.over);
    s.set("changedCell", step.changedCell);
    s.set("focus", step.focus);
    return s;
}

// The deals of a seeded session: one sequence from the page's seed, which
// the session's own seeding before a deal does not restart.
class Seeded final : public rt::RandomSource {
public:
    explicit Seeded(std::uint64_t seed) { rng_.seedWith(seed); }
    void seed() override {}
    std::uint16_t draw(std::uint16_t n) override { return rng_.draw(n); }

private:
    rt::ClockRandom rng_;
};

// A text from the page, or none for null and undefined (Cancel, no key).
std::optional<std::string> optionalText(const val& text) {
    if (text.isNull() || text.isUndefined()) return std::nullopt;
    return text.as<std::string>();
}

}  // namespace

class Session {
public:
    Session(app::Game game, std::unique_ptr<rt::RandomSource> rng) : rng_(std::move(rng)), session_(game, rng_.get()) {}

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
    val withdraw(int id) {
        return guarded([&] {
            session_.withdraw(id);
            return val::undefined();
        });
    }

    // Everything the page draws: {game, playing, number, confirmed, open,
    // cells: [{caption, colour}] by button from 1, ticker, puzzle (null when
    // the board builds none)}.
    val state() {
        return guarded([&] {
            val s = val::object();
            s.set("game", text(session_.info().cliName));
            s.set("playing", session_.playing());
            s.set("number", session_.number());
            s.set("confirmed", session_.confirmed());
            s.set("open", requestObject(session_.open()));
            val cells = val::array();
            for (const layouts::CellView& cell : session_.cells()) {
                val c = val::object();
                c.set("caption", cell.caption);
                c.set("colour", cssColour(cell.colour));
                cells.call<void>("push", c);
            }
            s.set("cells", cells);
            s.set("ticker", session_.tickerCaption());
            const std::optional<app::Puzzle>& puzzle = session_.puzzle();
            s.set("puzzle", puzzle ? puzzleObject(*puzzle) : val::null());
            return s;
        });
    }

private:
    std::unique_ptr<rt::RandomSource> rng_;
    app::Session session_;
};

namespace {

// A session of the game, its deals drawn from the seed given (a whole
// number below 2^53), else from the clock.
val newSession(const std::string& game, const val& seed) {
    return guarded([&] {
        std::unique_ptr<rt::RandomSource> rng;
        if (seed.isUndefined() || seed.isNull())
            rng = std::make_unique<rt::ClockRandom>();
        else
            rng = std::make_unique<Seeded>(seedFrom(seed.as<double>()));
        return val(std::make_unique<Session>(gameNamed(game).game, std::move(rng)));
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
    method(session, "check", &Session::check);
    method(session, "hint", &Session::hint);
    method(session, "rule", &Session::rule);
    method(session, "newGame", &Session::newGame);
    method(session, "close", &Session::close);
    method(session, "tick", &Session::tick);
    method(session, "answerPrompt", &Session::answerPrompt);
    method(session, "answerMessage", &Session::answerMessage);
    method(session, "withdraw", &Session::withdraw);
    method(session, "state", &Session::state);
    bind("newSession", &newSession);
}
