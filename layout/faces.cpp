#include "layout/faces.h"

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

}  // namespace layouts
