// The sheets' face, Liberation Sans, measured by the logic: advance widths and
// pair kerning read from its regular and bold font files at build time, so
// that a page is laid out alike wherever it is drawn, on the desktop's PDF
// or in the browser's SVG.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace print {

// The family every sheet is written in, and the one of easy reading, made
// for pupils with dyslexia (OpenDyslexic, Debian's fonts-opendyslexic).
inline constexpr std::string_view kSheetFamily = "Liberation Sans";
inline constexpr std::string_view kEasyFamily = "OpenDyslexic";
enum class Face { Sheet, Easy };

inline constexpr double kMmPerPoint = 25.4 / 72.0;

// Width in millimetres of a UTF-8 text set in the face at a size in points,
// kerned; a character the face lacks takes the width of its missing glyph.
double textWidth(std::string_view text, double points, bool bold, Face face = Face::Sheet);

// Heights in millimetres at a size in points: above the baseline, below it,
// and from one line's baseline to the next.
double ascentOf(double points, Face face = Face::Sheet);
double descentOf(double points, Face face = Face::Sheet);
double lineSpacingOf(double points, Face face = Face::Sheet);

// A text broken at its blanks into lines no wider than width, as a word
// processor wraps: a word wider than the line stands on a line of its own;
// the blanks at a break are dropped.
std::vector<std::string> wrapText(std::string_view text, double width, double points, bool bold,
                                  Face face = Face::Sheet);

}  // namespace print
