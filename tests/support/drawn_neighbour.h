// The cell drawn next to another in a direction, from the rectangles a window
// draws its cells in: what a player sees the arrows should do, as the tests
// ask it of the window and of the session.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/logic/grid_moves.h"

namespace testing_support {

struct DrawnCell {
    int button;
    int left, top, width, height;  // pixels
};

// Of the cells wholly beyond from's edge that way and facing it across (up to
// the pixel or two by which neighbours' frames lie over each other), the
// nearest; of as near, the one facing it most; of those, the first across
// going Up or Left, the last going Down or Right. 0 when there is none.
inline int drawnNeighbour(const std::vector<DrawnCell>& cells, int from, app::Direction direction) {
    constexpr int kSlack = 2;
    const DrawnCell* a = nullptr;
    for (const DrawnCell& c : cells)
        if (c.button == from) a = &c;
    if (!a) return 0;
    const bool vertical = direction == app::Direction::Up || direction == app::Direction::Down;
    const bool back = direction == app::Direction::Up || direction == app::Direction::Left;
    // Start and end along the direction's axis, and across it.
    const auto along = [&](const DrawnCell& c, bool end) {
        return vertical ? (end ? c.top + c.height : c.top) : (end ? c.left + c.width : c.left);
    };
    const auto across = [&](const DrawnCell& c, bool end) {
        return vertical ? (end ? c.left + c.width : c.left) : (end ? c.top + c.height : c.top);
    };
    const DrawnCell* best = nullptr;
    int bestGap = 0, bestFacing = 0;
    for (const DrawnCell& b : cells) {
        if (&b == a) continue;
        const int gap = back ? along(*a, false) - along(b, true) : along(b, false) - along(*a, true);
        const int facing = std::min(across(*a, true), across(b, true)) - std::max(across(*a, false), across(b, false));
        if (gap < -kSlack || facing <= kSlack) continue;
        bool better = !best || gap < bestGap - kSlack;
        if (best && std::abs(gap - bestGap) <= kSlack) {
            if (facing > bestFacing + kSlack)
                better = true;
            else if (std::abs(facing - bestFacing) <= kSlack)
                better = back ? across(b, false) < across(*best, false) : across(b, false) > across(*best, false);
        }
        if (better) {
            best = &b;
            bestGap = gap;
            bestFacing = facing;
        }
    }
    return best ? best->button : 0;
}

}  // namespace testing_support
