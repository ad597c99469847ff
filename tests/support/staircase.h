// A grid no game has, to show that what works over all games places cells by
// their areas rather than by rows and columns.
#pragma once

#include <string>

#include "app/logic/puzzle.h"

namespace testing_support {

// Two rows of bricks, the top one centred over the bottom one, each brick
// resting on two:
//        [ 1 ][ 2 ]
//      [ 3 ][ 4 ][ 5 ]
// 1, 3 and 5 are given.
inline app::Puzzle staircase() {
    app::Puzzle p{app::Game::Magic3, 2, 3, {}, "10", {}};
    const struct {
        int button, row, col;
        double x;
        bool given;
    } bricks[] = {
        {1, 1, 1, 0.5, true}, {2, 1, 2, 1.5, false}, {3, 2, 1, 0, true}, {4, 2, 2, 1, false}, {5, 2, 3, 2, true}};
    for (const auto& b : bricks)
        p.cells.push_back({b.button,
                           b.row,
                           b.col,
                           app::CellKind::Number,
                           b.given,
                           std::to_string(b.button),
                           {b.x, b.row - 1.0, 1, 1}});
    return p;
}

}  // namespace testing_support
