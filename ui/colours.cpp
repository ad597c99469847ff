/*
 * Gives a colour's identifier as text, or "?" for a value that matches none of the cases.
 */
#include "ui/colours.h"

namespace ui {

const char* name(Colour c) {
    switch (c) {
    case Colour::clBlack: return "clBlack";
    case Colour::clMaroon: return "clMaroon";
    case Colour::clNavy: return "clNavy";
    case Colour::clPurple: return "clPurple";
    case Colour::clBlue: return "clBlue";
    case Colour::clGray: return "clGray";
    case Colour::clYellow: return "clYellow";
    case Colour::clWhite: return "clWhite";
    case Colour::clSilver: return "clSilver";
    }
    // Without a default label above, a compiler can warn of an enumerator left out.
    return "?";
}

}  // namespace ui
