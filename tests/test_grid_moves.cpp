#include <gtest/gtest.h>

#include <span>

#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/speech.h"
#include "support/staircase.h"

namespace {

using app::Direction;

// A 3 x 4 grid of square cells with a hole at (2,2); given cells are G,
// blank ones b:
//   1G  2b  3G  4G
//   5G  --  6G  7b
//   8b  9G 10G 11G
app::Puzzle small() {
    app::Puzzle p{app::Game::Crossed, 3, 4, {}, "", {}};
    const struct {
        int button, row, col;
        bool given;
    } cells[] = {{1, 1, 1, true}, {2, 1, 2, false}, {3, 1, 3, true},  {4, 1, 4, true},
                 {5, 2, 1, true}, {6, 2, 3, true},  {7, 2, 4, false}, {8, 3, 1, false},
                 {9, 3, 2, true}, {10, 3, 3, true}, {11, 3, 4, true}};
    for (const auto& c : cells) p.cells.push_back({c.button, c.row, c.col, app::CellKind::Number, c.given, ""});
    p.holes = true;
    return p;
}

struct Move {
    int from;
    Direction direction;
    bool toEntry;
    int to;
};

void expectMoves(const app::Puzzle& p, std::span<const Move> moves) {
    for (const Move& m : moves)
        EXPECT_EQ(app::moveFrom(p, m.from, m.direction, m.toEntry), m.to)
            << "from " << m.from << " direction " << static_cast<int>(m.direction) << (m.toEntry ? " to entry" : "");
}

TEST(GridMoves, FollowRowsAndColumnsOverHolesAndStopAtTheEdge) {
    const app::Puzzle p = small();
    const Move moves[] = {
        {1, Direction::Right, false, 2},
        {2, Direction::Down, false, 9},
        {9, Direction::Up, false, 2},
        {5, Direction::Right, false, 6},
        {6, Direction::Left, false, 5},
        {4, Direction::Right, false, 0},
        {1, Direction::Left, false, 0},
        {1, Direction::Up, false, 0},
        {8, Direction::Down, false, 0},
        {11, Direction::Down, false, 0},
        {1, Direction::Down, false, 5},
        {7, Direction::Up, false, 4},
        // To the next cell that takes an entry, over given cells.
        {1, Direction::Right, true, 2},
        {3, Direction::Left, true, 2},
        {4, Direction::Down, true, 7},
        {1, Direction::Down, true, 8},
        {9, Direction::Up, true, 2},
        {2, Direction::Right, true, 0},
        {11, Direction::Left, true, 8},
        {8, Direction::Right, true, 0},
        {6, Direction::Up, true, 0},
    };
    expectMoves(p, moves);
    EXPECT_EQ(app::moveFrom(p, 42, Direction::Right, false), 0) << "no such cell";
}

// What a screen reader is told where the focus alone says nothing.
TEST(GridMoves, NoticesSayTheEdgeNoCellToFillAndHolesPassed) {
    const app::Puzzle p = small();
    const std::string edge(app::kEdgeNotice), none(app::kNoCellToFillNotice), hole(app::kHoleNotice);
    const struct {
        int from;
        Direction direction;
        bool toEntry;
        std::string notice;
    } cases[] = {
        {1, Direction::Right, false, ""},                                        // a plain move
        {4, Direction::Right, false, edge},                                      // at the edge
        {1, Direction::Up, true, edge},                                          // at the edge, with Ctrl
        {2, Direction::Right, true, none},                                       // given cells only, then the edge
        {6, Direction::Up, true, none},     {5, Direction::Right, false, hole},  // over (2,2)
        {9, Direction::Up, false, hole},    {1, Direction::Right, true, ""},     // over a given cell: nothing to say
        {4, Direction::Down, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::moveNotice(p, c.from, c.direction, c.toEntry), c.notice)
            << "from " << c.from << " direction " << static_cast<int>(c.direction) << (c.toEntry ? " to entry" : "");
    // Two holes in a row are counted.
    app::Puzzle wide{app::Game::Crossed, 1, 4, {}, "", {}};
    wide.cells = {{1, 1, 1, app::CellKind::Number, true, ""}, {2, 1, 4, app::CellKind::Number, false, ""}};
    wide.holes = true;
    EXPECT_EQ(app::moveNotice(wide, 1, Direction::Right, false), "2 cases noires sautées");
    // A grid whose blank places are no holes says nothing of them.
    wide.holes = false;
    EXPECT_EQ(app::moveNotice(wide, 1, Direction::Right, false), "");
    EXPECT_EQ(app::moveNotice(p, 42, Direction::Right, false), "") << "no such cell";
}

TEST(GridMoves, GoToTheNearestCellThatWayByItsAreaAndBreakTiesAsDocumented) {
    // A staircase of two centred rows: bricks that rest on two.
    const app::Puzzle p = testing_support::staircase();
    const Move moves[] = {
        // Up from a brick: to the one it supports; of two, the left one.
        {3, Direction::Up, false, 1},
        {4, Direction::Up, false, 1},
        {5, Direction::Up, false, 2},
        // Down: to the one it rests on; of two, the right one.
        {1, Direction::Down, false, 4},
        {2, Direction::Down, false, 5},
        // Along a row, and never to a brick of another row.
        {1, Direction::Right, false, 2},
        {4, Direction::Left, false, 3},
        {2, Direction::Right, false, 0},
        {3, Direction::Left, false, 0},
        {1, Direction::Left, false, 0},
        {1, Direction::Up, false, 0},
        {3, Direction::Down, false, 0},
        // With Ctrl, on to the first that takes an entry.
        {3, Direction::Right, true, 4},
        {3, Direction::Up, true, 0},
        {1, Direction::Down, true, 4},
        {5, Direction::Left, true, 4},
    };
    expectMoves(p, moves);
    // Down then Up comes back to the brick it started from.
    for (const app::PuzzleCell& c : p.cells)
        if (const int below = app::moveFrom(p, c.button, Direction::Down, false)) {
            EXPECT_EQ(app::moveFrom(p, below, Direction::Up, false), c.button) << "from " << c.button;
        }
    // The grid's blank places are no holes: nothing is said of them.
    EXPECT_EQ(app::moveNotice(p, 3, Direction::Up, false), "");
    EXPECT_EQ(app::moveNotice(p, 1, Direction::Up, false), app::kEdgeNotice);
    EXPECT_EQ(app::moveNotice(p, 3, Direction::Up, true), app::kNoCellToFillNotice);
}

TEST(GridMoves, TheCrossedGridsHolesAreSkipped) {
    const app::Puzzle p = app::puzzleOf(app::Game::Crossed, {"1", {}, 0});
    // (1,2) down over the hole at (2,2) to (3,2); (2,1) right over (2,2) to (2,3).
    EXPECT_EQ(app::moveFrom(p, 2, Direction::Down, false), 10);
    EXPECT_EQ(app::moveFrom(p, 6, Direction::Right, false), 7);
    EXPECT_EQ(app::moveFrom(p, 8, Direction::Right, false), 0);
    // Grid 1 is blank at (1,3), (2,5), (3,3), (3,5), (5,1), (5,5).
    EXPECT_EQ(app::moveFrom(p, 1, Direction::Down, true), 17);
    EXPECT_EQ(app::moveFrom(p, 3, Direction::Down, true), 11);
    EXPECT_EQ(app::moveFrom(p, 17, Direction::Right, true), 21);
}

TEST(GridMoves, TheMultiplicationCornerLeadsIntoTheBorders) {
    const app::Puzzle p = app::puzzleOf(app::Game::Grid, {"10", {}, 0});
    EXPECT_EQ(app::moveFrom(p, 1, Direction::Right, false), 2);
    EXPECT_EQ(app::moveFrom(p, 1, Direction::Down, false), 11);
    EXPECT_EQ(app::moveFrom(p, 1, Direction::Right, true), 0) << "the top border takes no entry";
    EXPECT_EQ(app::moveFrom(p, 2, Direction::Down, true), 12);
    EXPECT_EQ(app::moveFrom(p, 100, Direction::Down, false), 0);
    EXPECT_FALSE(app::takesEntry(p, 1));
    EXPECT_FALSE(app::takesEntry(p, 2));
    EXPECT_TRUE(app::takesEntry(p, 12));
    EXPECT_FALSE(app::takesEntry(p, 101));
}

TEST(GridMoves, TheFirstCellToFillIsThePuzzlesFirstBlank) {
    app::Puzzle p = small();
    EXPECT_EQ(app::firstCellToFill(p), 2);
    for (app::PuzzleCell& c : p.cells) c.given = true;
    EXPECT_EQ(app::firstCellToFill(p), 0) << "none to fill";
}

}  // namespace

TEST(GridMoves, OneDigitSignOrOperatorTypedOpensAnEntry) {
    for (const char* typed : {"0", "9", "+", "-", "*", "/"}) EXPECT_TRUE(app::opensEntry(typed)) << typed;
    // Letters, two characters, nothing, and the signs as paper writes them (several bytes).
    for (const char* typed : {"a", "12", "", " ", "×", "−", "="}) EXPECT_FALSE(app::opensEntry(typed)) << typed;
}
