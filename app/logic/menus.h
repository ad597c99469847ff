// The menu bars of the program's windows, from the table of games: the
// chooser's and each game window's (the About window has none), as each
// front end shows them.
#pragma once

#include "app/logic/games.h"
#include "layout/menus.h"

namespace app {

// Fichier: each game's level item, the worksheets, Quitter; Info: the About
// window; Règle des jeux: the rules, in the order of rules(); Affichage:
// high contrast.
layouts::MenuBar chooserMenus(layouts::Edge edge);

// Fichier: Nouveau, Quitter; Info: the About window, then Indice (Ctrl+I)
// where the game has a hint and Règle du jeu where it has a rule.
layouts::MenuBar gameMenus(const GameInfo& game, layouts::Edge edge);

}  // namespace app
