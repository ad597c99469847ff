/*
 * Holds the position, size, font and caption of the controls in the chooser, the about box and the
 * six game windows, as plain data. Small helpers fill in what the game windows repeat, and one
 * builder per game assembles its GameWindow by value. The three public functions keep the finished
 * layouts in function-local statics, built at the first call, and hand out const references to
 * them. Measures are design pixels at the resolution written in each form entry, 120 for the games
 * and 96 for the other two, so a number can't be carried from one kind to the other without
 * converting it.
 */
#include "ui/layouts.h"

namespace ui::layouts {

namespace {

// The same text size at two design resolutions: this one serves the 96 dpi windows, the next the
// 120 dpi ones. On a 96 dpi screen 18 scales by 0.8 to 14.4, rounded to 14.
constexpr FontSpec kSystem14{"System", 14};
constexpr FontSpec kSystem18{"System", 18};
constexpr FontSpec kTickerFont{"System", 18, Colour::clNavy};
// The ":/" prefix makes these Qt resource paths, so a renamed picture must be renamed in the
// resources too.
constexpr const char* kMagicIcon = ":/pictures/icon_magic.svg";
constexpr const char* kCrossedIcon = ":/pictures/icon_crossed.svg";
constexpr const char* kGridIcon = ":/pictures/icon_grid.svg";

constexpr PanelStyle kLoweredInner5{Bevel::Raised, Bevel::Lowered, 5, 5};
constexpr PanelStyle kRaisedInner5{Bevel::Lowered, Bevel::Raised, 5, 5};

// Fixed at the window's top left corner, so callers give only a size. The closing true
// right-aligns the text.
PanelSpec ticker(const char* name, int width, int height, PanelStyle style) {
    return PanelSpec{name, {0, 0, width, height}, "", style, kTickerFont, Colour::clSilver, true};
}

// Colour and alignment are left at PanelSpec's defaults, which ticker overrides.
PanelSpec verifPanel(const char* name, Rect rect, PanelStyle style) {
    return PanelSpec{name, rect, "Vérif", style, kSystem18};
}

// The font is a parameter because the games differ: height 17 in magic4 and magic6, 18 elsewhere,
// and bold blue in grid.
ButtonSpec verifButton(const char* name, Rect rect, FontSpec font, ButtonStyle style) {
    return ButtonSpec{name, rect, "Vérification", font, style};
}

// A square grid of k x k cells numbered row by row from 1.
std::vector<Cell> squareCells(int k, const int* lefts, const int* widths, const int* tops, const int* heights,
                              FontSpec font, ButtonStyle style) {
    // Each array must hold at least k entries. Columns index lefts and widths, rows index tops and
    // heights: in magic4, row 2, column 3 is number 4 * 1 + 3 = 7, at left 224 and top 120, 97
    // wide and 98 high.
    std::vector<Cell> cells;
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= k; ++c)
            cells.push_back(
                {k * (r - 1) + c, r, c, {lefts[c - 1], tops[r - 1], widths[c - 1], heights[r - 1]}, font, style, ""});
    return cells;
}

// One list of starts serves both axes, so the grid is square with equal margins at left and top. A
// size one above the pitch makes neighbours share a pixel line. The vectors only need to live
// through the call, since squareCells copies the numbers into the cells.
std::vector<Cell> pitchCells(int k, int origin, int pitch, int size, FontSpec font, ButtonStyle style) {
    std::vector<int> starts, sizes;
    for (int i = 0; i < k; ++i) {
        starts.push_back(origin + pitch * i);
        sizes.push_back(size);
    }
    return squareCells(k, starts.data(), sizes.data(), starts.data(), sizes.data(), font, style);
}

GameWindow magic3() {
    GameWindow w{};
    w.game = Game::Magic3;
    w.form = {"Carre_magique1", "Torvélin (carré magique1)", 464, 514, 120, kSystem18, BorderStyle::Single, kMagicIcon};
    // The same values as kLoweredInner5 in a local copy, so a change to that constant doesn't
    // reach this window.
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
    // The rects are listed row by row, so the number gives the place: 6 is row 5 / 3 + 1 = 2,
    // column 5 % 3 + 1 = 3, with rects[5].
    for (int n = 1; n <= 9; ++n)
        w.cells.push_back(
            {n, (n - 1) / 3 + 1, (n - 1) % 3 + 1, rects[n - 1], {"Vineta BT", 27}, ButtonStyle::Win31, ""});
    w.hasMarker = true;
    // Both holders start at 488, beyond the form's width of 464; the other magic squares also put
    // theirs past the right edge.
    w.markerHolder = {"BitBtn10", {488, 120, 121, 105}};
    w.emptyHolder = {"BitBtn11", {488, 224, 121, 105}};
    w.marker = {":/pictures/marker_bolt.svg", 30, 47};
    return w;
}

GameWindow magic4() {
    GameWindow w{};
    w.game = Game::Magic4;
    w.form = {"Carre_magique2", "Torvélin (carré magique 2)", 441,       505, 120,
              kSystem18,        BorderStyle::Single,          kMagicIcon};
    w.ticker = ticker("panel1", 273, 65, kRaisedInner5);
    w.verifPanel = verifPanel("Panel2", {273, 0, 168, 65}, kRaisedInner5);
    w.verifButton = verifButton("BitBtn37", {16, 16, 137, 33}, {"System", 17, Colour::clPurple}, ButtonStyle::New);
    w.verifIsDefault = false;
    w.cellPanel = {"Panel3", {1, 64, 440, 441}, "", kRaisedInner5};
    // Not an even pitch: the second column and row are 98, the others 97. The cells end at 113,
    // 218, 321 and 425, leaving gaps of 7, 6 and 7, which pitchCells couldn't express.
    constexpr int starts[4] = {16, 120, 224, 328};
    constexpr int sizes[4] = {97, 98, 97, 97};
    w.cells = squareCells(4, starts, sizes, starts, sizes, {"Vineta BT", 30}, ButtonStyle::New);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn17", {456, 192, 97, 97}};
    w.emptyHolder = {"BitBtn18", {456, 296, 97, 97}};
    w.marker = {":/pictures/marker_candle.svg", 30, 57};
    return w;
}

GameWindow magic5() {
    GameWindow w{};
    w.game = Game::Magic5;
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
    // Pitch equals size, so the cells touch: they run from 33 to 433 in a panel of 466, with 33
    // left on both sides.
    w.cells = pitchCells(5, 33, 80, 80, {"Vineta BT", 25, Colour::clMaroon}, ButtonStyle::New);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn27", {481, 97, 80, 80}};
    w.emptyHolder = {"BitBtn28", {481, 185, 80, 80}};
    w.marker = {":/pictures/marker_firecracker.svg", 30, 53};
    return w;
}

GameWindow magic6() {
    GameWindow w{};
    w.game = Game::Magic6;
    w.form = {"Carre_magique4", "Torvélin (Carré magique 4)", 464,       534, 120,
              kSystem18,        BorderStyle::Single,          kMagicIcon};
    w.ticker = ticker("Panel1", 273, 65, kRaisedInner5);
    w.verifPanel = verifPanel("Panel2", {271, 0, 194, 65}, kRaisedInner5);
    w.verifButton = verifButton("BitBtn37", {16, 16, 162, 33}, {"System", 17, Colour::clPurple}, ButtonStyle::New);
    w.verifIsDefault = false;
    w.cellPanel = {"Panel3", {0, 64, 465, 465}, "Panel3", kRaisedInner5};
    // Cells of 73 every 72 overlap by one pixel; the last ends at 376 + 73 = 449, leaving 16 in
    // the panel of 465, as on the left.
    w.cells = pitchCells(6, 16, 72, 73, {"Vineta BT", 23}, ButtonStyle::Win31);
    w.hasMarker = true;
    w.markerHolder = {"BitBtn38", {480, 96, 73, 73}, "", {"Vineta BT", 23}};
    w.emptyHolder = {"BitBtn39", {480, 176, 73, 73}, "", {"Vineta BT", 23}};
    w.marker = {":/pictures/marker_fish.svg", 40, 33};
    return w;
}

GameWindow crossed() {
    GameWindow w{};
    w.game = Game::Crossed;
    w.form = {"Calculs", "Torvélin (Calculs croisés)", 449, 513, 120, kSystem18, BorderStyle::Single, kCrossedIcon};
    w.blackBackground = true;
    w.ticker = ticker("Panel3", 265, 65, kLoweredInner5);
    w.verifPanel = verifPanel("Panel4", {266, 0, 183, 65}, kLoweredInner5);
    w.verifButton = verifButton("BitBtn26", {16, 16, 153, 33}, {"System", 18, Colour::clPurple}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"Panel1",  {0, 65, 449, 448}, "Panel1", {Bevel::Raised, Bevel::Lowered, 7, 7},
                   kSystem18, Colour::clGray};
    w.hasInnerPanel = true;
    // Its 401 is exactly five cells at pitch 80 plus the last one's extra pixel: 4 * 80 + 81.
    // Change it together with the cells.
    w.innerPanel = {"Panel2", {24, 24, 401, 401}, "Panel2", {}, kSystem18, Colour::clBlack};
    // 21 cells on a 5 x 5 grid; (2,2), (2,4), (4,2) and (4,4) have none.
    int button = 0;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            // Skipped before the counter moves, so numbers stay consecutive: row 2 holds 6, 7 and
            // 8 in columns 1, 3 and 5, and row 3 starts at 9.
            if (r % 2 == 0 && c % 2 == 0) continue;
            w.cells.push_back(
                {++button, r, c, {80 * (c - 1), 80 * (r - 1), 81, 81}, {"Normande BT", 30}, ButtonStyle::New, ""});
        }
    return w;
}

