// « Pyramide »'s own logic: its deal over the whole range of its top, and
// what a screen reader hears of a brick.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/speech.h"
#include "rt/random_source.h"
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace {

// Every top the chooser takes gives a pyramid of whole numbers from 1, the
// top as asked, each brick the sum of the two under it, four given.
TEST(PyramidDeal, KeepsEveryBrickAWholeNumberAndTheTopAsAsked) {
    rt::ClockRandom rng;
    rng.seedWith(7);
    for (int top = pyramid::kLowest; top <= pyramid::kHighest; ++top) {
        app::Board board{std::to_string(top), {}, 0};
        pyramid::deal(board, rng);
        const app::Puzzle p = pyramid::puzzle(board);
        ASSERT_EQ(p.cells.size(), static_cast<std::size_t>(pyramid::kBricks));
        EXPECT_EQ(p.number, std::to_string(top));
        int given = 0;
        for (const app::PuzzleCell& c : p.cells) {
            given += c.given;
            EXPECT_GE(std::stoi(c.solution), 1) << top << ", brick " << c.button;
            if (c.row == pyramid::kRows) continue;
            const auto below = [&](int place) {
                return std::stoi(p.cells[static_cast<std::size_t>(pyramid::brick(c.row + 1, place) - 1)].solution);
            };
            EXPECT_EQ(std::stoi(c.solution), below(c.col) + below(c.col + 1)) << top << ", brick " << c.button;
        }
        EXPECT_EQ(given, 4) << top;
        EXPECT_TRUE(p.cells[0].given) << "the top is always given";
    }
}

// A brick is named by its place and the places of the two it rests on,
// then its kind and what it holds: never by a number the pupil has not found.
TEST(PyramidSpeech, NamesTheBricksUnderneathWithoutTheirNumbers) {
    rt::ClockRandom rng;
    rng.seedWith(11);
    app::Board board{"150", {}, 0};
    pyramid::deal(board, rng);
    const app::Puzzle p = pyramid::puzzle(board);
    const app::GameInfo& info = app::gameInfo(pyramid::kGame);
    for (const app::PuzzleCell& c : p.cells) {
        const std::string place = "rangée " + std::to_string(c.row) + ", brique " + std::to_string(c.col);
        const std::string under = c.row < pyramid::kRows
                                      ? ", posée sur les briques " + std::to_string(c.col) + " et " +
                                            std::to_string(c.col + 1) + " de la rangée " + std::to_string(c.row + 1)
                                      : "";
        const std::string held = c.given ? ", donnée, " + c.solution : ", à remplir, vide";
        EXPECT_EQ(app::cellName(info, p, c, c.given ? c.solution : ""), place + under + held);
    }
}

}  // namespace
