/*
 * Measures texts from advance and kerning tables built into the program and breaks them into
 * lines. A width starts in font units, which layouts::unitsOf takes from the table faceOf picks,
 * and unitsToMm scales it by the face's em and the size in points; the heights take the same last
 * step. wrapText measures through textWidth, so its lines break by the widths a caller would get.
 */
#include "print/logic/sheet_face.h"

#include <algorithm>

#include "layout/face_tables.h"
#include "print/logic/easy_face_metrics.h"
#include "print/logic/sheet_face_metrics.h"

namespace print {

namespace {

const layouts::FaceTable& faceOf(bool bold, Face face) {
    static const layouts::FaceTable regular{metrics::kRegularAdvances, metrics::kRegularKerning,
                                            metrics::kRegularMissing};
    static const layouts::FaceTable heavy{metrics::kBoldAdvances, metrics::kBoldKerning, metrics::kBoldMissing};
    static const layouts::FaceTable easy{easy_metrics::kRegularAdvances, easy_metrics::kRegularKerning,
                                         easy_metrics::kRegularMissing};
    static const layouts::FaceTable easyHeavy{easy_metrics::kBoldAdvances, easy_metrics::kBoldKerning,
                                              easy_metrics::kBoldMissing};
    if (face == Face::Easy) return bold ? easyHeavy : easy;
    return bold ? heavy : regular;
}

struct Heights {
    int unitsPerEm, ascent, descent, lineGap;
};
Heights heightsOf(Face face) {
    if (face == Face::Easy)
        return {easy_metrics::kUnitsPerEm, easy_metrics::kAscent, easy_metrics::kDescent, easy_metrics::kLineGap};
    return {metrics::kUnitsPerEm, metrics::kAscent, metrics::kDescent, metrics::kLineGap};
}

double unitsToMm(long units, double points, Face face) {
    // The cast comes before the division, which would otherwise drop the fraction: half an em
    // would give 0. One em at 72 points gives 1 * 72 * 25.4 / 72 = 25.4 mm.
    return static_cast<double>(units) / heightsOf(face).unitsPerEm * points * kMmPerPoint;
}

}  // namespace

double textWidth(std::string_view text, double points, bool bold, Face face) {
    return unitsToMm(layouts::unitsOf(faceOf(bold, face), text), points, face);
}

double ascentOf(double points, Face face) { return unitsToMm(heightsOf(face).ascent, points, face); }
double descentOf(double points, Face face) { return unitsToMm(heightsOf(face).descent, points, face); }
double lineSpacingOf(double points, Face face) {
    const Heights h = heightsOf(face);
    return unitsToMm(h.ascent + h.descent + h.lineGap, points, face);
}

std::vector<std::string> wrapText(std::string_view text, double width, double points, bool bold, Face face) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // The last word may have no blank after it: find then gives npos, cut here to the text's
        // end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // Without the test for an empty line, a first word wider than width would put an empty
        // line before it.
        if (!line.empty() && textWidth(longer, points, bold, face) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
        at = end;
    }
    // A text that is empty or all blanks gives one empty line, so the result has at least one.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace print
