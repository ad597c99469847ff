/*
 * Turns colours into linear light and weighs two of them as a ratio that ignores argument order.
 */
#include "layout/contrast.h"

#include <algorithm>
#include <cmath>

namespace layouts {

namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Channels 0 to 10 (10/255 = 0.0392) stay on the straight segment.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace layouts
