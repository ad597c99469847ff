// A game as the logic sees it: the number typed at the chooser, the puzzle
// built from it, texts typed into cells, the check — for any game of the table.
//
// Input, one line per field ('\n' ends a line; a prompt edits one line):
//   line 1  header: byte 0 picks the game ('1' and on, the chooser's buttons,
//           counted round the table's games),
//           byte 1 the variante ('0' .. '6'; magic squares accept 1 .. 5),
//           the rest seeds the random draws
//   line 2  nombre, exactly as typed at the chooser
//   then    one entry per line: byte 0 picks the cell, the rest is the text
//           typed into it ("" when the line has only that byte: Cancel)
//
// What must hold:
//   - a number the chooser accepts (it converts and lies in the button's
//     range) builds and checks without any fault; any other number may raise
//     only the run-time faults (conversion, overflow, range);
//   - only cells that accept entry change, and they take the text cut at 255
//     characters;
//   - the check reports the first wrong cell, and passes exactly when every
//     cell holds its solution's text; a filling with the solution passes;
//   - a magic square's rows and columns add up to its number, cells >= 1;
//   - the ticker texts and the failure message stay within 255 characters;
//   - whatever was typed, a hint never faults and names an empty cell, or
//     none when no line has a single empty cell.
// Every game goes through the table's own deal, check and hint; the games
// named here have their own deeper checks besides.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "app/logic/hint.h"
#include "app/logic/puzzle.h"
#include "crossed/logic/catalogue.h"
#include "magic/logic/generator.h"
#include "magic/logic/variants.h"
#include "multiplication/logic/grid.h"
#include "rt/random_source.h"
#include "rt/runtime.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "entry/check: %s\n", what);
    std::abort();
}
void require(bool ok, const char* what) {
    if (!ok) fail(what);
}

// Draws replayed from the input: seeding does not consult the clock.
class InputRandom final : public rt::RandomSource {
public:
    explicit InputRandom(std::uint64_t state) { source_.seedWith(state); }
    void seed() override {}
    std::uint16_t draw(std::uint16_t n) override {
        const std::uint16_t d = source_.draw(n);
        require(d < n, "a draw out of its bound");
        return d;
    }

private:
    rt::ClockRandom source_;
};

struct Input {
    int button = 1;  // chooser button 1 .. the number of games
    int variante = 0;
    std::uint64_t seed = 0;
    std::string nombre;
    struct Entry {
        unsigned cell;
        std::string text;
    };
    std::vector<Entry> entries;
};

Input parse(std::string_view data) {
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        lines.push_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    Input in;
    if (!lines.empty()) {
        const std::string_view h = lines[0];
        if (h.size() > 0)
            in.button = static_cast<int>(static_cast<unsigned char>(h[0] - '1') % app::games().size()) + 1;
        if (h.size() > 1) in.variante = static_cast<unsigned char>(h[1] - '0') % 7;
        std::uint64_t fnv = 0xCBF29CE484222325ull;
        for (std::size_t i = 2; i < h.size(); ++i) fnv = (fnv ^ static_cast<unsigned char>(h[i])) * 0x100000001B3ull;
        in.seed = fnv;
    }
    if (lines.size() > 1) in.nombre = rt::cut(lines[1]);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        in.entries.push_back({static_cast<unsigned char>(lines[i][0]), std::string(lines[i].substr(1))});
    }
    return in;
}

// What the chooser lets through: the text converts and lies in the range.
void requireHint(app::Game game, const app::Board& board, const std::vector<std::string>& captions) {
    const app::Hint h = app::gameInfo(game).hint(board, captions);
    require(!h.text.empty(), "a hint says nothing");
    if (h.button == 0) return;
    require(h.button >= 1 && static_cast<std::size_t>(h.button) <= captions.size(), "a hint on no cell");
    require(app::emptyCaption(captions[static_cast<std::size_t>(h.button - 1)]), "a hint on a filled cell");
}

bool chooserAccepts(const Input& in) {
    const app::GameStart& start = app::gameOfButton(in.button).start;
    try {
        const std::int32_t v = rt::strToInt(in.nombre);
        return v >= start.lowest && v <= start.highest;
    } catch (const rt::ConvertError&) {
        return false;
    }
}

// The check's answer against the captions and the texts they should hold,
// compared here cell by cell: the first cell that differs, or 0.
int firstDifference(const std::vector<std::string>& captions, const std::vector<std::string>& solution) {
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (captions[i] != solution[i]) return static_cast<int>(i) + 1;
    return 0;
}

