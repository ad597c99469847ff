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

enum class Failure { Sums, Crossed, Products };

// The game window frame's constants: ticker, cell prompt, failure message.
struct FrameConstants {
    std::string_view texte1;
    std::string_view texte2;  // the magic squares append nombre to it
    bool texte2EndsWithNombre;
    int resetCount;
    std::string_view promptCaption;
    std::string_view promptText;
    Failure failure;
};

// An item of the chooser's "Règle des jeux" menu.
struct Rule {
    std::string_view item;      // the menu item's objectName
    std::string_view menuText;  // "Carré &magique", ...: "&" marks the item's key
    std::string_view message;   // "\r" is a line break
};

struct GameInfo {
    Game game;
    // Its number in sheet codes, which keep their meaning only while it
    // keeps its own: a new game takes one that no game ever had.
    std::uint32_t codeId;
    std::string_view cliName;  // its short name on the command line
    int chooserButton;         // BitBtn number of its chooser button, 1 to 6
    layouts::ChooserButton button;
    GameStart start;
    FrameConstants frame;
    // The crossed grid writes its cells before its ticker texts, the others
    // after. Neither step reads what the other writes; the order shows only
    // when building the puzzle faults, which leaves the texts it found.
    bool buildsBeforeTicker;
    int rule;  // its item of "Règle des jeux", 1 to 3
    const layouts::GameLayout& (*layout)();

    // The game's logic, for what works over all games.
    void (*deal)(Board& board, rt::RandomSource& rng);  // a new game for board.nombre
    Puzzle (*puzzle)(const Board& board);
    bool (*solves)(const Board& board, const std::vector<std::string>& captions);  // in cell order
    // "Indice": the next calculation to do, over the captions as the window
    // shows them, in cell order.
    Hint (*hint)(const Board& board, const std::vector<std::string>& captions);
    // How many characters the widest number the game can show for the board
    // has: what its window sizes its numbers for.
    int (*widestNumber)(const Board& board);

    // The chooser button's caption, the game's name for the player.
    std::string_view caption() const { return button.button.caption; }
};

// The six games, in the order of their chooser buttons.
std::span<const GameInfo, kGameCount> games();
const GameInfo& gameInfo(Game game);
// The game of a chooser button (1 to 6); std::out_of_range otherwise.
const GameInfo& gameOfButton(int chooserButton);

// The items of "Règle des jeux", in menu order.
std::span<const Rule, 3> rules();
const Rule& rule(const GameInfo& game);

}  // namespace app
