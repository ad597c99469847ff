// Design pixels at a window's scale (the screen's resolution over the
// layout's design resolution), as the desktop draws its windows; the
// browser draws them at their design size, scale 1, and scales the whole.
#pragma once

#include <algorithm>
#include <cmath>

#include "layout/types.h"

namespace layouts {

inline int scaled(int designPixels, double scale) { return static_cast<int>(std::lround(designPixels * scale)); }

// The length of a span from start: its edges are scaled, not its length, so
// that cells sharing an edge keep sharing it.
inline int scaledLength(int start, int length, double scale) {
    return scaled(start + length, scale) - scaled(start, scale);
}

// A font's height in pixels, one at the least.
inline int pixelHeight(const FontSpec& font, double scale) { return std::max(1, scaled(font.height, scale)); }

}  // namespace layouts
