/*
 * Runs a k x k magic square window by handing its rules to logic functions that take k_ and the
 * shared app state. calculcases fills app::cases and shows it; check passes when firstMismatch
 * returns 0.
 */
#include "magic/window/carre_magique.h"

#include "app/logic/shared.h"
#include "magic/logic/generator.h"
#include "magic/logic/variants.h"
#include "rt/random_source.h"

namespace magic {

CarreMagique::CarreMagique(app::Game game, int size) : app::GameWindow(game), k_(size) {}

void CarreMagique::buildControls() {
    GameWindow::buildControls();
    // A cell given in every variant has no handler at all.
    for (const auto& [button, cell] : cells())
        if (blankSomewhere(k_, button)) onCell(button, [this, n = button] { cellClick(n); });
}

void CarreMagique::calculcases() {
    squareForText(k_, app::nombre, rt::random(), app::cases);
    affichcases();
}

void CarreMagique::affichcases() {
    if (const auto views = cellViews(k_, app::variante, app::cases)) showCells(*views);
}

void CarreMagique::cellClick(int button) {
    // Handlers cover cells blank in some variant, so the variant now in play must still accept
    // this one.
    if (acceptsEntry(k_, button, app::variante)) cellEntry(cell(button));
}

void CarreMagique::check() { verdict(firstMismatch(k_, captions(), app::cases) == 0); }

}  // namespace magic
