#include "app/logic/menus.h"

namespace app {

using layouts::Edge;
using layouts::Menu;
using layouts::MenuAction;
using layouts::MenuBar;
using layouts::MenuItem;
using layouts::Shown;

namespace {

constexpr std::string_view kBar = "MainMenu1";

Menu fileMenu() { return {.name = "Fichier1", .text = "&Fichier", .items = {}}; }

Menu infoMenu() {
    return {.name = "Info1",
            .text = "&Info",
            .items = {{.name = "APROPOSDE1", .text = "&A propos...", .action = MenuAction::About}}};
}

MenuItem quitItem(Shown shown) {
    return {.name = "Quiter2", .text = "&Quitter", .action = MenuAction::Close, .shown = shown};
}

}  // namespace

MenuBar chooserMenus(Edge edge) {
    Menu file = fileMenu();
    for (const GameInfo& g : games())
        if (g.levels)
            file.items.push_back({.name = g.levels->item,
                                  .text = g.levels->menuText,
                                  .action = MenuAction::StartLevel,
                                  .subject = static_cast<int>(&g - games().data())});
    file.items.push_back(
        {.name = "Imprimerdesfiches1", .text = "&Imprimer des fiches...", .action = MenuAction::PrintSheets});
    // A page cannot close the browser's tab it is in.
    file.items.push_back(quitItem(Shown::DesktopOnly));

    Menu rulesMenu{.name = "Rgledesjeux1", .text = "&Règle des jeux", .items = {}};
    for (const Rule* r : rules())
        rulesMenu.items.push_back({.name = r->item,
                                   .text = r->menuText,
                                   .action = MenuAction::ShowRule,
                                   .subject = static_cast<int>(rulesMenu.items.size())});

    // The desktop draws high contrast as its command line asks (--contraste):
    // Qt gives it no system setting to follow, nor a place to keep a choice.
    Menu display{.name = "Affichage1",
                 .text = "&Affichage",
                 .items = {{.name = "Contrasteleve1",
                            .text = "&Contraste élevé",
                            .action = MenuAction::HighContrast,
                            .shown = Shown::PageOnly}}};
    return layouts::shownOn({.name = kBar, .menus = {file, infoMenu(), rulesMenu, display}}, edge);
}

MenuBar gameMenus(const GameInfo& game, Edge edge) {
    Menu file = fileMenu();
    file.items = {{.name = "Quiter1", .text = "&Nouveau", .action = MenuAction::NewGame}, quitItem(Shown::Both)};
    Menu info = infoMenu();
    if (game.hint)
        info.items.push_back({.name = "Indice1", .text = "&Indice", .action = MenuAction::Hint, .shortcut = "Ctrl+I"});
    if (game.rule) info.items.push_back({.name = "Regle1", .text = "&Règle du jeu", .action = MenuAction::GameRule});
    // The ticker moves until the player stops it: text that moves by itself
    // must be something one can stop.
    Menu display{
        .name = "Affichage1",
        .text = "&Affichage",
        .items = {{.name = "Defilement1", .text = "&Défilement du bandeau", .action = MenuAction::TickerScrolls}}};
    return layouts::shownOn({.name = kBar, .menus = {file, info, display}}, edge);
}

}  // namespace app
