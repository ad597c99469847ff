// The named colours of the layouts, as plain data.
#pragma once

#include <cstdint>

namespace layouts {

enum class Colour : std::uint8_t {
    clBlack,
    clMaroon,
    clNavy,
    clPurple,
    clBlue,
    clGray,
    clYellow,
    clWhite,
    clSilver,
};

struct Rgb {
    std::uint8_t r, g, b;
};

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// left without a case; a new colour needs its triple here.
constexpr Rgb rgb(Colour c) {
    switch (c) {
    case Colour::clBlack: return {0, 0, 0};
    case Colour::clMaroon: return {128, 0, 0};
    case Colour::clNavy: return {0, 0, 128};
    case Colour::clPurple: return {128, 0, 128};
    case Colour::clBlue: return {0, 0, 255};
    case Colour::clGray: return {128, 128, 128};
    case Colour::clYellow: return {255, 255, 0};
    case Colour::clWhite: return {255, 255, 255};
    case Colour::clSilver: return {192, 192, 192};
    }
    // Reached only by a value cast from outside the enumerators, which comes out black.
    return {0, 0, 0};
}

}  // namespace layouts
