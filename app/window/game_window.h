// The frame every game window shares: showing and closing, the ticker, the
// menus, cell entry through the prompt and the end of a game.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <span>
#include <string>

#include "app/logic/frame.h"
#include "app/logic/games.h"
#include "layout/windows.h"
#include "ui/form.h"
#include "ui/widgets.h"

class QAction;
class QMenu;

namespace app {

class GameWindow : public ui::Form {
public:
    explicit GameWindow(Game game);

    Game game() const { return game_; }
    const GameInfo& info() const { return gameInfo(game_); }
    const layouts::GameLayout& layout() const { return layout_; }
    const FrameConstants& constants() const { return info().frame; }

    // The controls, built at the window's first show (ui::Form::ensureBuilt).
    ui::Timer* Timer1 = nullptr;
    ui::Panel* tickerPanel = nullptr;
    ui::Panel* verifPanel = nullptr;
    ui::BitBtn* verifButton = nullptr;
    ui::Panel* cellPanel = nullptr;
    QMenu* Fichier1 = nullptr;
    QAction* Quiter1 = nullptr;  // "Nouveau"
    QAction* Quiter2 = nullptr;  // "Quitter"
    QMenu* Info1 = nullptr;
    QAction* APROPOSDE1 = nullptr;
    QAction* Indice1 = nullptr;  // "Indice", Ctrl+I
    QAction* Regle1 = nullptr;   // "Règle du jeu"
    // Magic squares: the holders of the marker picture and of no picture.
    ui::BitBtn* markerHolder = nullptr;
    ui::BitBtn* emptyHolder = nullptr;

    // A cell by its button number; the cells by button number.
    ui::BitBtn* cell(int button) const { return cells().at(button); }
    const std::map<int, ui::BitBtn*>& cells() const;

    // The cell's button number; 0 for anything that is no cell of the window.
    int buttonOf(const QObject* widget) const;
    // The keyboard's way into a cell: its prompt, with what the player has
    // typed already, when the cell takes an entry in the game on screen.
    void keyEntry(int button, const std::optional<QString>& typed);

    void Timer1Timer();
    void Quiter1Click();
    void Quiter2Click();
    void APROPOSDE1Click();
    // "Indice": the next calculation to do, in an information message; the
    // focus goes to the cell it concerns.
    void Indice1Click();
    void Regle1Click();

    // What a screen reader says of a cell after its caption changed, and in
    // high contrast its look, from the puzzle on screen; every cell's.
    void refreshCell(ui::BitBtn* cell);
    void refreshCells();

protected:
    void buildControls() override;
    void FormShow() override;
    void FormClose() override;

    // Builds the puzzle when the window is shown.
    virtual void buildPuzzle() = 0;
    // "Vérification": the whole grid against the solution.
    virtual void check() = 0;
    // Runs first in the show handler (the multiplication grid empties its cells).
    virtual void prepareShow() {}

    // Binds a cell's click to its handler.
    void onCell(int button, std::function<void()> handler);
    // The prompt for a cell, beside the window or clear of the cell, with
    // what was typed already; its text without the blanks around becomes the
    // caption, Cancel empties it.
    void cellEntry(ui::BitBtn* cell, const std::optional<QString>& typed = std::nullopt);
    // After a check: the end-of-game dialog, or the failure message.
    void verdict(bool solved);
    // Writes captions and colours into cells 1, 2, ... in button order.
    void showCells(std::span<const layouts::CellView> views);
    // Every cell's caption, in button order.
    std::vector<std::string> captions() const;

private:
    void refreshCell(int button, ui::BitBtn* cell, const Puzzle& puzzle);
    // The window's task as its accessible description, until the window
    // first loses the keyboard (a prompt, a message).
    void describeOnOpening(const QString& description);
    // A game starts with the keyboard on its first cell to fill.
    void focusFirstCellToFill(const Puzzle& puzzle);
    // Every number of the grid at one size: the largest, up to the layout's,
    // at which the widest number the game can show fits its cell.
    void fitNumbers();

    Game game_;
    const layouts::GameLayout& layout_;
    std::map<int, ui::BitBtn*> cells_;
    QObject* describer_ = nullptr;  // clears the description on leaving
};

}  // namespace app
