/*
 * Adds up text widths in whole font units, from binary searches in the tables of
 * sheet_face_metrics.h, and turns the sum into millimetres at the end. textWidth decodes UTF-8 one
 * character at a time and adds its advance and its kerning with the character before. wrapText
 * fills lines greedily by measuring each candidate line with textWidth, so breaks and widths
 * agree.
 */
#include "print/logic/sheet_face.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "print/logic/sheet_face_metrics.h"

namespace print {

namespace {

// Views on one weight's tables. advances must be sorted by character and kerning by left, then
// right, since both are searched with lower_bound.
struct Face {
    std::span<const metrics::Advance> advances;
    std::span<const metrics::Kerning> kerning;
    int missing;
};

const Face& faceOf(bool bold) {
    static const Face regular{metrics::kRegularAdvances, metrics::kRegularKerning, metrics::kRegularMissing};
    static const Face heavy{metrics::kBoldAdvances, metrics::kBoldKerning, metrics::kBoldMissing};
    return bold ? heavy : regular;
}

// The next character of UTF-8 text from at, which it moves past it; a byte
// that starts no character stands for itself.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte such as 0xA9 matches no pattern and counts as one.
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 1;
    // A sequence cut short by the end of the text yields its first byte alone, so nothing is read
    // past the end.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return first;
    }
    // The mask keeps the lead byte's payload: for C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29
    // gives 0xE9, é.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    at += static_cast<std::size_t>(length);
    return c;
}

int advanceOf(const Face& face, char32_t c) {
    const auto it = std::lower_bound(face.advances.begin(), face.advances.end(), c,
                                     [](const metrics::Advance& a, char32_t x) { return a.character < x; });
    return it != face.advances.end() && it->character == c ? it->width : face.missing;
}

int kerningOf(const Face& face, char32_t left, char32_t right) {
    const auto before = [](const metrics::Kerning& k, std::pair<char32_t, char32_t> p) {
        return std::pair(k.left, k.right) < p;
    };
    const auto it = std::lower_bound(face.kerning.begin(), face.kerning.end(), std::pair(left, right), before);
    return it != face.kerning.end() && it->left == left && it->right == right ? it->adjustment : 0;
}

double unitsToMm(long units, double points) {
    return static_cast<double>(units) / metrics::kUnitsPerEm * points * kMmPerPoint;
}

}  // namespace

double textWidth(std::string_view text, double points, bool bold) {
    const Face& face = faceOf(bold);
    long units = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCharacter(text, at);
        units += advanceOf(face, c);
        // 0 means no character yet, so the first one has no kerning.
        if (previous) units += kerningOf(face, previous, c);
        previous = c;
    }
    return unitsToMm(units, points);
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
        // find gives npos for the last word; min brings it back to the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // The line is measured whole, blank and kerning included. At a width of 50 mm, two words
        // of 30 mm take two lines; a single word of 70 mm still goes on an empty line.
        if (!line.empty() && textWidth(longer, points, bold) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
        at = end;
    }
    // An empty or blank text gives one empty line, so the result has at least one.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace print
