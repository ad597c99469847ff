// The four magic-square windows: one implementation, parametrised by the
// square's size, whose window layout and constants come from the game table.
#pragma once

#include "app/window/game_window.h"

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

protected:
    void buildControls() override;
    void buildPuzzle() override { calculcases(); }
    // Every cell against the square, in cell order.
    void check() override;

private:
    int k_;
};

class TCarre_magique1 : public CarreMagique {
public:
    TCarre_magique1() : CarreMagique(app::Game::Magic3, 3) {}
};

class TCarre_magique2 : public CarreMagique {
public:
    TCarre_magique2() : CarreMagique(app::Game::Magic4, 4) {}
};

class TCarre_magique3 : public CarreMagique {
public:
    TCarre_magique3() : CarreMagique(app::Game::Magic5, 5) {}
};

class TCarre_magique4 : public CarreMagique {
public:
    TCarre_magique4() : CarreMagique(app::Game::Magic6, 6) {}
};

}  // namespace magic
