// The "Grille chiffrée" window: the one game window, for the multiplication grid.
#pragma once

#include "app/window/game_window.h"

namespace multiplication {

class TGrille_chiffree : public app::GameWindow {
public:
    TGrille_chiffree() : app::GameWindow(app::Game::Grid) {}
};

}  // namespace multiplication
