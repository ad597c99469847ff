// Contrast between the layouts' colours, as the WCAG formula measures it,
// and the look of the cells when the player asks for high contrast.
#pragma once

#include "layout/colours.h"

namespace layouts {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(Rgb c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(Rgb a, Rgb b);
inline double contrastRatio(Colour a, Colour b) { return contrastRatio(rgb(a), rgb(b)); }

// The face every cell is drawn on.
inline constexpr Colour kCellFace = Colour::clSilver;
// The least ratio high contrast asks of a cell's text against its face.
inline constexpr double kHighContrastRatio = 4.5;

// A cell's text in high contrast: given cells black and bold, cells to fill
// (and what is typed in them) navy and regular, so the two differ by weight
// as well as by colour.
struct CellLook {
    Colour colour;
    bool bold;
};
constexpr CellLook highContrastLook(bool given) {
    return given ? CellLook{Colour::clBlack, true} : CellLook{Colour::clNavy, false};
}

}  // namespace layouts
