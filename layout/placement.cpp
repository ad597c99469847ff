#include "layout/placement.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace layouts {

namespace {

std::int64_t overlap(const Rect& a, const Rect& b) {
    const std::int64_t w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The place moved inside the screen, margin from its left and right edges
// where it fits (a window's title bar may touch the screen's top).
Rect inside(Rect r, const Rect& screen, int margin) {
    const auto clamp = [](int at, int size, int from, int room, int keep) {
        keep = std::min(keep, std::max(0, (room - size) / 2));
        const int high = from + room - size - keep;
        return high < from + keep ? from : std::clamp(at, from + keep, high);
    };
    r.left = clamp(r.left, r.width, screen.left, screen.width, margin);
    r.top = clamp(r.top, r.height, screen.top, screen.height, 0);
    return r;
}

}  // namespace

Rect leastHidden(int width, int height, const Rect& screen, const Rect& window, const std::vector<Rect>& keep,
                 const std::vector<Rect>& controls, int margin) {
    // The places worth trying: against the screen's edges, and against each
    // edge of the window and of its controls, on either side.
    std::vector<int> lefts{screen.left, screen.left + screen.width - width};
    std::vector<int> tops{screen.top, screen.top + screen.height - height};
    const auto edges = [&](const Rect& r) {
        lefts.insert(lefts.end(), {r.left - width - margin, r.left + r.width + margin});
        tops.insert(tops.end(), {r.top - height - margin, r.top + r.height + margin});
    };
    edges(window);
    for (const Rect& k : keep) edges(k);
    for (const Rect& c : controls) edges(c);
    // The old place, the top right corner, is the first among equals, then
    // the nearest to it.
    const Rect corner = inside({screen.left + screen.width, screen.top, width, height}, screen, margin);
    const auto covered = [](const Rect& r, const std::vector<Rect>& under) {
        std::int64_t area = 0;
        for (const Rect& u : under) area += overlap(r, u);
        return area;
    };
    Rect best{};
    std::array<std::int64_t, 4> bestScore{};
    bool found = false;
    for (int left : lefts)
        for (int top : tops) {
            const Rect r = inside({left, top, width, height}, screen, margin);
            const std::int64_t dx = r.left - corner.left, dy = r.top - corner.top;
            const std::array<std::int64_t, 4> score{covered(r, keep), covered(r, controls), overlap(r, window),
                                                    dx * dx + dy * dy};
            if (!found || score < bestScore) {
                best = r;
                bestScore = score;
                found = true;
            }
        }
    return best;
}

}  // namespace layouts
