// A game's puzzle seen from outside its window: every cell with its place,
// its rectangle in the grid, its kind, whether it is given, and its solution.
// What the features over all games (printing, hints, keyboard, screen
// readers) work from.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/logic/game.h"
#include "app/logic/shared.h"
#include "rt/random_source.h"

namespace app {

// The ladders of levels a worksheet's puzzles climb. The first is the one the
// codes printed before it name, and keeps giving their sheets; the classes'
// climbs from CE1 to CM2, each level asking strictly more than the one below
// (docs/LEVELS.md).
enum class Ladder { First, Classes };

// The state a game is built from: what the chooser and the game's
// calculcases leave in the shared variables nombre, cases and variante.
struct Board {
    Board() = default;
    Board(std::string number, Cases values, std::int16_t variant, int level = 0,
          std::optional<std::uint64_t> seed = std::nullopt)
        : number(std::move(number)), values(values), variant(variant), level(level), seed(seed) {}

    std::string number;        // as typed; a generated puzzle's number, once dealt
    Cases values{};            // the game's drawn values (app::cases)
    std::int16_t variant = 0;  // a magic square's layout variant 1 to 5
    // A generated puzzle (a crossed grid at a level): its level, 0 for the
    // game's own puzzles, and its number, which fixes it: given, or drawn by
    // the deal.
    int level = 0;
    std::optional<std::uint64_t> seed;
    // The game's own state beyond the values it draws: what its deal leaves
    // for its puzzle, views, check and hint alone to read (which cells are
    // given, for a game that draws them), its meaning written down by the
    // game. Empty for the games that keep none: no other part of the program
    // reads it, and no game keeps such state in values by convention.
    std::vector<std::int32_t> own;
    // The ladder the level is on: the game window's levels are the first's.
    Ladder ladder = Ladder::First;
};

// The board of the game on screen, from the shared variables, which hold
// neither a generated puzzle's level nor a game's own state: the game
// window's session holds the whole board.
Board currentBoard();

enum class CellKind : std::uint8_t {
    Number,     // a number to read or to find
    Operation,  // a crossed grid's operator: + - * /
    Equals,     // a crossed grid's "="
    Factor,     // a border number of the multiplication grid
    Corner,     // the multiplication grid's "X"
};

// A cell's rectangle in its puzzle's grid, in grid units from the grid's top
// left: a square cell is 1 by 1. Its sides lie on whole or half units (a brick
// centred over the two it rests on lies at x = 0.5), within 63 units of the
// grid's corner, and it is held in halves so that a cell is no larger for it.
class CellArea {
public:
    constexpr CellArea() = default;
    // std::invalid_argument for a side off the half units, out of range, or
    // a width or height that is not positive.
    CellArea(double x, double y, double width, double height);
    // The same in half units.
    static constexpr CellArea inHalves(int x, int y, int width, int height) {
        const auto fits = [](int v) { return v >= -128 && v <= 127; };
        if (!fits(x) || !fits(y) || !fits(width) || !fits(height) || width <= 0 || height <= 0 || !fits(x + width) ||
            !fits(y + height))
            throw std::invalid_argument("a cell's area lies out of range");
        CellArea a;
        a.x_ = static_cast<std::int8_t>(x);
        a.y_ = static_cast<std::int8_t>(y);
        a.width_ = static_cast<std::int8_t>(width);
        a.height_ = static_cast<std::int8_t>(height);
        return a;
    }

    double x() const { return x_ / 2.0; }
    double y() const { return y_ / 2.0; }
    double width() const { return width_ / 2.0; }
    double height() const { return height_ / 2.0; }
    double right() const { return (x_ + width_) / 2.0; }
    double bottom() const { return (y_ + height_) / 2.0; }
    bool operator==(const CellArea&) const = default;

private:
    std::int8_t x_ = 0, y_ = 0, width_ = 2, height_ = 2;  // half units
};

// The rectangle of the cell at (row, col) of a grid of square cells, rows
// and columns from 1: today's grids.
constexpr CellArea squareArea(int row, int col) { return CellArea::inHalves(2 * (col - 1), 2 * (row - 1), 2, 2); }

struct PuzzleCell {
    int button;  // BitBtn number
    // Its row and its place in the row, from 1, as a screen reader names it
    // ("ligne 2, colonne 3").
    int row, col;
    CellKind kind;
    bool given;
    // A given cell's caption; the text the check expects in a blank one.
    std::string solution;
    // Where it lies in the grid: what paper, the arrows and the windows place
    // it by. A square grid's cell by default.
    CellArea area = squareArea(row, col);
};

struct Puzzle {
    Game game;
    int rows, cols;                 // the grid's height and width in grid units
    std::vector<PuzzleCell> cells;  // in button order
    std::string number;             // what it was made for: the sum, the grid, the bound
    Board board;
    // Whether the places of the grid that no cell covers are holes, black
    // squares to be seen as such (the crossed grids'): paper hatches them and
    // a move over them says so. Otherwise they are blank paper, said nothing of.
    bool holes = false;
};

// What a worksheet may ask of a puzzle beyond its number; the defaults are
// the game's own puzzles.
struct PuzzleChoices {
    int level = 0;                     // 0: the game's own level
    std::vector<std::int32_t> tables;  // factors from these tables, in place of the number
    // The tables on both edges of the multiplication grid, as the sheets
    // printed before the school's tables drew them (their codes say so).
    bool tablesOnBothEdges = false;
    // The ladder of the level: the classes' for every sheet asked now, the
    // first for a code printed before it.
    Ladder ladder = Ladder::Classes;
    bool operator==(const PuzzleChoices&) const = default;
};

// A new puzzle for a number the game accepts, drawn from rng as the game
// draws it (the magic squares their variant then their square, the
// multiplication grid its border). No game seeds rng: its caller does.
Puzzle newPuzzle(Game game, std::string_view nombre, rt::RandomSource& rng);
// The same with a worksheet's choices, which the game offers
// (GameInfo::sheetChoices); no choice is newPuzzle as above.
Puzzle newPuzzle(Game game, std::string_view nombre, const PuzzleChoices& choices, rt::RandomSource& rng);
// The puzzle of a board.
Puzzle puzzleOf(Game game, const Board& board);
// The game's own check over captions in cell order.
bool solves(const Puzzle& puzzle, const std::vector<std::string>& captions);

}  // namespace app
