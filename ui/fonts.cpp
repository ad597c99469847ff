/*
 * Turns layout faces and specs into Qt families and fonts; a face that faceFor does not find keeps
 * the layout's own name, left to Qt's font matching.
 */
#include "ui/fonts.h"

#include <string>

#include "layout/faces.h"
#include "layout/scale.h"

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
    // Pixels, not points: scale already carries the screen's resolution.
    font.setPixelSize(layouts::pixelHeight(spec, scale));
    font.setBold(layouts::drawnBold(spec));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ui
