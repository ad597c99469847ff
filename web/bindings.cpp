// The logic as the browser edition's JavaScript sees it: the table of games
// and the faces, and what every binding shares (bindings.h); a game's play is
// its session's (session.cpp). Values go out as plain JavaScript objects of
// the shapes web/site/types.d.ts declares, and come back as such: a game by
// its short name. No answer of a puzzle goes out: the page holds its cells'
// captions, and the check and hint run in the logic.
#include "web/bindings.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"
#include "layout/colours.h"
#include "layout/faces.h"

namespace web {

// Turns the puzzle logic into functions JavaScript can call, converting each argument on the way
// in and each result on the way out. The entry points at the end of the chain run their body
// inside guarded, so a bad name, seed or array found by a converter becomes the object built here
// instead of a crossing exception. A puzzle makes a round trip: puzzleObject writes it out, the
// page keeps it, and puzzleFrom rebuilds it for the next call. The list of bound names is the one
// state kept here between calls; the EMSCRIPTEN_BINDINGS blocks fill it while the module starts.
val faultOf(std::string what) {
    val fault = val::object();
    fault.set("torvelinFault", std::move(what));
    return fault;
}

// A function-local static is built on first use. The bindings blocks of several source files add
// to it during static initialisation, whose order across files C++ leaves open, so a plain global
// could be used before it was constructed.
std::vector<std::string>& boundNames() {
    static std::vector<std::string> names;
    return names;
}

std::vector<ShapeNames>& shapes() {
    static std::vector<ShapeNames> all;
    return all;
}

// The match is exact and case-sensitive. What comes back is a reference into the table of
// app::games(), not a copy, so it holds only as long as that table does.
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
    // The range is tested in the negated form so that NaN, for which every comparison is false, is
    // refused too; infinity fails the upper bound. 2^53 - 1 is the last whole number a double
    // holds without a neighbour rounding to it. So 42 passes, while 42.5 fails the floor test and
    // -1 the range.
    if (!(seed >= 0 && seed <= 9007199254740991.0) || std::floor(seed) != seed)
        throw std::invalid_argument("a seed is a whole number from 0 to 2^53 - 1");
    return static_cast<std::uint64_t>(seed);
}

std::string cssColour(layouts::Colour colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const layouts::Rgb c = layouts::rgb(colour);
    std::string css = "#";
    for (const std::uint8_t part : {c.r, c.g, c.b}) {
        // High four bits first, then the low four: 128 is 8 * 16 + 0 and gives "80", so the colour
        // (0, 0, 128) comes out as "#000080". Two digits are written even for small parts, which
        // keeps the text at seven characters.
        css += kDigits[part >> 4];
        css += kDigits[part & 15];
    }
    return css;
}

const char* cellKindName(app::CellKind kind) {
    switch (kind) {
    case app::CellKind::Number: return "number";
    case app::CellKind::Operation: return "operation";
    case app::CellKind::Equals: return "equals";
    case app::CellKind::Factor: return "factor";
    case app::CellKind::Corner: return "corner";
    }
    throw std::logic_error("unknown cell kind");
}

namespace {

// ------------------------------------------------------------ the games

using app::GameInfo;
using app::GameStart;

const Shape<GameStart> kGameStart{"GameStart",
                                  {{"defaultText", &GameStart::defaultText},
                                   {"prompt", &GameStart::prompt},
                                   {"lowest", &GameStart::lowest},
                                   {"highest", &GameStart::highest}}};

// A game of generated puzzles: the range of its levels, as its level prompt takes them.
const Shape<GameStart> kLevels{"Levels", {{"lowest", &GameStart::lowest}, {"highest", &GameStart::highest}}};

const Shape<GameInfo> kGame{
    "Game",
    {{"name", &GameInfo::cliName},
     {"caption", [](const GameInfo& g) { return g.caption(); }},
     {"chooserButton", &GameInfo::chooserButton},
     {"start", &GameInfo::start, kGameStart},
     {"levels", [](const GameInfo& g) { return g.levels ? kLevels(g.levels->start) : val::undefined(); }},
     {"rule", [](const GameInfo& g) { return app::rule(g).message; }},
     {"cellPrompt", [](const GameInfo& g) { return g.frame.promptText; }},
     {"cellPromptCaption", [](const GameInfo& g) { return g.frame.promptCaption; }}}};

const Shape<layouts::Face> kFace{"Face",
                                 {{"layoutName", &layouts::Face::layoutName},
                                  {"family", &layouts::Face::family},
                                  {"bold", &layouts::Face::forceBold}}};

val games() {
    return guarded([] { return kGame(app::games()); });
}

val faces() {
    return guarded([] { return kFace(layouts::faces()); });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin) {
    using namespace web;
    emscripten::function(
        "guardedNames", +[] { return arrayOf(boundNames()); });
    bind("games", &games);
    bind("faces", &faces);
}
