/*
 * Builds the chooser's menu bar and game buttons from layout tables and turns clicks into calls on
 * other windows. The constructor runs ensureBuilt, and buildControls then fills three vectors that
 * the lookups read: buttons and level items indexed by game, rule items in the order of rules().
 * Menu items get their handlers from menuHandler, which also records each QAction, while buttons
 * go straight to startGame. Game windows are looked up at the click, because the chooser is
 * created before them.
 */
#include "app/window/intro.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "about/window/copyright.h"
#include "app/logic/menus.h"
#include "app/window/game_window.h"
#include "app/window/windows.h"
#include "layout/windows.h"
#include "print/window/sheet_dialog.h"
#include "ui/dialogs.h"

namespace app {

Tintro::Tintro() : ui::Form(chooserLayout().form) {
    setMainWindow(true);
    // The chooser is the window on screen at start: built at once.
    ensureBuilt();
}

void Tintro::buildControls() {
    // Sized before the menu bar is built, because menuHandler stores into these vectors with at(),
    // which throws on an index past the end.
    levelItems_.assign(games().size(), nullptr);
    ruleItems_.assign(rules().size(), nullptr);
    buildMenuBar(chooserMenus(layouts::Edge::Desktop),
                 [this](const layouts::MenuItem& item, QAction* action) { return menuHandler(item, action); });
    Fichier1 = menuNamed("Fichier1");
    Info1 = menuNamed("Info1");
    Rgledesjeux1 = menuNamed("Rgledesjeux1");
    // These lookups read what menuHandler recorded, so they have to follow buildMenuBar.
    Grilleauhasard1 = levelItem(Game::Crossed);
    Carrmagique1 = ruleItem(rule(gameInfo(Game::Magic3)));
    Calculscroiss1 = ruleItem(rule(gameInfo(Game::Crossed)));
    Grillechiffe1 = ruleItem(rule(gameInfo(Game::Grid)));

    Panel1 = makePanel(client(), chooserLayout().panel);

    buttons_.assign(games().size(), nullptr);
    std::vector<ui::BitBtn*> byTab(games().size(), nullptr);
    for (const GameInfo& g : games()) {
        const layouts::ChooserButton spec = g.button();
        ui::BitBtn* b = makeButton(Panel1, spec.button);
        b->setGlyph(ui::Picture(spec.glyph));
        b->setSpacing(spec.spacing);
        // Every game button is a default button: Enter presses the focused one.
        b->setAutoDefault(true);
        b->setFocusPolicy(Qt::StrongFocus);
        onClick(b, [this, game = g.game] { startGame(game); });
        buttons_[static_cast<std::size_t>(g.game)] = b;
        // Tab orders count from 1, so order 1 lands in slot 0. An order of 0 wraps to a huge index
        // and at() throws. Each order must occur once, or a null slot would reach setTabOrder
        // below.
        byTab.at(static_cast<std::size_t>(spec.tabOrder - 1)) = b;
    }
    BitBtn1 = gameButton(gameOfButton(1).game);
    BitBtn2 = gameButton(gameOfButton(2).game);
    BitBtn3 = gameButton(gameOfButton(3).game);
    BitBtn4 = gameButton(gameOfButton(4).game);
    BitBtn5 = gameButton(gameOfButton(5).game);
    BitBtn6 = gameButton(gameOfButton(6).game);

    // Every caption at one size: the largest at which all of them fit.
    int size = INT_MAX;
    // The minimum is known only once every button is measured, hence two passes: fitting sizes of
    // 14, 11 and 12 give 11 for all.
    for (ui::BitBtn* b : buttons_) size = std::min(size, b->fittingPixelSize(b->caption()));
    for (ui::BitBtn* b : buttons_) b->setPixelSize(size);

    for (std::size_t i = 1; i < byTab.size(); ++i) setTabOrder(byTab[i - 1], byTab[i]);
    byTab.front()->setFocus(Qt::OtherFocusReason);
}

ui::Form::MenuHandler Tintro::menuHandler(const layouts::MenuItem& item, QAction* action) {
    const auto subject = static_cast<std::size_t>(item.subject);
    switch (item.action) {
    case layouts::MenuAction::StartLevel:
        // at() also checks the range for the unchecked games()[subject] below, as both have the
        // same length.
        levelItems_.at(subject) = action;
        return {[this, game = games()[subject].game] { startLevel(game); }};
    case layouts::MenuAction::PrintSheets: Imprimerdesfiches1 = action; return {[this] { Imprimerdesfiches1Click(); }};
    case layouts::MenuAction::Close: Quiter2 = action; return {[this] { Quiter2Click(); }, UnderDialog::Runs};
    case layouts::MenuAction::About: APROPOSDE1 = action; return {[this] { APROPOSDE1Click(); }};
    case layouts::MenuAction::ShowRule:
        ruleItems_.at(subject) = action;
        return {[this, r = rules().at(subject)] { showRule(*r); }};
    default: throw std::logic_error("the chooser has no item " + std::string(item.name));
    }
}

void Tintro::startGame(Game game) { gameWindow(game)->startGame(); }

void Tintro::startLevel(Game game) { gameWindow(game)->startLevel(); }

QAction* Tintro::ruleItem(const Rule& r) const {
    const auto& all = rules();
    // Compares addresses, so r must be the element of rules() itself; an equal copy yields the
    // index one past the end, and at() throws.
    return ruleItems_.at(static_cast<std::size_t>(std::find(all.begin(), all.end(), &r) - all.begin()));
}

void Tintro::showRule(const Rule& r) {
    ui::dialogs().messageDlg(ui::text(r.message), ui::MsgType::Information, ui::mbOK);
}

void Tintro::Imprimerdesfiches1Click() {
    // Not over a game: the hidden chooser's menu still acts through the
    // accessibility interface.
    if (gameShown()) return;
    print::showSheetDialog(this);
}

void Tintro::Quiter2Click() { Close(); }

void Tintro::APROPOSDE1Click() { copyright->Show(); }

}  // namespace app
