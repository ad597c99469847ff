// What only the tests reach, bound into the tests' module alone
// (torvelin-tests.js, beside the page's module and never served): puzzles
// with their solutions, the logic's checks and texts called one by one, and
// every shape's fields (shape.h), which web/tests/api.test.mjs holds to
// web/site/types.d.ts. The page's module has none of them: no answer of a
// puzzle is in what the page can read.
//
//   tests.dealtPuzzle(session.state().link);  // the puzzle on the board, solutions and all
//   tests.newPuzzle("carre3", "100", 7);       // {game, rows, cols, number, cells: [{button, row, col, kind,
//                                              //  given, solution, area: {x, y, width, height}}],
//                                              //  board: {number, values, variant, own}}
//   tests.solves(puzzle, captions); tests.hint(puzzle, captions);  // {text, button}
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/logic/deal_seeds.h"
#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/session.h"
#include "app/logic/speech.h"
#include "layout/contrast.h"
#include "rt/random_source.h"
#include "web/bindings.h"
#include "web/links.h"

namespace web {

namespace {

using app::Board;
using app::Hint;
using app::Puzzle;
using app::PuzzleCell;

const Shape<app::CellArea> kCellArea{"CellArea",
                                     {{"x", [](const app::CellArea& a) { return a.x(); }},
                                      {"y", [](const app::CellArea& a) { return a.y(); }},
                                      {"width", [](const app::CellArea& a) { return a.width(); }},
                                      {"height", [](const app::CellArea& a) { return a.height(); }}}};

const Shape<PuzzleCell> kPuzzleCell{"PuzzleCell",
                                    {{"button", &PuzzleCell::button},
                                     {"row", &PuzzleCell::row},
                                     {"col", &PuzzleCell::col},
                                     {"kind", [](const PuzzleCell& c) { return cellKindName(c.kind); }},
                                     {"given", &PuzzleCell::given},
                                     {"solution", &PuzzleCell::solution},
                                     {"area", &PuzzleCell::area, kCellArea}}};

const Shape<Board> kBoard{
    "Board",
    {{"number", &Board::number},
     {"values", [](const Board& b) { return std::vector<int>(b.values.begin(), b.values.end()); }},
     {"variant", &Board::variant},
     {"own", &Board::own}}};

const Shape<Puzzle> kPuzzle{"Puzzle",
                            {{"game", [](const Puzzle& p) { return app::gameInfo(p.game).cliName; }},
                             {"rows", &Puzzle::rows},
                             {"cols", &Puzzle::cols},
                             {"number", &Puzzle::number},
                             {"cells", &Puzzle::cells, kPuzzleCell},
                             {"board", &Puzzle::board, kBoard},
                             {"holes", &Puzzle::holes}}};

const Shape<Hint> kHint{"Hint", {{"text", &Hint::text}, {"button", &Hint::button}}};

// The logic's puzzle again from the object kPuzzle gave: its game and
// board, from which the game rebuilds it.
Puzzle puzzleFrom(const val& p) {
    if (p.typeOf().as<std::string>() != "object" || p.isNull()) throw std::invalid_argument("no puzzle");
    const app::GameInfo& game = gameNamed(p["game"].as<std::string>());
    const val board = p["board"];
    Board b;
    b.number = board["number"].as<std::string>();
    const std::vector<int> values = vectorOf<int>(board["values"], "values");
    if (values.size() != b.values.size())
        throw std::invalid_argument("values must hold " + std::to_string(b.values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) b.values[i] = static_cast<std::int16_t>(values[i]);
    b.variant = static_cast<std::int16_t>(board["variant"].as<int>());
    b.own = vectorOf<std::int32_t>(board["own"], "own");
    return app::puzzleOf(game.game, b);
}

app::Direction directionNamed(const std::string& name) {
    if (name == "up") return app::Direction::Up;
    if (name == "down") return app::Direction::Down;
    if (name == "left") return app::Direction::Left;
    if (name == "right") return app::Direction::Right;
    throw std::invalid_argument("unknown direction: '" + name + "'");
}

// The puzzle a session deals for the link its state gave: the one on the
// page's board, with its solutions.
val dealtPuzzle(const val& link) {
    return guarded([&] {
        const app::GameLink dealt = linkFrom(link);
        app::DealSeeds seeds(std::nullopt);
        app::Session session(dealt.game->game, seeds);
        session.dealLink(dealt);
        if (!session.puzzle()) throw std::invalid_argument("the link deals no puzzle");
        return kPuzzle(*session.puzzle());
    });
}

// A new puzzle for the number as the player typed it, drawn from the seed
// alone: the same seed gives the same puzzle back.
val newPuzzle(const std::string& game, const std::string& number, double seed) {
    return guarded([&] {
        rt::ClockRandom rng;
        rng.seedWith(seedFrom(seed));
        return kPuzzle(app::newPuzzle(gameNamed(game).game, number, rng));
    });
}

val solves(const val& puzzle, const val& captions) {
    return guarded([&] { return app::solves(puzzleFrom(puzzle), vectorOf<std::string>(captions, "captions")); });
}

val hint(const val& puzzle, const val& captions) {
    return guarded([&] {
        const Puzzle p = puzzleFrom(puzzle);
        return kHint(app::gameInfo(p.game).hint(p.board, vectorOf<std::string>(captions, "captions")));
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

val outOfRangeNotice(const std::string& game) {
    return guarded([&] { return app::outOfRangeNotice(gameNamed(game).start); });
}

// "#rrggbb" as the colour it names.
layouts::Rgb rgbOf(const std::string& css) {
    const auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not a colour: '" + css + "'");
    };
    if (css.size() != 7 || css[0] != '#') throw std::invalid_argument("not a colour: '" + css + "'");
    const auto part = [&](std::size_t i) { return static_cast<std::uint8_t>(digit(css[i]) * 16 + digit(css[i + 1])); };
    return {part(1), part(3), part(5)};
}

// The contrast ratio of two "#rrggbb" colours, 1 to 21.
val contrastRatio(const std::string& a, const std::string& b) {
    return guarded([&] { return layouts::contrastRatio(rgbOf(a), rgbOf(b)); });
}

// {Shape: [field, …]} for every shape of both modules.
val shapeFields() {
    return guarded([] {
        val all = val::object();
        for (const ShapeNames& shape : shapes()) all.set(shape.name, valOf(shape.fields));
        return all;
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_tests) {
    using namespace web;
    bind("dealtPuzzle", &dealtPuzzle);
    bind("newPuzzle", &newPuzzle);
    bind("solves", &solves);
    bind("hint", &hint);
    bind("failureMessage", &failureMessage);
    bind("bravo", &bravo);
    bind("cellCaption", &cellCaption);
    bind("takesEntry", &takesEntry);
    bind("moveFrom", &moveFrom);
    bind("outOfRangeNotice", &outOfRangeNotice);
    bind("contrastRatio", &contrastRatio);
    bind("shapeFields", &shapeFields);
}
