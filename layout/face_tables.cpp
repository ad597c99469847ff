/*
 * Measures text by decoding it one character at a time and looking up each advance and each
 * neighbouring pair's kerning by binary search. The searches rely on the tables being sorted; an
 * unsorted one would silently give wrong widths.
 */
#include "layout/face_tables.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace layouts {

namespace {

// The next character of UTF-8 text from at, which it moves past it; a byte
// that starts no character stands for itself.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 1;
    // A sequence cut short by the end of the text yields its first byte alone, so nothing is read
    // past the end and the caller's loop still moves on.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return first;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

int advanceOf(const FaceTable& face, char32_t c) {
    const auto it = std::lower_bound(face.advances.begin(), face.advances.end(), c,
                                     [](const Advance& a, char32_t x) { return a.character < x; });
    return it != face.advances.end() && it->character == c ? it->width : face.missing;
}

int kerningOf(const FaceTable& face, char32_t left, char32_t right) {
    const auto before = [](const Kerning& k, std::pair<char32_t, char32_t> p) {
        return std::pair(k.left, k.right) < p;
    };
    // Pairs compare by left, then right, so the table must be sorted that way.
    const auto it = std::lower_bound(face.kerning.begin(), face.kerning.end(), std::pair(left, right), before);
    return it != face.kerning.end() && it->left == left && it->right == right ? it->adjustment : 0;
}

long unitsOf(const FaceTable& face, std::string_view text) {
    long units = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCharacter(text, at);
        units += advanceOf(face, c);
        // Zero means no character came before, so the first one gets no kerning.
        if (previous) units += kerningOf(face, previous, c);
        previous = c;
    }
    return units;
}

}  // namespace layouts
