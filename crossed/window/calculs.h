// The "Calculs croisés" window: the one game window, for the crossed grids.
#pragma once

#include "app/window/game_window.h"

namespace crossed {

class TCalculs : public app::GameWindow {
public:
    TCalculs() : app::GameWindow(app::Game::Crossed) {}
};

}  // namespace crossed
