// The one game window, over the table of games: the front end of its game's
// session. It draws what the session holds (cells, ticker), forwards clicks,
// keys and menus to it, and opens the prompts and messages the session asks
// for with ui::dialogs(), handing every answer back.
#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/session.h"
#include "layout/windows.h"
#include "ui/accessible.h"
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
    // The game's session: what the window shows and plays.
    Session& session() { return session_; }
    const Session& session() const { return session_; }

    // The controls, built at the window's first show (ui::Form::ensureBuilt).
    ui::Timer* Timer1 = nullptr;
    ui::Panel* tickerPanel = nullptr;
    ui::Panel* verifPanel = nullptr;
    ui::BitBtn* verifButton = nullptr;
    ui::Panel* cellPanel = nullptr;
    // The menus and items, from app::gameMenus; Indice1 none where the game
    // has no hint.
    QMenu* Fichier1 = nullptr;
    QAction* Quiter1 = nullptr;  // "Nouveau"
    QAction* Quiter2 = nullptr;  // "Quitter"
    QMenu* Info1 = nullptr;
    QAction* APROPOSDE1 = nullptr;
    QAction* Indice1 = nullptr;  // "Indice", Ctrl+I
    QAction* Regle1 = nullptr;   // "Règle du jeu"
    QMenu* Affichage1 = nullptr;
    QAction* Defilement1 = nullptr;  // "Défilement du bandeau", ticked while the ticker scrolls
    // Magic squares: the holders of the marker picture and of no picture.
    ui::BitBtn* markerHolder = nullptr;
    ui::BitBtn* emptyHolder = nullptr;

    // A cell by its button number; the cells by button number.
    ui::BitBtn* cell(int button) const { return cells().at(button); }
    const std::map<int, ui::BitBtn*>& cells() const;

    // The cell's button number; 0 for anything that is no cell of the window.
    int buttonOf(const QObject* widget) const;

    // The press of the game's chooser button: the start prompt, then the
    // game. Nothing while a game window is on screen.
    void startGame();
    // The chooser's item of a game with generated puzzles: the level
    // prompt, then a new puzzle of that level. Nothing while a game window
    // is on screen.
    void startLevel();
    // Carries out a step of the session: closes or shows the window (a new
    // game dealt while it is on screen is drawn in its place), redraws a
    // cell, moves the focus, and opens what it asks for, handing the answer
    // back, until the session asks nothing more.
    void drive(Step step);

    // Every cell's caption and colour as the session holds them.
    void affichcases();
    // A cell's click: its prompt, when it takes an entry.
    void cellClick(int button);
    // "Vérification": the whole grid against the solution.
    void check();

    void Timer1Timer();
    void Quiter1Click();
    void Quiter2Click();
    void APROPOSDE1Click();
    // "Indice": the next calculation to do, in an information message; the
    // focus goes to the cell it concerns.
    void Indice1Click();
    void Regle1Click();
    // "Défilement du bandeau": the ticker stopped where it is, or scrolling again.
    void Defilement1Click();
    bool tickerScrolls() const { return tickerScrolls_; }

    // What a screen reader says of a cell after its caption changed, and in
    // high contrast its look, from the puzzle on screen; every cell's.
    void refreshCell(ui::BitBtn* cell);
    void refreshCells();

protected:
    void buildControls() override;
    void FormShow() override;
    void FormClose() override;

private:
    // Draws the session's game: the shared variables, the cells, the ticker
    // and what a screen reader is told of the window. inPlace: a new puzzle
    // in the window on screen, which no reader reads again as it opens: its
    // number and task are said as a notice.
    void showSession(bool inPlace = false);
    // Opens what the session asks for; the step its answer gives.
    Step ask(const Request& request);
    Step startPrompt(const Request& request);
    // The cell's prompt, beside the window or clear of the cell, the marker
    // picture in the cell while it is open.
    Step cellPrompt(const Request& request);
    void refreshCell(int button, ui::BitBtn* cell, const Puzzle& puzzle);
    // What an item of the table does here; the item's QAction kept.
    MenuHandler menuHandler(const layouts::MenuItem& item, QAction* action);
    // The window's task as its accessible description, until the window
    // first loses the keyboard (a prompt, a message).
    void describeOnOpening(const QString& description);
    // Every number of the grid at one size, the logic's: the largest, up to
    // the layout's, at which the widest number the game can show fits its
    // cell (GameInfo::numberPixels).
    void fitNumbers();

    Game game_;
    const layouts::GameLayout& layout_;
    Session session_;
    std::map<int, ui::BitBtn*> cells_;
    bool tickerScrolls_ = true;
    QObject* describer_ = nullptr;  // clears the description on leaving
    ui::Notice* notice_ = nullptr;  // the task of a puzzle dealt in place
};

}  // namespace app
