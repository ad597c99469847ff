/*
 * Validates cell rectangles given in grid units and hands each puzzle request to the functions
 * gameInfo holds for that game. A new puzzle takes two ordered steps: deal fills the board from
 * rng, then puzzle reads it.
 */
#include "app/logic/puzzle.h"

#include "app/logic/games.h"

#include <stdexcept>

namespace app {

CellArea::CellArea(double x, double y, double width, double height) {
    const auto halves = [](double v) {
        const double h = v * 2;
        // The negated range test also refuses NaN, and must precede the cast, undefined for values
        // outside int. 0.5 gives 1 and passes; 0.25 gives 0.5, truncated to 0, and throws.
        if (!(h >= -128 && h <= 127) || h != static_cast<double>(static_cast<int>(h)))
            throw std::invalid_argument("a cell's area lies off the half units of its grid");
        return static_cast<int>(h);
    };
    *this = inHalves(halves(x), halves(y), halves(width), halves(height));
}

Board currentBoard() { return {nombre, cases, variante}; }

Puzzle newPuzzle(Game game, std::string_view number, rt::RandomSource& rng) {
    Board board{std::string(number), {}, 0};
    gameInfo(game).deal(board, rng);
    return gameInfo(game).puzzle(board);
}

Puzzle newPuzzle(Game game, std::string_view number, const PuzzleChoices& choices, rt::RandomSource& rng) {
    if (choices == PuzzleChoices{}) return newPuzzle(game, number, rng);
    const auto made = gameInfo(game).sheetChoices.puzzle;
    if (!made) throw std::invalid_argument("the game offers no such choice");
    return made(number, choices, rng);
}

Puzzle puzzleOf(Game game, const Board& board) { return gameInfo(game).puzzle(board); }

bool solves(const Puzzle& puzzle, const std::vector<std::string>& captions) {
    return gameInfo(puzzle.game).solves(puzzle.board, captions);
}

}  // namespace app
