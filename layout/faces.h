// The typefaces the layouts name, and the faces shipped in their place: the
// desktop asks its font database for them, the browser edition its style
// sheets.
#pragma once

#include <span>
#include <string_view>

namespace layouts {

struct Face {
    std::string_view layoutName;  // as a layout's FontSpec names it
    std::string_view family;      // the shipped face drawn in its place
    bool forceBold;               // the face it replaces is heavy by nature
};

// Every face the layouts name, once each.
std::span<const Face> faces();

// The shipped face for a layout's face; nullptr for a name no layout uses.
const Face* faceFor(std::string_view layoutName);

}  // namespace layouts
