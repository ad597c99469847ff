// The "Grille chiffrée" window: a 10 x 10 multiplication table to fill in.
#pragma once

#include "app/game_window.h"

namespace multiplication {

class TGrille_chiffree : public app::GameWindow {
public:
    TGrille_chiffree();

    // New border numbers up to the typed bound, then on screen.
    void calculcases();
    void affichcases();
    // "Vérification": every product cell, row by row.
    void BitBtn101Click();

protected:
    // Product cells and ticker are emptied before anything else.
    void prepareShow() override;
    void buildPuzzle() override { calculcases(); }
};

}  // namespace multiplication
