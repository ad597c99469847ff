// The "Calculs croisés" window: one of sixteen fixed grids, chosen by the
// number typed at the chooser.
#pragma once

#include "app/window/game_window.h"

namespace crossed {

class TCalculs : public app::GameWindow {
public:
    TCalculs();

    // Writes the 21 cells of the grid of the typed number.
    void affichcases();
    void cellClick(int button);

protected:
    void buildControls() override;
    void buildPuzzle() override { affichcases(); }
    // The grid's blank cells against its answers.
    void check() override;
};

}  // namespace crossed
