/*
 * Connects a magic-square window to the free functions that deal, lay out and check a square.
 * Dealing, display and check share app::cases, so calculcases has to run before the display or the
 * verdict means anything, and affichcases follows it at once.
 */
#include "magic/carre_magique.h"

#include "app/random_source.h"
#include "app/shared.h"
#include "magic/generator.h"
#include "magic/layouts.h"

namespace magic {

CarreMagique::CarreMagique(app::Game game, int size) : app::GameWindow(game), k_(size) {
    // A cell given in every variant has no handler at all.
    for (const auto& [button, cell] : cells())
        if (hasHandler(k_, button)) onCell(button, [this, n = button] { cellClick(n); });
    onClick(verifButton, [this] { verification(); });
}

void CarreMagique::calculcases() {
    magic::calculcases(k_, app::nombre, app::random(), app::cases);
    affichcases();
}

void CarreMagique::affichcases() {
    const auto view = magic::affichcases(k_, app::variante, app::cases);
    if (!view) return;
    for (int n = 1; n <= k_ * k_; ++n) {
        const CellView& v = (*view)[static_cast<std::size_t>(n - 1)];
        cell(n)->setCaption(QString::fromStdString(v.caption));
        cell(n)->setFontColour(v.colour);
    }
}

// Handlers are attached once, in the constructor, whatever the variant, so the current variant has
// to be tested at each click.
void CarreMagique::cellClick(int button) {
    if (acceptsEntry(k_, button, app::variante)) cellEntry(cell(button));
}

void CarreMagique::verification() {
    std::vector<std::string> captions;
    for (int n = 1; n <= k_ * k_; ++n) captions.push_back(cell(n)->caption().toStdString());
    verdict(firstMismatch(k_, captions, app::cases) == 0);
}

}  // namespace magic
