// The layouts' typefaces as Qt fonts, from the faces shipped in their place
// (layout/faces.h).
#pragma once

#include <QFont>
#include <QString>

#include "ui/vocabulary.h"

namespace ui {

// The installed family that stands in for a layout's face.
QString familyFor(const QString& face);
// The font for a layout's spec, its height scaled by the window's factor.
QFont font(const FontSpec& spec, double scale);

}  // namespace ui
