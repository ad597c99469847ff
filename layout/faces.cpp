/*
 * Maps a layout's font to its shipped face, settles the weight it is drawn at, and measures text
 * from the table for that family and weight. The width and digit functions both go through the
 * same lookup, so they agree on the face and throw alike when no table fits.
 */
#include "layout/faces.h"

#include <stdexcept>
#include <string>

#include "layout/face_metrics.h"

namespace layouts {

namespace {

// "System" of the old desktop is a bold sans; the three decorative display
// faces are replaced by decorative faces from Debian's font packages.
constexpr Face kFaces[] = {
    {"System", "Liberation Sans", true}, {"MS Sans Serif", "Liberation Sans", false},
    {"Arial", "Liberation Sans", false}, {"Normande BT", "Old Standard TT", true},
    {"Vineta BT", "Rampart One", false}, {"PosterBodoni BT", "GFS Didot", true},
};

}  // namespace

std::span<const Face> faces() { return kFaces; }

const Face* faceFor(std::string_view layoutName) {
    for (const Face& face : kFaces)
        if (face.layoutName == layoutName) return &face;
    return nullptr;
}

namespace {

const metrics::FaceMetrics& measured(const FontSpec& font, bool strong) {
    const Face* face = faceFor(font.face);
    const bool bold = drawnBold(font, strong);
    // Both family and drawn weight must match: a face forced bold needs a bold table even when the
    // font asks for regular.
    for (const metrics::FaceMetrics& m : metrics::kFaces)
        if (face && m.family == face->family && m.bold == bold) return m;
    throw std::invalid_argument("no measured face for \"" + std::string(font.face) + (bold ? "\" bold" : "\""));
}

}  // namespace

bool drawnBold(const FontSpec& font, bool strong) {
    const Face* face = faceFor(font.face);
    return font.bold || strong || (face && face->forceBold);
}

double textWidth(const FontSpec& font, std::string_view text, double pixels, bool strong) {
    const metrics::FaceMetrics& face = measured(font, strong);
    // Units scale by pixels over the em: 1000 units at 16 pixels with 2000 units per em give 8
    // pixels.
    return static_cast<double>(unitsOf(face.table, text)) * pixels / face.unitsPerEm;
}

char widestDigit(const FontSpec& font, bool strong) {
    const metrics::FaceMetrics& face = measured(font, strong);
    char widest = '0';
    // The strict comparison keeps the earliest digit on a tie, so equal widths give '0'.
    for (char d = '1'; d <= '9'; ++d)
        if (advanceOf(face.table, static_cast<char32_t>(d)) > advanceOf(face.table, static_cast<char32_t>(widest)))
            widest = d;
    return widest;
}

}  // namespace layouts
