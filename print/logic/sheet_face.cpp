#include "print/logic/sheet_face.h"

#include <algorithm>

#include "layout/face_tables.h"
#include "print/logic/sheet_face_metrics.h"

namespace print {

namespace {

const layouts::FaceTable& faceOf(bool bold) {
    static const layouts::FaceTable regular{metrics::kRegularAdvances, metrics::kRegularKerning,
                                            metrics::kRegularMissing};
    static const layouts::FaceTable heavy{metrics::kBoldAdvances, metrics::kBoldKerning, metrics::kBoldMissing};
    return bold ? heavy : regular;
}

double unitsToMm(long units, double points) {
    return static_cast<double>(units) / metrics::kUnitsPerEm * points * kMmPerPoint;
}

}  // namespace

double textWidth(std::string_view text, double points, bool bold) {
    return unitsToMm(layouts::unitsOf(faceOf(bold), text), points);
}

double ascentOf(double points) { return unitsToMm(metrics::kAscent, points); }
double descentOf(double points) { return unitsToMm(metrics::kDescent, points); }
double lineSpacingOf(double points) {
    return unitsToMm(metrics::kAscent + metrics::kDescent + metrics::kLineGap, points);
}

std::vector<std::string> wrapText(std::string_view text, double width, double points, bool bold) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && textWidth(longer, points, bold) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
        at = end;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace print
