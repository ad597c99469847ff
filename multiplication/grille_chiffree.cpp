/*
 * Connects the 10 x 10 multiplication window to the grid functions. calculcases draws the border
 * numbers into the shared app::cases and then shows them, and the check button compares the typed
 * captions with the products of those same values.
 */
#include "multiplication/grille_chiffree.h"

#include "app/random_source.h"
#include "app/shared.h"
#include "multiplication/grid.h"

namespace multiplication {

TGrille_chiffree::TGrille_chiffree() : app::GameWindow(app::Game::Grid) {
    // Every product cell takes entry at any time; the corner and the border
    // cells have no handler.
    for (const auto& [button, c] : cells())
        if (isProductCell(button)) onCell(button, [this, c = c] { cellEntry(c); });
    onClick(verifButton, [this] { BitBtn101Click(); });
}

void TGrille_chiffree::prepareShow() {
    // Border cells are left alone here, since affichcases rewrites them.
    for (const auto& [button, c] : cells())
        if (isProductCell(button)) c->setCaption(QString());
    tickerPanel->setCaption(QString());
}

void TGrille_chiffree::calculcases() {
    multiplication::calculcases(app::nombre, app::random(), app::cases);
    affichcases();
}

void TGrille_chiffree::affichcases() {
    for (const auto& [button, c] : cells())
        if (!isProductCell(button) && button != 1)
            c->setCaption(QString::fromStdString(borderCaption(button, app::cases)));
}

void TGrille_chiffree::BitBtn101Click() {
    std::array<std::string, 100> captions;
    // Buttons count from 1 and the array from 0, so button 100 fills element 99; cells() must not
    // yield numbers outside 1 to 100.
    for (const auto& [button, c] : cells()) captions[static_cast<std::size_t>(button - 1)] = c->caption().toStdString();
    verdict(firstMismatch(captions, app::cases) == 0);
}

}  // namespace multiplication