// A text for the cell that is not its solution: what the player typed there,
// or else the solution written with a leading blank (right in value only).
std::string wrongText(const std::string& typed, const std::string& solution) {
    const std::string t = rt::cut(typed);
    return t != solution ? t : rt::cut(" " + solution);
}

void magicGame(const Input& in) {
    const int k = in.button + 2;
    const int cells = k * k;
    InputRandom rng(in.seed);
    magic::Cases cases{};
    magic::squareForText(k, in.nombre, rng, cases);

    const std::int16_t S = cases[0];
    require(S == rt::strToInt(in.nombre), "element 0 is not the number");
    for (int r = 0; r < k; ++r) {
        int row = 0, col = 0;
        for (int c = 0; c < k; ++c) {
            const std::int16_t byRow = cases[static_cast<std::size_t>(k * r + c + 1)];
            require(byRow >= 1, "a cell below 1");
            row += byRow;
            col += cases[static_cast<std::size_t>(k * c + r + 1)];
        }
        require(row == S && col == S, "a row or column does not add up");
    }
    for (std::size_t i = static_cast<std::size_t>(cells) + 1; i < cases.size(); ++i)
        require(cases[i] == 0, "an element past the square was written");

    std::vector<std::string> solution;
    for (int n = 1; n <= cells; ++n) solution.push_back(rt::intToStr(cases[static_cast<std::size_t>(n)]));

    // Cells the window never wrote keep what they had; start them all empty.
    std::vector<std::string> captions(static_cast<std::size_t>(cells));
    const auto view = magic::cellViews(k, in.variante, cases);
    require(view.has_value() == (in.variante >= 1 && in.variante <= 5), "a view for an unknown variante");
    if (view) {
        require(view->size() == static_cast<std::size_t>(cells), "not one view per cell");
        for (int n = 1; n <= cells; ++n) {
            const auto& v = (*view)[static_cast<std::size_t>(n - 1)];
            const bool blank = magic::isBlank(k, n, in.variante);
            require(v.caption == (blank ? std::string() : solution[static_cast<std::size_t>(n - 1)]),
                    "a given cell does not show its value, or a blank one is not empty");
            captions[static_cast<std::size_t>(n - 1)] = v.caption;
        }
    }
    const std::vector<std::string> shown = captions;
    // The entry guard opens exactly the cells the view leaves empty.
    for (int n = 1; n <= cells; ++n)
        require(magic::acceptsEntry(k, n, in.variante) ==
                    (view && (*view)[static_cast<std::size_t>(n - 1)].caption.empty()),
                "the entry guard disagrees with the view");

    for (const Input::Entry& e : in.entries) {
        const int n = static_cast<int>(e.cell % static_cast<unsigned>(cells)) + 1;
        if (magic::acceptsEntry(k, n, in.variante)) captions[static_cast<std::size_t>(n - 1)] = rt::cut(e.text);
    }
    for (int n = 1; n <= cells; ++n)
        if (!magic::acceptsEntry(k, n, in.variante))
            require(captions[static_cast<std::size_t>(n - 1)] == shown[static_cast<std::size_t>(n - 1)],
                    "a cell that takes no entry changed");
    require(magic::firstMismatch(k, captions, cases) == firstDifference(captions, solution),
            "the check names another cell");
    requireHint(app::gameOfButton(in.button).game, {in.nombre, cases, static_cast<std::int16_t>(in.variante)},
                captions);

    // The player types the solution into every cell that takes entry.
    for (int n = 1; n <= cells; ++n)
        if (magic::acceptsEntry(k, n, in.variante))
            captions[static_cast<std::size_t>(n - 1)] = solution[static_cast<std::size_t>(n - 1)];
    const int left = magic::firstMismatch(k, captions, cases);
    if (view)
        require(left == 0, "the solution fails the check");
    else
        require(left == firstDifference(captions, solution), "the check names another cell");

    // One wrong cell in an otherwise solved square is the one the check names.
    if (view)
        for (const Input::Entry& e : in.entries) {
            const int n = static_cast<int>(e.cell % static_cast<unsigned>(cells)) + 1;
            if (!magic::acceptsEntry(k, n, in.variante)) continue;
            const auto i = static_cast<std::size_t>(n - 1);
            captions[i] = wrongText(e.text, solution[i]);
            require(magic::firstMismatch(k, captions, cases) == n, "one wrong cell is not the one named");
            captions[i] = solution[i];
        }

    require(rt::length(app::failureMessage(app::gameOfButton(in.button).game, in.nombre)) <= rt::kMaxText,
            "a failure message past 255 characters");
}

