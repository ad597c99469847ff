// Menu bars as data: a window's menus in order, their items with caption,
// access key, shortcut and separator, and what each does, by name. Both
// front ends build their bars from these (ui::Form::buildMenuBar on the
// desktop, menus.mjs in the page), each carrying an item's action out as its
// window's action or its session's call.
#pragma once

#include <string_view>
#include <vector>

namespace layouts {

// What an item does.
enum class MenuAction {
    StartLevel,     // the item's game at a level of generated puzzles
    PrintSheets,    // the worksheet dialog
    Close,          // closes the window; closing the chooser ends the program
    About,          // the About window
    ShowRule,       // the item's rule of "Règle des jeux", in a message
    HighContrast,   // high contrast on or off: a check box, ticked as it is
    NewGame,        // the session's new game
    Hint,           // the session's hint
    GameRule,       // the session's rule of its game
    TickerScrolls,  // the ticker scrolling or still: a check box, ticked while it scrolls
};

// The two front ends: the desktop's windows and the browser's page.
enum class Edge { Desktop, Page };

// Where an item shows: on both front ends, but for what one cannot do.
enum class Shown { Both, DesktopOnly, PageOnly };

struct MenuItem {
    std::string_view name;  // its objectName (data-name in the page)
    std::string_view text;  // "&" marks its access key
    MenuAction action;
    // Its keys from anywhere in its window, as Qt's portable text writes
    // them ("Ctrl+I"); empty for none.
    std::string_view shortcut = {};
    // StartLevel: the game, by its place in the table of games; ShowRule:
    // the rule, by its place in the items of "Règle des jeux"; else -1.
    int subject = -1;
    bool separatorBefore = false;  // a line between it and the item above
    Shown shown = Shown::Both;

    bool checkable() const { return action == MenuAction::HighContrast || action == MenuAction::TickerScrolls; }
};

struct Menu {
    std::string_view name;  // its objectName, "Fichier1"
    std::string_view text;  // "&Fichier"
    std::vector<MenuItem> items;
};

struct MenuBar {
    std::string_view name;  // "MainMenu1"
    std::vector<Menu> menus;
};

// The bar as one front end shows it: without the items only the other
// shows, nor the menus that leaves empty.
MenuBar shownOn(MenuBar bar, Edge edge);

}  // namespace layouts
