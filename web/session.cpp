// A game's session for the page: the logic's app::Session, which runs the
// whole flow of one game, with the random source its deals draw from.
//
//   const session = torvelin.newSession("carre3", seed);  // seed: omitted for one from the clock
//   let step = session.start();   // {ask: {id, kind: "startPrompt", …}, started, over, changedCell, focus}
//   (ask: {id, kind, caption, text, spoken, defaultText, notice, cell, typed})
//   step = session.answerPrompt(step.ask.id, "100");
//   session.state();              // {playing, number, cells: [{caption, colour}], ticker, puzzle, open}
//   session.dealLink(torvelin.readLink("carre3", "15", null, "42"));  // that square, no prompt
//   session.state().link;         // {game, number, level, seed} of the deal on the board, or null
//   session.delete();             // once the page is done with it
//
// Each deal draws from a sequence of its own, started from a seed that its
// link names, so that the link deals it again. A seeded session draws these
// seeds from its seed, and so replays its deals in turn.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/logic/session.h"
#include "rt/random_source.h"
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

// The deals' source. The session seeds it before each deal: the deal then
// draws from the seed a link named, or else from the next of the seeds drawn
// from the clock or from the session's own seed. What the last deal started
// from is kept, and whether it drew at all.
class DealSeeds final : public rt::RandomSource {
public:
    explicit DealSeeds(std::optional<std::uint64_t> seed) {
        if (seed)
            seeds_.seedWith(*seed);
        else
            seeds_.seed();
    }
    void seed() override {
        started_ = named_ ? *std::exchange(named_, std::nullopt) : seeds_.next32();
        rng_.seedWith(started_);
        drawn_ = false;
    }
    std::uint16_t draw(std::uint16_t n) override {
        drawn_ = true;
        return rng_.draw(n);
    }
    // The seed the next deal starts from; none: the next of the session's.
    void name(std::optional<std::uint64_t> seed) { named_ = seed; }
    // The seed the last deal started from, none when it drew nothing.
    std::optional<std::uint64_t> lastDeal() const { return drawn_ ? std::optional(started_) : std::nullopt; }

private:
    rt::ClockRandom seeds_;
    rt::ClockRandom rng_;
    std::optional<std::uint64_t> named_;
    std::uint64_t started_ = 0;
    bool drawn_ = false;
};

// A text from the page, or none for null and undefined (Cancel, no key).
std::optional<std::string> optionalText(const val& text) {
    if (text.isNull() || text.isUndefined()) return std::nullopt;
    return text.as<std::string>();
}

}  // namespace

class Session {
public:
    Session(app::Game game, std::optional<std::uint64_t> seed)
        : rng_(std::make_unique<DealSeeds>(seed)), session_(game, rng_.get()) {}

    val start() {
        return guarded([&] { return step(session_.start()); });
    }
    val startLevel() {
        return guarded([&] { return step(session_.startLevel()); });
    }
    val deal(const std::string& number) {
        return guarded([&] { return step(session_.deal(number)); });
    }
    val press(int cell, const val& typed) {
        return guarded([&] { return step(session_.press(cell, optionalText(typed))); });
    }
    val check() {
        return guarded([&] { return step(session_.check()); });
    }
    val hint() {
        return guarded([&] { return step(session_.hint()); });
    }
    val rule() {
        return guarded([&] { return step(session_.rule()); });
    }
    val newGame() {
        return guarded([&] { return step(session_.newGame()); });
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
        return guarded([&] { return step(session_.answerPrompt(id, optionalText(text))); });
    }
    val answerMessage(int id, bool yes) {
        return guarded([&] { return step(session_.answerMessage(id, yes)); });
    }
    // A link as readLink gave it: its deal, without the start prompt; the
    // start prompt for a link that names only the game.
    val dealLink(const val& link) {
        return guarded([&] {
            if (link["game"].as<std::string>() != session_.info().cliName)
                throw std::invalid_argument("a link of another game");
            const val number = link["number"], level = link["level"], seed = link["seed"];
            const app::LinkReading reading = app::readLink(
                session_.info().cliName, optionalText(number),
                level.as<int>() ? std::optional(std::to_string(level.as<int>())) : std::nullopt,
                seed.isNull() ? std::nullopt : std::optional(std::to_string(seedFrom(seed.as<double>()))));
            if (!reading.link) throw std::invalid_argument(reading.error);
            const app::GameLink& read = *reading.link;
            if (!read.number && read.level == 0) return step(session_.start());
            rng_->name(read.seed);
            const app::Step dealt = session_.deal(read.number.value_or(std::string()), app::dealOptions(read));
            rng_->name(std::nullopt);
            return step(dealt);
        });
    }
    val withdraw(int id) {
        return guarded([&] {
            session_.withdraw(id);
            return val::undefined();
        });
    }

    // Everything the page draws: {game, playing, number, confirmed, open,
    // cells: [{caption, colour}] by button from 1, ticker, puzzle (null when
    // the board builds none), link (the last deal's, null before any)}.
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
            s.set("link", dealt_ ? linkObject(app::linkOf(session_.info(), session_.board(), dealSeed_)) : val::null());
            return s;
        });
    }

private:
    // The step as the page takes it; a deal's seed kept for its link.
    val step(const app::Step& s) {
        if (s.started) {
            dealt_ = true;
            dealSeed_ = rng_->lastDeal();
        }
        return stepObject(s);
    }

    std::unique_ptr<DealSeeds> rng_;
    app::Session session_;
    bool dealt_ = false;
    std::optional<std::uint64_t> dealSeed_;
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
    method(session, "state", &Session::state);
    bind("newSession", &newSession);
}
