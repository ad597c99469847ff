// The four magic-square windows: the one game window, for each size.
#pragma once

#include "app/window/game_window.h"

namespace magic {

// One class serves the four sizes: the base receives the game, k_ the side length. Neither has a
// setter here, and the constructor takes both as given, so each subclass must pass a pair that
// matches, such as Magic3 with 3.
class CarreMagique : public app::GameWindow {
public:
    CarreMagique(app::Game game, int size) : app::GameWindow(game), k_(size) {}

    int size() const { return k_; }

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