void crossedGame(const Input& in) {
    const crossed::Grid* grid = crossed::findGrid(in.nombre);
    std::array<std::string, crossed::kCells> captions{};
    const auto view = crossed::cellViews(in.nombre);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = view[i].caption;
        require(grid || captions[i].empty(), "a cell shown without a grid");
    }
    const auto shown = captions;

    for (const Input::Entry& e : in.entries) {
        const int n = static_cast<int>(e.cell % crossed::kCells) + 1;
        if (crossed::acceptsEntry(n, in.nombre)) captions[static_cast<std::size_t>(n - 1)] = rt::cut(e.text);
    }
    bool right = grid != nullptr;
    bool otherOperators = grid != nullptr;  // differs from the catalogue in operator cells only
    for (int n = 1; n <= crossed::kCells; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const bool takes = crossed::acceptsEntry(n, in.nombre);
        require(takes == (grid && grid->cells[i].blank), "entry into a cell that is not blank in the grid");
        if (!takes) require(captions[i] == shown[i], "a cell that takes no entry changed");
        if (takes && captions[i] != grid->cells[i].text) {
            right = false;
            if (!crossed::isOperator(grid->cells[i].text) || !crossed::isOperator(captions[i])) otherOperators = false;
        }
    }
    requireHint(app::Game::Crossed, {in.nombre, {}, 0}, std::vector<std::string>(captions.begin(), captions.end()));
    if (right) require(crossed::check(in.nombre, captions), "the grid's own answers fail");
    if (!right && !otherOperators) require(!crossed::check(in.nombre, captions), "a wrong number passes");

    if (grid) {
        for (int n = 1; n <= crossed::kCells; ++n)
            if (crossed::acceptsEntry(n, in.nombre))
                captions[static_cast<std::size_t>(n - 1)] =
                    std::string(grid->cells[static_cast<std::size_t>(n - 1)].text);
        require(crossed::check(in.nombre, captions), "the solution fails the check");
        // Any one blank cell written wrong fails the whole grid, but for
        // another operator under which every calculation holds.
        for (const Input::Entry& e : in.entries) {
            const int n = static_cast<int>(e.cell % crossed::kCells) + 1;
            if (!crossed::acceptsEntry(n, in.nombre)) continue;
            const auto i = static_cast<std::size_t>(n - 1);
            captions[i] = wrongText(e.text, std::string(grid->cells[i].text));
            if (crossed::isOperator(captions[i])) {
                captions[i] = std::string(grid->cells[i].text);
                continue;
            }
            require(!crossed::check(in.nombre, captions), "a wrong cell passes the check");
            captions[i] = std::string(grid->cells[i].text);
        }
    }
}

