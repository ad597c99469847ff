// What a screen reader says of the game windows, in French: each cell's
// name from its place, its kind and what it holds; each window's task; the
// ticker's whole message; the notice of a prompt asked again.
#pragma once

#include <string>
#include <string_view>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"

namespace app {

// A cell's accessible name: "ligne 2, colonne 3, à remplir, vide",
// "ligne 1, colonne 1, donnée, 12", in the parts of CellSpeech, each after
// ", " (no colon: a synthesiser says « deux points »). caption is what the
// cell shows now: an operation is said in words ("opération donnée, moins"),
// and what a number cell holds that is no number, or an operation cell no
// operation, is said as written and then called so ("à remplir, 5x, pas un
// nombre"). Those are every game's parts; the game's own cellSpeech then
// says the cell its way (a multiplication cell to fill names its factors,
// top one first: "ligne 5, colonne 7, 8 multiplié par 5, à remplir, vide").
CellSpeech cellSpeech(const GameInfo& game, const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption);
// The parts as one name.
std::string spokenName(const CellSpeech& parts);
// The name of a cell of game's puzzle, and of a puzzle of the table's game.
std::string cellName(const GameInfo& game, const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption);
std::string cellName(const Puzzle& puzzle, const PuzzleCell& cell, std::string_view caption);

// An operation as a pupil says it: "plus", "moins", "multiplié par",
// "divisé par" for + - * / (and − × ÷); "" for any other text.
std::string_view operationWord(std::string_view symbol);
// An operation as a pupil writes it: + − × ÷ for + - * /; any other text as
// it is.
std::string_view writtenOperation(std::string_view symbol);

// A game window's accessible description: its task and its number, once.
// "Carré magique 4 × 4, chaque ligne et chaque colonne font 100".
std::string windowDescription(const Puzzle& puzzle);

// The ticker's accessible name: its whole message for the number as typed,
// without the leading blanks of the crawl.
std::string tickerName(Game game, std::string_view nombre);

// The accessible name of a game window's grid of cells.
inline constexpr std::string_view kGridName = "Grille";

// Said of a key on the grid that the focus alone does not answer: an arrow
// at the grid's edge, Ctrl+arrow with no cell to fill that way, a move over
// a black square, a key that would write into a given cell.
inline constexpr std::string_view kEdgeNotice = "bord de la grille";
inline constexpr std::string_view kNoCellToFillNotice = "plus de case à remplir de ce côté";
inline constexpr std::string_view kHoleNotice = "case noire sautée";
inline constexpr std::string_view kGivenCellNotice = "case donnée, on n'y écrit pas";
// The key that gives the keyboard to « Vérification » from any cell, and
// what the rule says of it as a screen reader reads it.
inline constexpr char kCheckKey = 'V';
inline constexpr std::string_view kCheckKeySaid = "Depuis la grille, la touche V mène au bouton Vérification.";

// Said when the chooser asks again after a number outside the game's range.
std::string outOfRangeNotice(const GameStart& start);

// A game's rule as a screen reader reads it from « Règle du jeu »: its
// lines as one text, then what kCheckKey does.
std::string ruleSaid(const GameInfo& game);

}  // namespace app
