// The table of games: everything the chooser, the game window frame and the
// features over all games need to know of each game, in one entry per game.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/game.h"
#include "app/logic/hint.h"
#include "app/logic/puzzle.h"
#include "layout/windows.h"

namespace app {

// What the game's chooser button asks for and accepts.
struct GameStart {
    std::string_view defaultText;
    std::string_view prompt;
    std::int32_t lowest;
    std::int32_t highest;
    bool drawsVariante;  // the magic squares draw their layout variant 1 to 5
};

inline constexpr std::string_view kStartCaption = "Initialisation";

// The other way into a game whose puzzles are also generated at levels: an
// item of the chooser's "Fichier" menu, whose prompt asks for the level.
struct LevelStart {
    std::string_view item;      // the menu item's objectName
    std::string_view menuText;  // "&" marks the item's key
    GameStart start;            // the level prompt: its text, default and range
};

// The game window frame's constants: ticker, cell prompt, failure message.
struct FrameConstants {
    std::string_view texte1;
    std::string_view texte2;  // the magic squares append nombre to it
    bool texte2EndsWithNombre;
    int resetCount;
    std::string_view promptCaption;
    std::string_view promptText;
    // The message of a failed check, for the number as typed.
    std::string (*failure)(std::string_view nombre);
};

// An item of the chooser's "Règle des jeux" menu; games that play by the
// same rule share one.
struct Rule {
    std::string_view item;      // the menu item's objectName
    std::string_view menuText;  // "Carré &magique", ...: "&" marks the item's key
    std::string_view message;   // "\r" is a line break
    // The rule as a worksheet prints it: one paragraph for a pupil, about the
    // page rather than the screen, spelled as a school book would; the
    // sheets of earlier codes address the class (« Complétez »), those of
    // today the pupil (« Complète »).
    std::string_view paper;
    std::string_view paperToPupil;
};

// What a screen reader calls a game's numbers, after their place. The other
// kinds of cell have one name in every game (app/logic/speech.cpp).
struct NumberNames {
    std::string_view given;   // "donnée"
    std::string_view toFill;  // "à remplir"
};

// A cell's accessible name in its parts, said in this order, each after the
// one before and ", ", an empty one left out:
// "ligne 5, colonne 7, 8 multiplié par 5, à remplir, vide".
struct CellSpeech {
    std::string place = {};    // "ligne 5, colonne 7"
    std::string extra = {};    // what the game adds of the cell, "8 multiplié par 5"; every game's default says none
    std::string kind = {};     // "à remplir", "opération donnée", "signe égal"
    std::string content = {};  // what it holds, "vide", "35", "5x, pas un nombre"; "" where the kind says all
};

// A game button of the chooser: its caption, its place in the tab order
// and its picture. Where it lies follows from its number (layouts::chooserButton),
// and so do its objectName, tab order and picture (numbered).
struct ChooserEntry {
    const char* caption;  // the game's name for the player
    int spacing = -1;     // pixels between picture and caption; -1 = default
    std::string name{};   // its objectName, "BitBtn" and its number
    int tabOrder = 0;     // 1 = first
    std::string glyph{};  // its picture, ":/pictures/chooserN.svg"
};

// What a worksheet may choose for a game's puzzles beyond their number.
struct SheetChoices {
    // The classes' levels 1 .. levels, which a sheet asked now climbs; 0 for
    // a game without levels.
    int levels = 0;
    // The first ladder's, which the codes printed before it name.
    int firstLevels = 0;
    // The level of the game's own puzzles; 0 when they are at none of them.
    int gameLevel = 0;
    // What each of the classes' levels 1 .. levels asks, for a teacher to
    // choose from, its class last: "tables de 2 à 5, nombres jusqu'à 100
    // (CE2)".
    std::span<const std::string_view> levelNames = {};
    // A level's puzzles are drawn whole, each named by a number of its own,
    // in place of the number the game's own puzzles are made for.
    bool levelInPlaceOfNumber = false;
    bool tables = false;  // factors drawn from chosen tables, in place of the number
    // The puzzle for choices other than the game's own; nullptr for a game
    // that offers none.
    Puzzle (*puzzle)(std::string_view number, const PuzzleChoices& choices, rt::RandomSource& rng) = nullptr;
    // The text above a puzzle of these choices, which names it, on the
    // pupils' pages or on the key; nullptr where the game's sheetLabel and
    // the puzzle's number say it.
    std::string (*label)(const Puzzle& puzzle, const PuzzleChoices& choices, bool key) = nullptr;
    // The rule printed to the pupil above puzzles of these choices where the
    // game's (Rule::paperToPupil) would be wrong for them; empty, or nullptr,
    // for the game's.
    std::string_view (*paperToPupil)(const PuzzleChoices& choices) = nullptr;
};

// A game's entry. What follows from its place in the table, its Game and
// its chooser button with the button's name, tab order and picture, is not
// written in it but given by numbered; only codeId is its own for good.
struct GameInfo {
    Game game = {};
    // Its number in sheet codes, which keep their meaning only while it
    // keeps its own: a new game takes one that no game ever had.
    std::uint32_t codeId;
    std::string_view cliName;  // its short name on the command line
    int chooserButton = 0;     // BitBtn number of its chooser button, from 1 in table order
    ChooserEntry chooser;
    GameStart start;
    const LevelStart* levels = nullptr;  // none: the game has no generated puzzles
    FrameConstants frame;
    const Rule* rule;  // its item of "Règle des jeux"
    // What a worksheet writes before the number a puzzle was made for, so
    // that a pupil reads what it means: "Somme : " 100.
    std::string_view sheetLabel;
    SheetChoices sheetChoices = {};
    const layouts::GameLayout& (*layout)();

