// The game chooser, the program's main window.
#pragma once

#include <vector>

#include "app/logic/games.h"
#include "ui/form.h"
#include "ui/widgets.h"

class QAction;
class QMenu;

namespace app {

class Tintro : public ui::Form {
public:
    Tintro();

    ui::Panel* Panel1;
    ui::BitBtn* BitBtn1;
    ui::BitBtn* BitBtn2;
    ui::BitBtn* BitBtn3;
    ui::BitBtn* BitBtn4;
    ui::BitBtn* BitBtn5;
    ui::BitBtn* BitBtn6;
    // The menus and items, from app::chooserMenus.
    QMenu* Fichier1;
    QAction* Grilleauhasard1;  // "Grille au hasard...": a generated crossed grid
    QAction* Imprimerdesfiches1 = nullptr;
    QAction* Quiter2 = nullptr;
    QMenu* Info1;
    QAction* APROPOSDE1 = nullptr;
    QMenu* Rgledesjeux1;
    QAction* Carrmagique1;
    QAction* Calculscroiss1;
    QAction* Grillechiffe1;

    // The chooser button that starts a game.
    ui::BitBtn* gameButton(Game game) const { return buttons_.at(static_cast<std::size_t>(game)); }
    // The item of "Règle des jeux" that shows a rule.
    QAction* ruleItem(const Rule& rule) const;
    // The item of "Fichier" that starts a game at a level; none for a game
    // without levels.
    QAction* levelItem(Game game) const { return levelItems_.at(static_cast<std::size_t>(game)); }

    // Worksheets of any game, for a class (print/window/sheet_dialog.h).
    void Imprimerdesfiches1Click();
    void Quiter2Click();
    void APROPOSDE1Click();

protected:
    void buildControls() override;

private:
    // The click of a game button: the game's own start (GameWindow::startGame).
    void startGame(Game game);
    // The click of a game's level item: its level prompt (GameWindow::startLevel).
    void startLevel(Game game);
    void showRule(const Rule& rule);
    // What an item of the table does here; the item's QAction kept.
    MenuHandler menuHandler(const layouts::MenuItem& item, QAction* action);

    std::vector<ui::BitBtn*> buttons_;  // by game
    std::vector<QAction*> ruleItems_;   // in the order of rules()
    std::vector<QAction*> levelItems_;  // by game; none for a game without levels
};

}  // namespace app
