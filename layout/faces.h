// The typefaces the layouts name, and the faces shipped in their place: the
// desktop asks its font database for them, the browser edition its style
// sheets.
#pragma once

#include <span>
#include <string_view>

#include "layout/types.h"

namespace layouts {

struct Face {
    std::string_view layoutName;  // as a layout's FontSpec names it
    std::string_view family;      // the shipped face drawn in its place
    bool forceBold;               // the face it replaces is heavy by nature
};

// Every face the layouts name, once each.
std::span<const Face> faces();

// The shipped face for a layout's face; nullptr for a name no layout uses.
const Face* faceFor(std::string_view layoutName);

// Whether a layout's font is drawn bold: asked for, its face heavy by
// nature, or drawn strong over its weight (high contrast's given cells).
bool drawnBold(const FontSpec& font, bool strong = false);

// The width in pixels of a UTF-8 text drawn in a layout's font at a pixel
// size, from the advance widths and kerning of the shipped face at the
// weight drawn, read from the file the desktop and the browser draw it from
// at build time (layout/CMakeLists.txt). A face with no bold file is
// thickened, its advances unchanged; a character outside ASCII takes the
// width of the face's missing glyph. std::invalid_argument for a face no
// table measures.
double textWidth(const FontSpec& font, std::string_view text, double pixels, bool strong = false);

// The digit drawn widest in a layout's font, the first of them where several are.
char widestDigit(const FontSpec& font, bool strong = false);

}  // namespace layouts