void gridGame(const Input& in) {
    using namespace multiplication;
    InputRandom rng(in.seed);
    Cases cases{};
    multiplication::bordersForText(in.nombre, rng, cases);
    const std::int16_t n = cases[0];
    for (int i = 1; i <= 18; ++i)
        require(cases[static_cast<std::size_t>(i)] >= 1 && cases[static_cast<std::size_t>(i)] <= n,
                "a border number outside 1 .. n");

    std::array<std::string, kButtons> captions{};
    for (int b = 1; b <= kButtons; ++b) captions[static_cast<std::size_t>(b - 1)] = borderCaption(b, cases);
    const auto shown = captions;
    for (int b = 1; b <= kButtons; ++b)
        require(isProductCell(b) == ((b - 1) / kSize >= 1 && (b - 1) % kSize >= 1), "a product cell misplaced");
    for (const Input::Entry& e : in.entries) {
        const int b = static_cast<int>(e.cell % kButtons) + 1;
        if (isProductCell(b)) captions[static_cast<std::size_t>(b - 1)] = rt::cut(e.text);
    }
    for (int b = 1; b <= kButtons; ++b)
        if (!isProductCell(b))
            require(captions[static_cast<std::size_t>(b - 1)] == shown[static_cast<std::size_t>(b - 1)],
                    "a border cell changed");

    requireHint(app::Game::Grid, {in.nombre, cases, 0}, std::vector<std::string>(captions.begin(), captions.end()));

    // The products, computed here in plain int. The check walks the rows
    // and stops at the first wrong cell; a product past the 16-bit range
    // that it reaches first is its overflow fault.
    int expectedFirst = 0;
    bool overflows = false;
    std::array<std::string, kButtons> solution = captions;
    for (int row = 2; row <= kSize; ++row)
        for (int col = 2; col <= kSize; ++col) {
            const int b = button(row, col);
            const auto i = static_cast<std::size_t>(b - 1);
            const int product =
                int{cases[static_cast<std::size_t>(col - 1)]} * cases[static_cast<std::size_t>(row + 8)];
            if (product > INT16_MAX) {
                if (expectedFirst == 0) overflows = true;
                continue;
            }
            solution[i] = std::to_string(product);
            if (expectedFirst == 0 && !overflows && captions[i] != solution[i]) expectedFirst = b;
        }
    if (overflows) {
        bool raised = false;
        try {
            firstMismatch(captions, cases);
        } catch (const rt::OverflowError&) {
            raised = true;
        }
        require(raised, "a product past 16 bits went unnoticed");
        return;
    }
    require(firstMismatch(captions, cases) == expectedFirst, "the check names another cell");
    require(firstMismatch(solution, cases) == 0, "the solution fails the check");
    for (const Input::Entry& e : in.entries) {
        const int b = static_cast<int>(e.cell % kButtons) + 1;
        if (!isProductCell(b)) continue;
        const auto i = static_cast<std::size_t>(b - 1);
        const std::string right = solution[i];
        solution[i] = wrongText(e.text, right);
        require(firstMismatch(solution, cases) == b, "one wrong product is not the one named");
        solution[i] = right;
    }
}

// Any game through the table: its puzzle for the number, entries only in
// the cells to fill, a hint on what was typed, and for a number the chooser
// accepts, its solution passing its check.
void tableGame(const Input& in) {
    const app::Game game = app::gameOfButton(in.button).game;
    InputRandom rng(in.seed);
    const app::Puzzle puzzle = app::newPuzzle(game, in.nombre, rng);
    require(puzzle.game == game, "a puzzle of another game");
    std::vector<std::string> solution, captions;
    for (const app::PuzzleCell& c : puzzle.cells) {
        solution.push_back(c.solution);
        captions.push_back(c.given ? c.solution : std::string());
    }
    if (puzzle.cells.empty()) return;
    for (const Input::Entry& e : in.entries) {
        const std::size_t i = e.cell % puzzle.cells.size();
        if (!puzzle.cells[i].given) captions[i] = rt::cut(e.text);
    }
    requireHint(game, puzzle.board, captions);
    if (chooserAccepts(in)) require(app::solves(puzzle, solution), "the solution fails the check");
}

void play(const Input& in) {
    const app::Game game = app::gameOfButton(in.button).game;
    const app::TickerTexts t = app::tickerTexts(game, in.nombre);
    require(rt::length(t.texte) <= rt::kMaxText && rt::length(t.texte2) <= rt::kMaxText, "a ticker text past 255");

    // A round of the ticker and the restart after it, over the texts of this
    // number (only the magic squares put the number in the ticker).
    std::int16_t compteur = 0;
    std::string caption;
    const int reset = app::gameInfo(game).frame.resetCount;
    const int ticks = app::gameInfo(game).frame.texte2EndsWithNombre ? reset + 3 : 0;
    for (int tick = 0; tick < ticks; ++tick) {
        app::tickerStep(compteur, caption, t.texte, t.texte2, reset);
        require(compteur >= 0 && compteur <= reset, "the ticker counter left its range");
        require(rt::length(caption) <= rt::kMaxText, "a ticker caption past 255");
    }

    switch (game) {
    case app::Game::Magic3:
    case app::Game::Magic4:
    case app::Game::Magic5:
    case app::Game::Magic6: magicGame(in); break;
    case app::Game::Crossed: crossedGame(in); break;
    case app::Game::Grid: gridGame(in); break;
    default: break;
    }
    tableGame(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool accepted = chooserAccepts(in);
    try {
        play(in);
    } catch (const rt::Fault& fault) {
        if (accepted) {
            std::fprintf(stderr, "entry/check: a number the chooser accepts raised \"%s\"\n", fault.what());
            std::abort();
        }
    } catch (const std::exception& other) {
        std::fprintf(stderr, "entry/check: an undocumented exception escaped: %s\n", other.what());
        std::abort();
    }
    return 0;
}
