// The layouts' vocabulary as the Qt layer speaks it: the windows are built
// from these plain-data types.
#pragma once

#include "layout/types.h"

namespace ui {

using layouts::Bevel;
using layouts::BorderStyle;
using layouts::ButtonSpec;
using layouts::ButtonStyle;
using layouts::Colour;
using layouts::FontSpec;
using layouts::FormSpec;
using layouts::PanelSpec;
using layouts::PanelStyle;
using layouts::PictureSpec;
using layouts::Rect;

}  // namespace ui
