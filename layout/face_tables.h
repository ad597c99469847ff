// A face's advance widths and pair kerning as tables, read from its font file
// at build time (print/font_metrics.py), and the width of a text set in it:
// what the logic measures texts with, the same on the desktop and in the
// browser. Widths are in units of the face's em.
#pragma once

#include <span>
#include <string_view>

namespace layouts {

struct Advance {
    char32_t character;
    int width;
};
struct Kerning {
    char32_t left, right;
    int adjustment;
};

// A face's tables, each sorted by character (kerning by pair).
struct FaceTable {
    std::span<const Advance> advances;
    std::span<const Kerning> kerning;
    int missing;  // the width of a character the table lacks
};

int advanceOf(const FaceTable& face, char32_t c);
int kerningOf(const FaceTable& face, char32_t left, char32_t right);

// The width of a UTF-8 text set in the face, kerned; a byte that starts no
// character stands for itself.
long unitsOf(const FaceTable& face, std::string_view text);

}  // namespace layouts
