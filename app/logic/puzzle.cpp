/*
 * Forwards puzzle requests to the functions in the game's table entry, so callers need not know
 * which game they hold.
 */
#include "app/logic/puzzle.h"

#include "app/logic/games.h"

#include <stdexcept>

namespace app {

Board currentBoard() { return {nombre, cases, variante}; }

Puzzle newPuzzle(Game game, std::string_view number, rt::RandomSource& rng) {
    Board board{std::string(number), {}, 0};
    // The deal comes first: it fills the board in place, and the puzzle is then built from that
    // board.
    gameInfo(game).deal(board, rng);
    return gameInfo(game).puzzle(board);
}

Puzzle newPuzzle(Game game, std::string_view number, const PuzzleChoices& choices, rt::RandomSource& rng) {
    // Default choices are handled before the lookup, so a game with no function for choices still
    // deals its own puzzles.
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