    // What a screen reader hears of the window: its task and its number,
    // once ("Carré magique 4 × 4, chaque ligne et chaque colonne font 100").
    std::string (*description)(const Puzzle& puzzle);
    NumberNames numberNames;
    // How the game says its cells, from the parts every game says of one
    // (app::cellSpeech): any part changed, the cell's own or other cells of
    // the puzzle named. nullptr: those parts as they are.
    CellSpeech (*cellSpeech)(const Puzzle& puzzle, const PuzzleCell& cell, CellSpeech said) = nullptr;

    // The game's logic, for what works over all games.
    void (*deal)(Board& board, rt::RandomSource& rng);  // a new game for board.number
    Puzzle (*puzzle)(const Board& board);
    // What every cell shows once the board is dealt, in cell order: a given
    // cell its number or sign, a blank one nothing, in the game's colours.
    // Empty for a board the game cannot show, whose cells stay as they are.
    std::vector<layouts::CellView> (*views)(const Board& board);
    bool (*solves)(const Board& board, const std::vector<std::string>& captions);  // in cell order
    // "Indice": the next calculation to do, over the captions as the window
    // shows them, in cell order.
    Hint (*hint)(const Board& board, const std::vector<std::string>& captions);
    // How many characters the widest number the game can show for the board
    // has: what its window sizes its numbers for.
    int (*widestNumber)(const Board& board);

    // The pixel size at which the window draws every number of its grid for
    // the board, at the window's scale (1 at its design size): the largest at
    // which the widest number fits every cell (layouts::numberPixels).
    int numberPixels(const Board& board, double scale) const;

    // The chooser button's caption, the game's name for the player.
    std::string_view caption() const { return chooser.caption; }
    // The chooser button: its place from its number, its caption and picture.
    layouts::ChooserButton button() const;
};

// The class a level of the classes' ladder is for, as its name ends:
// "CE2"; empty for a level the game does not have.
std::string_view levelClass(const SheetChoices& choices, int level);

// The games, in the order of the Game enum and of their chooser buttons.
std::span<const GameInfo> games();
// The entries as written, each given what follows from its place i (from
// 0): Game(i), chooser button i + 1 and that button's objectName, place in
// the tab order and picture (layouts::chooserButtonName, chooserTabOrder,
// chooserGlyph).
std::vector<GameInfo> numbered(std::vector<GameInfo> entries);
// The entries a build appends to the program's games, in table order, each
// given its place by numbered: none in the program (app/logic/extra_games.cpp).
// The tests' build links a definition of its own ahead of the library's, so
// that its table ends with a game made for the tests (tests/extra_game/).
std::vector<GameInfo> extraGames();
const GameInfo& gameInfo(Game game);
// The game of a chooser button (1 to the number of games); std::out_of_range otherwise.
const GameInfo& gameOfButton(int chooserButton);

// The items of "Règle des jeux", in menu order: each distinct rule of the
// games once, in the order of the first game that plays by it.
const std::vector<const Rule*>& rules();
const Rule& rule(const GameInfo& game);

// The chooser's frame, sized for every game's button.
const layouts::Chooser& chooserLayout();

}  // namespace app
