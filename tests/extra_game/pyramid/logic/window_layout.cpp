/*
 * Builds the window's fixed layout at the first windowLayout call and hands out that same object
 * afterwards. The brick buttons come from puzzle on an empty board, since their positions depend
 * on row and place alone, not on the numbers dealt.
 */
#include "app/logic/window_cells.h"
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace pyramid {

namespace {

using namespace layouts;

// The multiplication grid's frame, its panel as high as four rows of bricks
// and the bricks centred in it.
GameLayout make() {
    constexpr int kPitch = 56;
    constexpr int kPanelWidth = 452;
    GameLayout w{};
    w.form = {"Pyramide", "La pyramide", 448, 321, 120, kSystem18, BorderStyle::Single, ":/pictures/icon_pyramid.svg"};
    w.ticker = ticker("Panel3", 273, 49, kLoweredInner5);
    w.verifPanel = verifPanel("Panel4", {273, -8, 176, 57}, kLoweredInner5);
    w.verifButton =
        verifButton("BitBtn101", {16, 16, 145, 25}, {"System", 18, Colour::clBlue, true}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"Panel1",  {-3, 48, kPanelWidth, 2 * 24 + kRows * kPitch},
                   "Panel1",  {Bevel::Raised, Bevel::Lowered, 7, 7},
                   kSystem18, Colour::clGray};
    // The bottom row is 4 * 56 = 224 wide, so it starts at (452 - 224) / 2 = 114.
    w.cells = app::windowCells(puzzle(app::Board{}),
                               {.left = (kPanelWidth - kRows * kPitch) / 2, .top = 24, .pitch = kPitch, .spare = 1},
                               {"Arial", 22, Colour::clMaroon}, ButtonStyle::New);
    return w;
}

}  // namespace

const layouts::GameLayout& windowLayout() {
    static const layouts::GameLayout layout = make();
    return layout;
}

}  // namespace pyramid
