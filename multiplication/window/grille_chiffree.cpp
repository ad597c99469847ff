#include "multiplication/window/grille_chiffree.h"

#include "app/logic/shared.h"
#include "multiplication/logic/grid.h"
#include "multiplication/logic/puzzle.h"
#include "rt/random_source.h"

namespace multiplication {

TGrille_chiffree::TGrille_chiffree() : app::GameWindow(app::Game::Grid) {}

void TGrille_chiffree::buildControls() {
    GameWindow::buildControls();
    // Every product cell takes entry at any time; the corner and the border
    // cells have no handler.
    for (const auto& [button, c] : cells())
        if (isProductCell(button)) onCell(button, [this, c = c] { cellEntry(c); });
}

void TGrille_chiffree::prepareShow() {
    for (const auto& [button, c] : cells())
        if (isProductCell(button)) c->setCaption(QString());
    tickerPanel->setCaption(QString());
}

void TGrille_chiffree::calculcases() {
    rt::random().seed();  // a new grid starts a new sequence
    bordersForText(app::nombre, rt::random(), app::cases);
    affichcases();
}

void TGrille_chiffree::affichcases() {
    for (const auto& [button, c] : cells())
        if (!isProductCell(button) && button != 1)
            c->setCaption(QString::fromStdString(borderCaption(button, app::cases)));
}

void TGrille_chiffree::check() { verdict(solves(app::currentBoard(), captions())); }

}  // namespace multiplication
