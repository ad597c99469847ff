// The logic as the browser edition's JavaScript sees it: the table of games,
// the faces, puzzles, checks, hints and speech (sheet codes: sheet_requests.cpp). Values go out as
// plain JavaScript objects and come back as such: a game by its short name,
// a puzzle as the object newPuzzle gave, so that the page keeps no C++
// object alive and frees none. See bindings.h for how faults come back.
#include "web/bindings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/speech.h"
#include "layout/colours.h"
#include "layout/faces.h"
#include "rt/random_source.h"

namespace web {

val faultOf(std::string what) {
    val fault = val::object();
    fault.set("torvelinFault", std::move(what));
    return fault;
}

std::vector<std::string>& boundNames() {
    static std::vector<std::string> names;
    return names;
}

const app::GameInfo& gameNamed(const std::string& name) {
    for (const app::GameInfo& game : app::games())
        if (game.cliName == name) return game;
    throw std::invalid_argument("unknown game: '" + name + "'");
}

const print::Paper& paperNamed(const std::string& name) {
    for (const print::Paper& p : print::kPapers)
        if (name == p.name) return p;
    throw std::invalid_argument("Papier « " + name + " » inconnu : A4 ou Letter.");
}

std::uint64_t seedFrom(double seed) {
    if (!(seed >= 0 && seed <= 9007199254740991.0) || std::floor(seed) != seed)
        throw std::invalid_argument("a seed is a whole number from 0 to 2^53 - 1");
    return static_cast<std::uint64_t>(seed);
}

std::string cssColour(layouts::Colour colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const layouts::Rgb c = layouts::rgb(colour);
    std::string css = "#";
    for (const std::uint8_t part : {c.r, c.g, c.b}) {
        css += kDigits[part >> 4];
        css += kDigits[part & 15];
    }
    return css;
}

// The logic's puzzle again from the object newPuzzle gave: its game and
// board, from which the game rebuilds it.
app::Puzzle puzzleFrom(const val& p) {
    if (p.typeOf().as<std::string>() != "object" || p.isNull()) throw std::invalid_argument("no puzzle");
    const app::GameInfo& game = gameNamed(p["game"].as<std::string>());
    const val board = p["board"];
    app::Board b;
    b.number = board["number"].as<std::string>();
    const val valuesArray = board["values"];
    if (!valuesArray.isArray()) throw std::invalid_argument("values must be an array");
    const std::vector<int> values = emscripten::convertJSArrayToNumberVector<int>(valuesArray);
    if (values.size() != b.values.size())
        throw std::invalid_argument("values must hold " + std::to_string(b.values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) b.values[i] = static_cast<std::int16_t>(values[i]);
    b.variant = static_cast<std::int16_t>(board["variant"].as<int>());
    return app::puzzleOf(game.game, b);
}

app::Direction directionNamed(const std::string& name) {
    if (name == "up") return app::Direction::Up;
    if (name == "down") return app::Direction::Down;
    if (name == "left") return app::Direction::Left;
    if (name == "right") return app::Direction::Right;
    throw std::invalid_argument("unknown direction: '" + name + "'");
}

namespace {

const char* kindName(app::CellKind kind) {
    switch (kind) {
    case app::CellKind::Number: return "number";
    case app::CellKind::Operation: return "operation";
    case app::CellKind::Equals: return "equals";
    case app::CellKind::Factor: return "factor";
    case app::CellKind::Corner: return "corner";
    }
    throw std::logic_error("unknown cell kind");
}

}  // namespace

val puzzleObject(const app::Puzzle& puzzle) {
    val p = val::object();
    p.set("game", text(app::gameInfo(puzzle.game).cliName));
    p.set("rows", puzzle.rows);
    p.set("cols", puzzle.cols);
    p.set("number", puzzle.number);
    val cells = val::array();
    for (const app::PuzzleCell& cell : puzzle.cells) {
        val c = val::object();
        c.set("button", cell.button);
        c.set("row", cell.row);
        c.set("col", cell.col);
        c.set("kind", val(kindName(cell.kind)));
        c.set("given", cell.given);
        c.set("solution", cell.solution);
        cells.call<void>("push", c);
    }
    p.set("cells", cells);
    val board = val::object();
    board.set("number", puzzle.board.number);
    board.set("values", arrayOf(std::vector<int>(puzzle.board.values.begin(), puzzle.board.values.end())));
    board.set("variant", puzzle.board.variant);
    p.set("board", board);
    return p;
}

namespace {

// ------------------------------------------------------------ the games

val gameObject(const app::GameInfo& game) {
    val g = val::object();
    g.set("name", text(game.cliName));
    g.set("caption", text(game.caption()));
    g.set("chooserButton", game.chooserButton);
    val start = val::object();
    start.set("defaultText", text(game.start.defaultText));
    start.set("prompt", text(game.start.prompt));
    start.set("lowest", game.start.lowest);
    start.set("highest", game.start.highest);
    g.set("start", start);
    // A game of generated puzzles: the range of its levels, as its level prompt takes them.
    if (game.levels) {
        val levels = val::object();
        levels.set("lowest", game.levels->start.lowest);
        levels.set("highest", game.levels->start.highest);
        g.set("levels", levels);
    }
    g.set("rule", text(app::rule(game).message));
    g.set("cellPrompt", text(game.frame.promptText));
    g.set("cellPromptCaption", text(game.frame.promptCaption));
    return g;
}

val games() {
    return guarded([] {
        val all = val::array();
        for (const app::GameInfo& game : app::games()) all.call<void>("push", gameObject(game));
        return all;
    });
}

val faces() {
    return guarded([] {
        val all = val::array();
        for (const layouts::Face& face : layouts::faces()) {
            val f = val::object();
            f.set("layoutName", text(face.layoutName));
            f.set("family", text(face.family));
            f.set("bold", face.forceBold);
            all.call<void>("push", f);
        }
        return all;
    });
}

// ----------------------------------------------------------- the puzzles

// A new puzzle for the number as the player typed it, drawn from the seed
// alone: the same seed gives the same puzzle back.
val newPuzzle(const std::string& game, const std::string& number, double seed) {
    return guarded([&] {
        rt::ClockRandom rng;
        rng.seedWith(seedFrom(seed));
        return puzzleObject(app::newPuzzle(gameNamed(game).game, number, rng));
    });
}

val solves(const val& puzzle, const val& captions) {
    return guarded([&] { return app::solves(puzzleFrom(puzzle), vectorOf<std::string>(captions, "captions")); });
}

val hint(const val& puzzle, const val& captions) {
    return guarded([&] {
        const app::Puzzle p = puzzleFrom(puzzle);
        const app::Hint h = app::gameInfo(p.game).hint(p.board, vectorOf<std::string>(captions, "captions"));
        val v = val::object();
        v.set("text", h.text);
        v.set("button", h.button);
        return v;
    });
}

val failureMessage(const std::string& game, const std::string& number) {
    return guarded([&] { return app::failureMessage(gameNamed(game).game, number); });
}

val bravo() {
    return guarded([] { return std::string(app::kBravo); });
}

val cellCaption(const std::string& typed) {
    return guarded([&] { return app::cellCaption(typed); });
}

val takesEntry(const val& puzzle, int button) {
    return guarded([&] { return app::takesEntry(puzzleFrom(puzzle), button); });
}

val moveFrom(const val& puzzle, int from, const std::string& direction, bool toEntry) {
    return guarded([&] { return app::moveFrom(puzzleFrom(puzzle), from, directionNamed(direction), toEntry); });
}

// ------------------------------------------------------------- speech

val cellName(const val& puzzle, int button, const std::string& caption) {
    return guarded([&] {
        const app::Puzzle p = puzzleFrom(puzzle);
        for (const app::PuzzleCell& cell : p.cells)
            if (cell.button == button) return app::cellName(p, cell, caption);
        throw std::out_of_range("no cell " + std::to_string(button));
    });
}

val windowDescription(const val& puzzle) {
    return guarded([&] { return app::windowDescription(puzzleFrom(puzzle)); });
}

val tickerName(const std::string& game, const std::string& number) {
    return guarded([&] { return app::tickerName(gameNamed(game).game, number); });
}

val outOfRangeNotice(const std::string& game) {
    return guarded([&] { return app::outOfRangeNotice(gameNamed(game).start); });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin) {
    using namespace web;
    emscripten::function(
        "guardedNames", +[] { return arrayOf(boundNames()); });
    bind("games", &games);
    bind("faces", &faces);
    bind("newPuzzle", &newPuzzle);
    bind("solves", &solves);
    bind("hint", &hint);
    bind("failureMessage", &failureMessage);
    bind("bravo", &bravo);
    bind("cellCaption", &cellCaption);
    bind("takesEntry", &takesEntry);
    bind("moveFrom", &moveFrom);
    bind("cellName", &cellName);
    bind("windowDescription", &windowDescription);
    bind("tickerName", &tickerName);
    bind("outOfRangeNotice", &outOfRangeNotice);
}
