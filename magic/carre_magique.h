// The four magic-square windows: one implementation, parametrised by the
// window's layout and its square's size.
#pragma once

#include "app/game_window.h"

namespace magic {

class CarreMagique : public app::GameWindow {
public:
    CarreMagique(app::Game game, int size);

    int size() const { return k_; }

    // A new square for the typed sum, then its given cells on screen.
    void calculcases();
    // Every cell's caption and colour for the current variant.
    void affichcases();
    // A cell's click: the prompt, in the variants in which the cell is blank.
    void cellClick(int button);
    // "Vérification": every cell against the square, in cell order.
    void verification();

protected:
    void buildPuzzle() override { calculcases(); }

private:
    int k_;
};

class TCarre_magique1 : public CarreMagique {
public:
    TCarre_magique1() : CarreMagique(app::Game::Magic3, 3) {}
    void BitBtn26Click() { verification(); }
};

class TCarre_magique2 : public CarreMagique {
public:
    TCarre_magique2() : CarreMagique(app::Game::Magic4, 4) {}
    void BitBtn37Click() { verification(); }
};

class TCarre_magique3 : public CarreMagique {
public:
    TCarre_magique3() : CarreMagique(app::Game::Magic5, 5) {}
    void BitBtn26Click() { verification(); }
};

class TCarre_magique4 : public CarreMagique {
public:
    TCarre_magique4() : CarreMagique(app::Game::Magic6, 6) {}
    void BitBtn37Click() { verification(); }
};

}  // namespace magic
