/*
 * Describes the multiplication window as data, built on the first request and shared afterwards.
 * The cells are laid out alike from an undealt puzzle, then the borders are restyled.
 */
#include "multiplication/logic/window_layout.h"

#include "app/logic/window_cells.h"
#include "multiplication/logic/puzzle.h"

namespace multiplication {

namespace {

using namespace layouts;

GameLayout make() {
    GameLayout w{};
    w.form = {"Grille_chiffree",   "La grille chiffrée",      448, 499, 120, kSystem18,
              BorderStyle::Single, ":/pictures/icon_grid.svg"};
    w.ticker = ticker("Panel3", 273, 49, kLoweredInner5);
    // Its top 8 pixels lie above the client area.
    w.verifPanel = verifPanel("Panel4", {273, -8, 176, 57}, kLoweredInner5);
    w.verifButton =
        verifButton("BitBtn101", {16, 16, 145, 25}, {"System", 18, Colour::clBlue, true}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"Panel1",  {-3, 48, 452, 450}, "Panel1", {Bevel::Raised, Bevel::Lowered, 7, 7},
                   kSystem18, Colour::clGray};
    // The default board supplies the places of the cells, not numbers to show; the style given
    // here is the one the 81 product cells keep.
    w.cells = app::windowCells(puzzle(app::Board{}), {.left = 24, .top = 24, .pitch = 40, .spare = 1},
                               {"Arial", 22, Colour::clMaroon}, ButtonStyle::New);
    for (Cell& cell : w.cells) {
        // The corner lies in both the first row and the first column, so it must be tested before
        // the borders, or it would get their font and no X.
        if (cell.row == 1 && cell.col == 1) {
            cell.font = {"PosterBodoni BT", 22, Colour::clMaroon};
            cell.style = ButtonStyle::Win31;
            cell.caption = "X";
        } else if (cell.row == 1 || cell.col == 1) {
            cell.font = {"Vineta BT", 22, Colour::clPurple};
        }
    }
    return w;
}

}  // namespace

const layouts::GameLayout& windowLayout() {
    static const layouts::GameLayout layout = make();
    return layout;
}

}  // namespace multiplication
