/*
 * Turns a layout's face name and design height into a Qt font, falling back on the layout's own
 * name when the face table has no entry.
 */
#include "ui/fonts.h"

#include <cmath>
#include <string>

#include "layout/faces.h"

namespace ui {

namespace {

QString familyOf(const layouts::Face* face, const QString& layoutName) {
    return face ? QString::fromUtf8(face->family.data(), static_cast<qsizetype>(face->family.size())) : layoutName;
}

}  // namespace

QString familyFor(const QString& face) { return familyOf(layouts::faceFor(face.toStdString()), face); }

QFont font(const FontSpec& spec, double scale) {
    const layouts::Face* f = layouts::faceFor(spec.face);
    QFont font(familyOf(f, QString::fromUtf8(spec.face)));
    // Kept at 1 or more, as Qt refuses smaller pixel sizes; 18 at 0.8 gives 14.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.height * scale))));
    font.setBold(spec.bold || (f && f->forceBold));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ui
