// Where a window opened over another (the About window) goes: the place on
// the screen where it hides the least of what the player uses.
#pragma once

#include <vector>

#include "layout/types.h"

namespace layouts {

// The rectangle of width × height inside screen that covers the least of
// keep (what must stay reachable: the window's title and menu bar), then of
// controls (the window's cells and buttons, in the same pixels), then the
// least of window, then the nearest to the screen's top right corner (its
// place when nothing is under it). A place keeps margin pixels from the
// screen's left and right edges and from what it stands beside, where it can.
Rect leastHidden(int width, int height, const Rect& screen, const Rect& window, const std::vector<Rect>& keep,
                 const std::vector<Rect>& controls, int margin = 8);

}  // namespace layouts
