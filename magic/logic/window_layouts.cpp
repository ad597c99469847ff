/*
 * Describes the windows of the four square sizes as data, one builder per size, and hands them out
 * by size. A builder starts from a value-initialised layout and fills in the form, the ticker, the
 * check button, the cell panel, the cells and the two holders that go with the marker. The cells
 * come from typed rectangles for size 3, from tables of starts and sizes for size 4, and from the
 * places of an undealt puzzle on a regular pitch for sizes 5 and 6. The finished layouts are
 * shared and constant, so nothing of a running game belongs in them.
 */
#include "magic/logic/window_layouts.h"

#include "app/logic/window_cells.h"
#include "magic/logic/puzzle.h"

#include <stdexcept>

namespace magic {

namespace {

using namespace layouts;

constexpr const char* kMagicIcon = ":/pictures/icon_magic.svg";

// The gaps between columns are uneven, 8 pixels after the first (40 + 121 = 161, next at 169) and
// 15 after the second in the top row (169 + 120 = 289, next at 304), so no single pitch gives
// these places.
GameLayout magic3() {
    GameLayout w{};
    w.form = {"Carre_magique1", "Torvélin (carré magique1)", 464, 514, 120, kSystem18, BorderStyle::Single, kMagicIcon};
    const PanelStyle lowered5{Bevel::Raised, Bevel::Lowered, 5, 5};
    w.ticker = ticker("Panel1", 273, 65, lowered5);
    w.verifPanel = verifPanel("Panel2", {274, 0, 191, 65}, lowered5);
    w.verifButton = verifButton("BitBtn26", {16, 16, 161, 33}, {"System", 18, Colour::clPurple}, ButtonStyle::New);
    w.verifIsDefault = true;
    w.cellPanel = {"panel",
                   {1, 68, 467, 445},
                   "panel",
                   {Bevel::Raised, Bevel::Lowered, 10, 10},
                   {"Normande BT", 33, Colour::clNavy}};
    // The nine cells are placed one by one, not on a regular pitch.
    constexpr Rect rects[9] = {{40, 40, 121, 113},  {169, 40, 120, 113},  {304, 40, 121, 113},
                               {40, 160, 121, 113}, {169, 160, 120, 113}, {305, 160, 120, 113},
                               {41, 281, 120, 112}, {169, 281, 120, 112}, {305, 280, 120, 113}};
    // Row and column follow from the button number: n = 6 gives 5 / 3 + 1 = row 2 and 5 % 3 + 1 =
    // column 3, with rects[5].
    for (int n = 1; n <= 9; ++n)
        w.cells.push_back(
            {n, (n - 1) / 3 + 1, (n - 1) % 3 + 1, rects[n - 1], {"Vineta BT", 27}, ButtonStyle::Win31, ""});
    w.hasMarker = true;
    // Both holders start at 488, right of the 464 wide form, clear of the cells.
    w.markerHolder = {"BitBtn10", {488, 120, 121, 105}};
    w.emptyHolder = {"BitBtn11", {488, 224, 121, 105}};
    w.marker = {":/pictures/marker_bolt.svg", 30, 47};
    return w;
}

GameLayout magic4() {
    GameLayout w{};
    w.form = {"Carre_magique2", "Torvélin (carré magique 2)", 441,       505, 120,
              kSystem18,        BorderStyle::Single,          kMagicIcon};
    w.ticker = ticker("panel1", 273, 65, kRaisedInner5);
    w.verifPanel = verifPanel("Panel2", {273, 0, 168, 65}, kRaisedInner5);
    w.verifButton = verifButton("BitBtn37", {16, 16, 137, 33}, {"System", 17, Colour::clPurple}, ButtonStyle::New);
    w.verifIsDefault = false;
    w.cellPanel = {"Panel3", {1, 64, 440, 441}, "", kRaisedInner5};
    // One pair of tables serves columns and rows alike. The second cell is 98 wide, so it ends at
    // 218 and leaves 6 pixels before 224, where the other gaps are 7.
    constexpr int starts[4] = {16, 120, 224, 328};
    constexpr int sizes[4] = {97, 98, 97, 97};
    w.cells = squareCells(4, starts, sizes, starts, sizes, {"Vineta BT", 30}, ButtonStyle::New);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn17", {456, 192, 97, 97}};
    w.emptyHolder = {"BitBtn18", {456, 296, 97, 97}};
    w.marker = {":/pictures/marker_candle.svg", 30, 57};
    return w;
}

GameLayout magic5() {
    GameLayout w{};
    w.form = {"Carre_magique3", "Torvélin (Carre magique 3)", 465,       529, 120,
              kSystem18,        BorderStyle::Single,          kMagicIcon};
    w.ticker = ticker("Panel1", 273, 65, kLoweredInner5);
    w.verifPanel = verifPanel("Panel2", {273, 0, 192, 65}, kLoweredInner5);
    w.verifButton = verifButton("BitBtn26", {16, 16, 162, 33}, {"System", 18, Colour::clPurple}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"panel",
                   {-1, 63, 466, 466},
                   "panel",
                   {Bevel::Raised, Bevel::Lowered, 10, 10},
                   {"Normande BT", 33, Colour::clNavy}};
    // A default board is enough, since only the cells' places matter here and no random source is
    // needed. Five pitches from 33 end at 433, which leaves the same 33 in the panel's 466.
    w.cells = app::windowCells(puzzle(5, app::Board{}), {.left = 33, .top = 33, .pitch = 80},
                               {"Vineta BT", 25, Colour::clMaroon}, ButtonStyle::New);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn27", {481, 97, 80, 80}};
    w.emptyHolder = {"BitBtn28", {481, 185, 80, 80}};
    w.marker = {":/pictures/marker_firecracker.svg", 30, 53};
    return w;
}

GameLayout magic6() {
    GameLayout w{};
    w.form = {"Carre_magique4", "Torvélin (Carré magique 4)", 464,       534, 120,
              kSystem18,        BorderStyle::Single,          kMagicIcon};
    w.ticker = ticker("Panel1", 273, 65, kRaisedInner5);
    w.verifPanel = verifPanel("Panel2", {271, 0, 194, 65}, kRaisedInner5);
    w.verifButton = verifButton("BitBtn37", {16, 16, 162, 33}, {"System", 17, Colour::clPurple}, ButtonStyle::New);
    w.verifIsDefault = false;
    w.cellPanel = {"Panel3", {0, 64, 465, 465}, "Panel3", kRaisedInner5};
    // Six pitches from 16 end at 448, and the spare pixel makes it 449, leaving 16 again in the
    // panel's 465. The holders' 73 is likewise the pitch plus the spare.
    w.cells = app::windowCells(puzzle(6, app::Board{}), {.left = 16, .top = 16, .pitch = 72, .spare = 1},
                               {"Vineta BT", 23}, ButtonStyle::Win31);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn38", {480, 96, 73, 73}, "", {"Vineta BT", 23}};
    w.emptyHolder = {"BitBtn39", {480, 176, 73, 73}, "", {"Vineta BT", 23}};
    w.marker = {":/pictures/marker_fish.svg", 40, 33};
    return w;
}

}  // namespace

const layouts::GameLayout& windowLayout(int k) {
    // The first call builds all four sizes, whatever k is; the references returned stay valid
    // until the program ends.
    static const layouts::GameLayout layouts[4]{magic3(), magic4(), magic5(), magic6()};
    if (k < 3 || k > 6) throw std::invalid_argument("magic squares are 3 x 3 to 6 x 6");
    // The range check above has to come first: k = 3 to 6 maps to index 0 to 3.
    return layouts[k - 3];
}

}  // namespace magic
