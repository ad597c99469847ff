/*
 * Builds the chooser and About layouts and the panels, buttons and cells that game layouts share,
 * and works out how large a grid's numbers can be drawn. Names, captions and picture paths go into
 * the specs as bare pointers, so the text behind them must outlive the layout. The chooser's frame
 * and its buttons take their rows from one formula, which keeps the frame's height in step with
 * them.
 */
#include "layout/windows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "layout/faces.h"
#include "layout/scale.h"

namespace layouts {

namespace {

constexpr FontSpec kSystem14{"System", 14};
constexpr FontSpec kTickerFont{"System", 18, Colour::clNavy};

}  // namespace

PanelSpec ticker(const char* name, int width, int height, PanelStyle style) {
    return PanelSpec{name, {0, 0, width, height}, "", style, kTickerFont, Colour::clSilver, true};
}

PanelSpec verifPanel(const char* name, Rect rect, PanelStyle style) {
    return PanelSpec{name, rect, "Vérif", style, kSystem18};
}

ButtonSpec verifButton(const char* name, Rect rect, FontSpec font, ButtonStyle style) {
    return ButtonSpec{name, rect, "Vérification", font, style};
}

// The four arrays need at least k entries each and are read from 0, while rows, columns and button
// numbers count from 1: for k = 3, row 2, column 3 is button 6.
std::vector<Cell> squareCells(int k, const int* lefts, const int* widths, const int* tops, const int* heights,
                              FontSpec font, ButtonStyle style) {
    std::vector<Cell> cells;
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= k; ++c)
            cells.push_back(
                {k * (r - 1) + c, r, c, {lefts[c - 1], tops[r - 1], widths[c - 1], heights[r - 1]}, font, style, ""});
    return cells;
}

// Only the button scales; frame and gap stay 10 pixels in all. A button 41 wide at left 0 has room
// for 31 at scale 1, and 51 - 10 = 41 at 1.25.
int captionRoom(const Rect& button, double scale) {
    return scaledLength(button.left, button.width, scale) - 2 * (kCaptionFrame + kCaptionGap);
}

int numberPixels(const GameLayout& layout, int digits, double scale) {
    const auto fits = [&](const Cell& cell, int pixels, int room) {
        for (const bool strong : {false, true}) {
            const std::string widest(static_cast<std::size_t>(std::max(digits, 1)), widestDigit(cell.font, strong));
            if (std::lround(textWidth(cell.font, widest, pixels, strong)) > room) return false;
        }
        return true;
    };
    // The smallest cell result wins, so one narrow cell sets the size for the whole grid. Without
    // cells this stays INT_MAX, so the layout's cells must be filled in first.
    int size = INT_MAX;
    for (const Cell& cell : layout.cells) {
        const int room = captionRoom(cell.rect, scale);
        int pixels = pixelHeight(cell.font, scale);
        while (pixels > kMinCaptionPixels && !fits(cell, pixels, room)) --pixels;
        size = std::min(size, pixels);
    }
    return size;
}

namespace {

// The chooser's game buttons: their size, the margin around them, the
// distance from one to the next across and down.
constexpr int kButtonWidth = 199;
constexpr int kButtonHeight = 33;
constexpr int kMargin = 19;
constexpr int kAcross = 199;
// One less than a button's height, so neighbouring rows overlap by a pixel.
constexpr int kDown = 32;
constexpr int kBelow = 28;  // from the last row's bottom to the client's

// Integer division pairs the numbers: 1 and 2 give 19, 3 and 4 give 51.
int buttonTop(int n) { return kMargin + kDown * ((n - 1) / 2); }

}  // namespace

// chooserButtonName and chooserGlyph return strings by value; whoever passes their text here must
// keep those strings alive as long as the result is used.
ChooserButton chooserButton(int n, const char* name, const char* caption, int tabOrder, const char* glyph,
                            int spacing) {
    const int left = kMargin + kAcross * ((n - 1) % 2);
    return {{name, {left, buttonTop(n), kButtonWidth, kButtonHeight}, caption, kSystem14},
            tabOrder,
            {glyph, 28, 28},
            spacing};
}

std::string chooserButtonName(int n) { return "BitBtn" + std::to_string(n); }

std::string chooserGlyph(int n) { return ":/pictures/chooser" + std::to_string(n) + ".svg"; }

// The table is a permutation of 1 to 4, so later buttons, placed by their own number, cannot
// collide with it.
int chooserTabOrder(int n) {
    static constexpr std::array<int, 4> kFirstFour{4, 2, 1, 3};
    return n >= 1 && n <= 4 ? kFirstFour[static_cast<std::size_t>(n - 1)] : n;
}

Chooser chooser(int buttons) {
    // The panel reaches one pixel below the client.
    const int width = kMargin + kAcross + kButtonWidth + kMargin;
    // Six buttons give 83 + 33 + 28 = 144; five give the same, as a half-filled row counts whole.
    const int height = buttonTop(buttons) + kButtonHeight + kBelow;
    return {
        {"intro", "Choisissez votre jeu.", width, height, 96, kSystem14, BorderStyle::Single, ":/pictures/icon.svg"},
        {"Panel1", {0, 0, width, height + 1}, "", {Bevel::Lowered, Bevel::Raised, 7, 7}, kSystem14},
    };
}

// Built on the first call; the reference stays good afterwards.
const About& about() {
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

}  // namespace layouts