GameWindow grid() {
    GameWindow w{};
    w.game = Game::Grid;
    w.form = {"Grille_chiffree", "La grille chiffrée", 448, 499, 120, kSystem18, BorderStyle::Single, kGridIcon};
    w.ticker = ticker("Panel3", 273, 49, kLoweredInner5);
    // Its top 8 pixels lie above the client area.
    w.verifPanel = verifPanel("Panel4", {273, -8, 176, 57}, kLoweredInner5);
    w.verifButton =
        verifButton("BitBtn101", {16, 16, 145, 25}, {"System", 18, Colour::clBlue, true}, ButtonStyle::Win31);
    w.verifIsDefault = true;
    w.cellPanel = {"Panel1",  {-3, 48, 452, 450}, "Panel1", {Bevel::Raised, Bevel::Lowered, 7, 7},
                   kSystem18, Colour::clGray};
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            // Starts as an ordinary cell; the tests below restyle the first row and column. Row 2,
            // column 1 is number 11, at left 24 and top 64.
            Cell cell{
                10 * (r - 1) + c, r, c, {24 + 40 * (c - 1), 24 + 40 * (r - 1), 41, 41}, {"Arial", 22, Colour::clMaroon},
                ButtonStyle::New, ""};
            // The corner must be tested first, as it also meets the condition for the first row or
            // column.
            if (r == 1 && c == 1) {
                cell.font = {"PosterBodoni BT", 22, Colour::clMaroon};
                cell.style = ButtonStyle::Win31;
                cell.caption = "X";
            } else if (r == 1 || c == 1) {
                cell.font = {"Vineta BT", 22, Colour::clPurple};
            }
            w.cells.push_back(cell);
        }
    return w;
}

