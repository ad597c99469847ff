/*
 * Makes a worksheet's multiplication grid and the label above it. Border numbers are drawn into a
 * board first, the board becomes a puzzle, and the higher levels then only switch which cells are
 * given. The origin of the borders and the level travel inside the puzzle's board, where the label
 * reads them back. The order of the random draws is part of the result: moving one changes the
 * sheet that a given random sequence yields.
 */
#include "multiplication/logic/levels.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "multiplication/logic/grid.h"
#include "multiplication/logic/puzzle.h"
#include "multiplication/logic/tables.h"
#include "rt/runtime.h"

namespace multiplication {

namespace {

constexpr int kFactors = kSize - 1;

// A factor of a border: along the first row (top) or down the first column,
// at place 2 .. 10.
struct Factor {
    bool top;
    int place;
};

// Relies on the puzzle's cells standing in button order, button 1 at index 0.
app::PuzzleCell& cellAt(app::Puzzle& p, int row, int col) {
    return p.cells[static_cast<std::size_t>(button(row, col) - 1)];
}
app::PuzzleCell& cellOf(app::Puzzle& p, const Factor& f) {
    return f.top ? cellAt(p, 1, f.place) : cellAt(p, f.place, 1);
}
// The product where a factor of the top and one of the side cross.
app::PuzzleCell& productOf(app::Puzzle& p, const Factor& a, const Factor& b) {
    // The two factors must be of opposite borders, in either order: top place 7 and side place 5
    // give row 5, column 7.
    return a.top ? cellAt(p, b.place, a.place) : cellAt(p, a.place, b.place);
}

int drawn(int n, rt::RandomSource& rng) { return rng.draw(static_cast<std::uint16_t>(n)); }

// count distinct places 2 .. 10, in a drawn order.
std::vector<int> places(int count, rt::RandomSource& rng) {
    std::vector<int> all;
    for (int i = 2; i <= kSize; ++i) all.push_back(i);
    // Step i swaps in one of the 9 - i places not yet taken, so no place comes twice.
    for (int i = 0; i < count; ++i)
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(i + drawn(kFactors - i, rng))]);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// The set gives ascending, distinct values, the form tablesLabel needs. Solutions are read, so a
// factor left blank still counts.
std::vector<std::int32_t> distinctFactors(const app::Puzzle& p, bool top, bool side) {
    std::set<std::int32_t> seen;
    for (const app::PuzzleCell& c : p.cells)
        if (c.kind == app::CellKind::Factor && ((c.row == 1 && top) || (c.col == 1 && side)))
            seen.insert(static_cast<std::int32_t>(rt::strToInt(c.solution)));
    return {seen.begin(), seen.end()};
}

}  // namespace

// Changes the given flags and the board's level, never a solution. Another level throws before any
// draw or change.
void makeHoles(app::Puzzle& p, int level, rt::RandomSource& rng) {
    if (level == 2) {
        // Three blanks, drawn among the eighteen factors; each with two
        // products across from factors shown.
        std::vector<Factor> all;
        for (int place = 2; place <= kSize; ++place) all.push_back({true, place}), all.push_back({false, place});
        std::vector<Factor> blank;
        for (int i = 0; i < 3; ++i) {
            const auto j = static_cast<std::size_t>(i + drawn(static_cast<int>(all.size()) - i, rng));
            std::swap(all[static_cast<std::size_t>(i)], all[j]);
            blank.push_back(all[static_cast<std::size_t>(i)]);
        }
        // All three are blanked before any product is chosen; otherwise a product could lie across
        // from a factor blanked later, and the division would lack its known factor.
        for (const Factor& f : blank) cellOf(p, f).given = false;
        for (const Factor& f : blank) {
            std::vector<int> across;
            // At most three of the nine opposite factors are blank, so at least six remain for the
            // two draws.
            for (int place = 2; place <= kSize; ++place)
                if (cellOf(p, {!f.top, place}).given) across.push_back(place);
            for (int i = 0; i < 2; ++i) {
                const auto j = static_cast<std::size_t>(i + drawn(static_cast<int>(across.size()) - i, rng));
                std::swap(across[static_cast<std::size_t>(i)], across[j]);
                productOf(p, f, {!f.top, across[static_cast<std::size_t>(i)]}).given = true;
            }
        }
    } else if (level == 3) {
        // Three of each border, alternately: the first found across from a
        // factor shown, each next one across from the one before.
        const std::vector<int> tops = places(3, rng), sides = places(3, rng);
        // Tops 4, 7, 2 and sides 5, 3, 9 with the top first give the chain top 4, side 5, top 7,
        // side 3, top 2, side 9. Beside the head's product, those given are then (5,4), (5,7),
        // (3,7), (3,2) and (9,2), as row and column.
        const bool topFirst = drawn(2, rng) == 0;
        std::vector<Factor> chain;
        for (std::size_t i = 0; i < 3; ++i) {
            chain.push_back({topFirst, (topFirst ? tops : sides)[i]});
            chain.push_back({!topFirst, (topFirst ? sides : tops)[i]});
        }
        for (const Factor& f : chain) cellOf(p, f).given = false;
        std::vector<int> shown;
        // Only the six factors still shown opposite the head can start the chain; a blank one
        // there would leave no way in.
        for (int place = 2; place <= kSize; ++place)
            if (cellOf(p, {!topFirst, place}).given) shown.push_back(place);
        productOf(p, chain[0], {!topFirst, shown[static_cast<std::size_t>(drawn(static_cast<int>(shown.size()), rng))]})
            .given = true;
        for (std::size_t i = 1; i < chain.size(); ++i) productOf(p, chain[i], chain[i - 1]).given = true;
    } else {
        throw std::invalid_argument("the grid's holes are of level 2 or 3");
    }
    p.board.level = level;
}

app::Puzzle sheetPuzzle(std::string_view number, const app::PuzzleChoices& choices, rt::RandomSource& rng) {
    app::Board board{std::string(number), {}, 0};
    Borders from = Borders::Bound;
    if (choices.tables.empty()) {
        deal(board, rng);
    } else {
        // With tables chosen, the number passed in is not used: the board's number becomes the
        // text of element 0, which the drawing has set.
        from = choices.tablesOnBothEdges ? Borders::BothEdges : Borders::DownTheSide;
        (from == Borders::BothEdges ? bordersFromTables : tablesDownTheSide)(choices.tables, rng, board.values);
        board.number = rt::intToStr(board.values[0]);
    }
    // Written after the borders are drawn and before the puzzle is made from the board, so that
    // sheetLabel finds it there.
    board.values[kBordersFrom] = static_cast<std::int16_t>(from);
    app::Puzzle p = puzzle(board);
    if (choices.level > kGameLevel) makeHoles(p, choices.level, rng);
    return p;
}

// Top factors count as tables only when both borders came from them; otherwise the first row holds
// the multipliers 2 to 10. With more than nine tables, the label names just those drawn.
std::string sheetLabel(const app::Puzzle& p) {
    const auto from = static_cast<Borders>(p.board.values[kBordersFrom]);
    std::string label = from == Borders::Bound ? std::string(kFactorsLabel) + p.number
                                               : tablesLabel(distinctFactors(p, from == Borders::BothEdges, true));
    if (p.board.level > kGameLevel) label += " — trouve aussi les facteurs effacés";
    return label;
}

}  // namespace multiplication
