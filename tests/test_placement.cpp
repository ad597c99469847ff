// Where the About window goes over a game: the place that hides the least
// of the window's controls, then of the window.
#include <gtest/gtest.h>

#include "layout/placement.h"

namespace {

using layouts::leastHidden;
using layouts::Rect;

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool within(const Rect& r, const Rect& screen) {
    return r.left >= screen.left && r.top >= screen.top && r.left + r.width <= screen.left + screen.width &&
           r.top + r.height <= screen.top + screen.height;
}

struct Case {
    const char* what;
    Rect screen, window;
    std::vector<Rect> controls;
    Rect expected;
};

class LeastHidden : public ::testing::TestWithParam<Case> {};

TEST_P(LeastHidden, TakesThePlaceThatHidesTheLeast) {
    const Case& c = GetParam();
    const Rect r = leastHidden(300, 200, c.screen, c.window, {}, c.controls);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.width, 300);
    EXPECT_EQ(r.height, 200);
    EXPECT_TRUE(within(r, c.screen)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LeastHidden,
    ::testing::Values(
        // A wide screen: the free top right corner, as before.
        Case{"room at the top right", {0, 0, 1600, 900}, {500, 0, 600, 600}, {{520, 100, 560, 480}}, {1292, 0, 0, 0}},
        // The window on the right, its controls down its right column: the
        // empty left of the screen rather than over them.
        Case{"the left free", {0, 0, 1024, 600}, {360, 0, 660, 600}, {{420, 60, 560, 520}}, {52, 0, 0, 0}},
        // Controls on the left and the right of the window, its middle free:
        // the top of the middle hides none.
        Case{"a gap between controls",
             {0, 0, 1024, 600},
             {0, 0, 1024, 600},
             {{0, 0, 350, 600}, {700, 0, 324, 600}, {350, 300, 350, 300}},
             {392, 0, 0, 0}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LeastHidden, NeverCoversAControlWhereAPlaceCoversNone) {
    const Rect screen{0, 0, 1024, 600}, window{200, 20, 624, 560};
    const std::vector<Rect> controls{{700, 40, 110, 40}, {320, 200, 400, 380}};
    const Rect r = leastHidden(300, 200, screen, window, {}, controls);
    for (const Rect& c : controls) EXPECT_FALSE(overlaps(r, c));
}

// The window's menu bar stays reachable, even where covering it would hide
// fewer cells.
TEST(LeastHidden, CoversTheMenuBarLast) {
    const Rect screen{0, 0, 1024, 600}, window{300, 0, 600, 600}, bar{300, 20, 600, 24};
    const std::vector<Rect> cells{{300, 44, 600, 556}, {0, 300, 300, 300}};
    const Rect r = leastHidden(320, 300, screen, window, {bar}, cells);
    EXPECT_FALSE(overlaps(r, bar));
}

TEST(LeastHidden, AWindowLargerThanTheScreenStaysAtItsTopLeft) {
    const Rect r = leastHidden(2000, 1000, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {}, {});
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
}

}  // namespace
