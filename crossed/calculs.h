// The "Calculs croisés" window: one of sixteen fixed grids, chosen by the
// text typed at the chooser.
#pragma once

#include "app/game_window.h"

namespace crossed {

class TCalculs : public app::GameWindow {
public:
    TCalculs();

    // Writes the 21 cells of the grid whose key is the typed text.
    void affichcases();
    void cellClick(int button);
    // "Vérification": the grid's blank cells against its answers.
    void BitBtn26Click();

protected:
    void buildPuzzle() override { affichcases(); }
};

}  // namespace crossed
