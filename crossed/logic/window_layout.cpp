/*
 * Describes the window as data, its panels, button and cells, built once on the first call of
 * windowLayout and shared by reference afterwards.
 */
#include "crossed/logic/window_layout.h"

#include "app/logic/window_cells.h"
#include "crossed/logic/puzzle.h"

namespace crossed {

namespace {

using namespace layouts;

GameLayout make() {
    GameLayout w{};
    w.form = {"Calculs",           "Torvélin (Calculs croisés)", 449, 513, 120, kSystem18,
              BorderStyle::Single, ":/pictures/icon_crossed.svg"};
    w.blackBackground = true;
    w.ticker = ticker("Panel3", 265, 65, kLoweredInner5);
    // Starts just past the ticker's 265 and ends at 266 + 183 = 449, the form's width; the cell
    // panel below runs from 65 to 65 + 448 = 513, its height.
    w.verifPanel = verifPanel("Panel4", {266, 0, 183, 65}, kLoweredInner5);
    w.verifButton = verifButton("BitBtn26", {16, 16, 153, 33}, {"System", 18, Colour::clPurple}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"Panel1",  {0, 65, 449, 448}, "Panel1", {Bevel::Raised, Bevel::Lowered, 7, 7},
                   kSystem18, Colour::clGray};
    w.hasInnerPanel = true;
    // The side of 401 holds five cells at a pitch of 80 and the spare 1: 5 x 80 + 1.
    w.innerPanel = {"Panel2", {24, 24, 401, 401}, "Panel2", {}, kSystem18, Colour::clBlack};
    // 21 cells on a 5 x 5 grid, where its puzzle places them: (2,2), (2,4),
    // (4,2) and (4,4) have none.
    w.cells = app::windowCells(puzzle(app::Board{}), {.pitch = 80, .spare = 1}, {"Normande BT", 30}, ButtonStyle::New);
    return w;
}

}  // namespace

const layouts::GameLayout& windowLayout() {
    static const layouts::GameLayout layout = make();
    return layout;
}

}  // namespace crossed
