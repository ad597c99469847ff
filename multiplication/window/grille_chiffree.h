// The "Grille chiffrée" window: a 10 x 10 multiplication table to fill in.
#pragma once

#include "app/window/game_window.h"

namespace multiplication {

class TGrille_chiffree : public app::GameWindow {
public:
    TGrille_chiffree();

    // New border numbers up to the typed bound, then on screen.
    void calculcases();
    void affichcases();

protected:
    void buildControls() override;
    // Product cells and ticker are emptied before anything else.
    void prepareShow() override;
    void buildPuzzle() override { calculcases(); }
    // Every product cell, row by row.
    void check() override;
};

}  // namespace multiplication
