#include "ui/fonts.h"

#include <QHash>

#include <cmath>

namespace ui {

namespace {

struct Face {
    const char* layoutName;
    const char* family;
    bool forceBold;  // the face it replaces is heavy by nature
};

// "System" of the old desktop is a bold sans; the three decorative display
// faces are replaced by decorative faces from Debian's font packages.
constexpr Face kFaces[] = {
    {"System", "Liberation Sans", true}, {"MS Sans Serif", "Liberation Sans", false},
    {"Arial", "Liberation Sans", false}, {"Normande BT", "Old Standard TT", true},
    {"Vineta BT", "Rampart One", false}, {"PosterBodoni BT", "GFS Didot", true},
};

const Face* find(const QString& face) {
    for (const Face& f : kFaces)
        if (face == QLatin1String(f.layoutName)) return &f;
    return nullptr;
}

}  // namespace

QString familyFor(const QString& face) {
    const Face* f = find(face);
    return f ? QString::fromLatin1(f->family) : face;
}

QFont font(const FontSpec& spec, double scale) {
    const QString face = QString::fromUtf8(spec.face);
    const Face* f = find(face);
    QFont font(familyFor(face));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.height * scale))));
    font.setBold(spec.bold || (f && f->forceBold));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ui
