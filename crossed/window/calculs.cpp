/*
 * Ties the crossed window's cells to text entry and its check to the current board's grid.
 */
#include "crossed/window/calculs.h"

#include "app/logic/shared.h"
#include "crossed/logic/catalogue.h"
#include "crossed/logic/puzzle.h"

namespace crossed {

TCalculs::TCalculs() : app::GameWindow(app::Game::Crossed) {}

void TCalculs::buildControls() {
    GameWindow::buildControls();
    // Handlers are attached once, so cellClick tests the cell against the current number at each
    // click.
    for (const auto& [button, cell] : cells())
        if (blankSomewhere(button)) onCell(button, [this, n = button] { cellClick(n); });
}

void TCalculs::affichcases() { showCells(cellViews(app::nombre)); }

void TCalculs::cellClick(int button) {
    if (acceptsEntry(button, app::nombre)) cellEntry(cell(button));
}

void TCalculs::check() { verdict(solves(app::currentBoard(), captions())); }

}  // namespace crossed
