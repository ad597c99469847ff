/*
 * Builds the French phrases a screen reader says, keeping no state between calls. A cell's name
 * passes through cellSpeech, which fills the parts and lets the game rework them, then through
 * spokenName, which joins those that are not empty. One table of operations serves both the cell
 * names and the two symbol lookups. The remaining functions adapt texts or limits supplied by the
 * game, its ticker or its start data.
 */
#include "app/logic/speech.h"

#include <utility>

#include "app/logic/frame.h"

namespace app {

namespace {

std::string place(const PuzzleCell& cell) {
    return "ligne " + std::to_string(cell.row) + ", colonne " + std::to_string(cell.col);
}

// The views point at string literals, so a word or sign taken from the table stays valid after the
// call.
struct Operation {
    std::string_view typed, written, word;
};

// What the crossed grids type, what pupils write, what they say.
constexpr Operation kOperations[] = {
    {"+", "+", "plus"},
    {"-", "−", "moins"},
    {"*", "×", "multiplié par"},
    {"/", "÷", "divisé par"},
};

// Either form finds the same entry, "-" and "−" alike; any other text, empty included, gives null.
const Operation* operationOf(std::string_view symbol) {
    for (const Operation& o : kOperations)
        if (symbol == o.typed || symbol == o.written) return &o;
    return nullptr;
}

// A whole number as a pupil reads one: digits, after a sign or not.
bool isNumber(std::string_view text) {
    // Only one sign is dropped: "-12" passes, while "-" alone and "--3" fail the digit test.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a cell holds, as said after its kind.
std::string held(CellKind kind, std::string_view caption) {
    // Tested first, since empty or all-blank text would otherwise be called no number or no
    // operation.
    if (caption.find_first_not_of(' ') == std::string_view::npos) return "vide";
    if (kind == CellKind::Operation) {
        if (const Operation* o = operationOf(caption)) return std::string(o->word);
        return std::string(caption) + ", pas une opération";
    }
    if (!isNumber(caption)) return std::string(caption) + ", pas un nombre";
    return std::string(caption);
}

// What kind of cell it is, as said after its place.
std::string kindOf(const GameInfo& game, const PuzzleCell& cell) {
    switch (cell.kind) {
    case CellKind::Number: return std::string(cell.given ? game.numberNames.given : game.numberNames.toFill);
    case CellKind::Operation: return cell.given ? "opération donnée" : "opération à remplir";
    case CellKind::Equals: return "signe égal";
    case CellKind::Factor: return "facteur";
    case CellKind::Corner: return "signe multiplier";
    }
    // An empty kind is left out of the name by spokenName.
    return {};
}

}  // namespace

CellSpeech cellSpeech(const GameInfo& game, const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption) {
    CellSpeech said{.place = place(cell), .kind = kindOf(game, cell)};
    // "=" and "X" say what they are in their kind; their caption never changes.
    if (cell.kind != CellKind::Equals && cell.kind != CellKind::Corner) said.content = held(cell.kind, caption);
    // What the game's function returns replaces the common parts entirely, so it must hand back
    // those it wants kept.
    return game.cellSpeech ? game.cellSpeech(puzzle, cell, std::move(said)) : said;
}

std::string spokenName(const CellSpeech& parts) {
    std::string name;
    // The array's order is the spoken order; skipping empty parts avoids a doubled comma.
    for (const std::string* part : {&parts.place, &parts.extra, &parts.kind, &parts.content}) {
        if (part->empty()) continue;
        if (!name.empty()) name += ", ";
        name += *part;
    }
    return name;
}

std::string cellName(const GameInfo& game, const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption) {
    return spokenName(cellSpeech(game, puzzle, cell, caption));
}

std::string cellName(const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption) {
    return cellName(gameInfo(puzzle.game), puzzle, cell, caption);
}

std::string_view operationWord(std::string_view symbol) {
    const Operation* o = operationOf(symbol);
    return o ? o->word : std::string_view();
}

// For an unknown symbol the result views the caller's own text and must not outlive it.
std::string_view writtenOperation(std::string_view symbol) {
    const Operation* o = operationOf(symbol);
    return o ? o->written : symbol;
}

std::string windowDescription(const Puzzle& puzzle) { return gameInfo(puzzle.game).description(puzzle); }

std::string tickerName(Game game, std::string_view nombre) {
    const std::string all = tickerTexts(game, nombre).texte;
    const std::size_t start = all.find_first_not_of(' ');
    // An all-blank message has no start, and substr would throw on npos.
    return start == std::string::npos ? std::string() : all.substr(start);
}

std::string outOfRangeNotice(const GameStart& start) {
    return "Nombre hors limites : de " + std::to_string(start.lowest) + " à " + std::to_string(start.highest);
}

std::string ruleSaid(const GameInfo& game) {
    std::string said;
    for (const char c : rule(game).message) {
        const char put = c == '\r' ? ' ' : c;
        // Carriage returns count as blanks, leading blanks go and runs shrink to one: "\ra\r\rb"
        // becomes "a b".
        if (put != ' ' || (!said.empty() && said.back() != ' ')) said += put;
    }
    // An empty rule leaves the key's sentence alone, without a blank before it.
    if (!said.empty() && said.back() != ' ') said += ' ';
    return said + std::string(kCheckKeySaid);
}

}  // namespace app