// A game button of the chooser: 199 x 33, a 28 x 28 picture left of its caption.
ChooserButton gameButton(const char* name, int left, int top, const char* caption, int tabOrder, const char* glyph,
                         int spacing = -1) {
    // Columns 19 and 218 are one button width apart, so the two touch; rows 32 apart overlap by
    // one pixel.
    return {{name, {left, top, 199, 33}, caption, kSystem14}, tabOrder, {glyph, 28, 28}, spacing};
}

}  // namespace

// The buttons are listed by position, while the number after each caption is the tab order:
// BitBtn3 comes first, then BitBtn2, BitBtn4 and BitBtn1.
const Chooser& chooser() {
    static const Chooser layout{
        {"intro", "Choisissez votre jeu.", 436, 144, 96, kSystem14, BorderStyle::Single, ":/pictures/icon.svg"},
        {"Panel1", {0, 0, 436, 145}, "", {Bevel::Lowered, Bevel::Raised, 7, 7}, kSystem14},
        {{
            gameButton("BitBtn1", 19, 19, "Carré magique 9 cases", 4, ":/pictures/chooser1.svg"),
            gameButton("BitBtn2", 218, 19, "Carré magique 16 cases", 2, ":/pictures/chooser2.svg"),
            gameButton("BitBtn3", 19, 51, "Carré magique 25 cases", 1, ":/pictures/chooser3.svg"),
            gameButton("BitBtn4", 218, 51, "Carré magique 36 cases", 3, ":/pictures/chooser4.svg"),
            gameButton("BitBtn5", 19, 83, "Calculs croisés", 5, ":/pictures/chooser5.svg", 5),
            gameButton("BitBtn6", 218, 83, "Grille chiffrée", 6, ":/pictures/chooser6.svg", 5),
        }},
    };
    return layout;
}

const About& about() {
    // Declared ahead of the layout, whose four labels are initialised from it.
    static const FontSpec label{"MS Sans Serif", 12, Colour::clBlack, true};
    static const About layout{
        {"copyright", "A propos...", 296, 252, 96, kSystem14, BorderStyle::Dialog, ":/pictures/icon.svg"},
        {"Panel1", {0, 0, 295, 250}, "", {}, kSystem14, Colour::clGray},
        {10, 6, 77, 77},
        {{
            {"ProductName", 87, 16, "Produit :", label, true},
            {"Label1", 138, 16, "Torvélin", label, true},
            {"Version", 88, 40, "Version :", label, false},
            {"Label2", 139, 40, "2", label, false},
        }},
        {"BitBtn1", {109, 218, 71, 26}, "OK", {"Normande BT", 13, Colour::clPurple}},
        {314, 51, 77, 77},
        {314, 128, 77, 77},
        {":/pictures/butterfly_open.svg", 77, 77},
        {":/pictures/butterfly_closed.svg", 77, 77},
    };
    return layout;
}

const GameWindow& gameWindow(Game game) {
    // The order must follow the values of Game, which index the array: magic3 has to sit at the
    // value of Game::Magic3. The first call builds all six, whichever is asked for, and at()
    // throws std::out_of_range for a value past the last entry.
    static const std::array<GameWindow, 6> layouts{magic3(), magic4(), magic5(), magic6(), crossed(), grid()};
    return layouts.at(static_cast<std::size_t>(game));
}

}  // namespace ui::layouts
