// The game chooser, the program's main window.
#pragma once

#include <array>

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
    QMenu* Fichier1;
    QAction* Quiter2;
    QMenu* Info1;
    QAction* APROPOSDE1;
    QMenu* Rgledesjeux1;
    QAction* Carrmagique1;
    QAction* Calculscroiss1;
    QAction* Grillechiffe1;

    // Game button 1 to 6.
    ui::BitBtn* gameButton(int n) const { return buttons_.at(static_cast<std::size_t>(n - 1)); }

    void BitBtn1Click() { startGame(1); }
    void BitBtn2Click() { startGame(2); }
    void BitBtn3Click() { startGame(3); }
    void BitBtn4Click() { startGame(4); }
    void BitBtn5Click() { startGame(5); }
    void BitBtn6Click() { startGame(6); }
    void Quiter2Click();
    void APROPOSDE1Click();
    void Carrmagique1Click() { rule(1); }
    void Calculscroiss1Click() { rule(2); }
    void Grillechiffe1Click() { rule(3); }

private:
    // The click of a game button: prompt, range check, shared state, window.
    void startGame(int button);
    void rule(int n);

    std::array<ui::BitBtn*, 6> buttons_{};
};

}  // namespace app
