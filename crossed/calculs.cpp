/*
 * Connects the buttons to the catalogue: display, entry and the check each look up app::nombre
 * when they run, so a change of that text takes effect at the next call.
 */
#include "crossed/calculs.h"

#include "app/shared.h"
#include "crossed/catalogue.h"

namespace crossed {

TCalculs::TCalculs() : app::GameWindow(app::Game::Crossed) {
    for (const auto& [button, cell] : cells())
        if (hasHandler(button)) onCell(button, [this, n = button] { cellClick(n); });
    onClick(verifButton, [this] { BitBtn26Click(); });
}

void TCalculs::affichcases() {
    const auto view = crossed::affichcases(app::nombre);
    // Without a view the cells keep their present captions and colours.
    if (!view) return;
    for (int n = 1; n <= 21; ++n) {
        const CellView& v = (*view)[static_cast<std::size_t>(n - 1)];
        cell(n)->setFontColour(v.colour);
        cell(n)->setCaption(QString::fromStdString(v.caption));
    }
}

void TCalculs::cellClick(int button) {
    if (acceptsEntry(button, app::nombre)) cellEntry(cell(button));
}

void TCalculs::BitBtn26Click() {
    std::array<std::string, 21> captions;
    // Button n goes to slot n - 1, the order in which check reads them.
    for (int n = 1; n <= 21; ++n) captions[static_cast<std::size_t>(n - 1)] = cell(n)->caption().toStdString();
    verdict(check(app::nombre, captions));
}

}  // namespace crossed
