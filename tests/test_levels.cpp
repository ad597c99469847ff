// The classes' ladder of levels, measured as a pupil fills the puzzles of a
// sheet (support/pupil_steps.h, written apart from the generators and the
// game's solver): over a fixed sheet of each level, every puzzle is filled
// by steps each with one answer, so it has one solution, and each level asks
// strictly more than the one below. docs/LEVELS.md publishes the counts.
#include <gtest/gtest.h>

#include <vector>

#include "app/logic/games.h"
#include "support/pupil_steps.h"

namespace {

// Two pupils' versions of a full sheet: 120 puzzles a level.
constexpr int kPuzzles = 60;
constexpr int kPupils = 2;
constexpr std::uint32_t kSeed = 2027;

std::vector<pupil::Measure> ladderOf(const app::GameInfo& game) {
    std::vector<pupil::Measure> ladder;
    for (int level = 1; level <= game.sheetChoices.levels; ++level) {
        print::SheetRequest r = pupil::levelSheet(game, level, kPuzzles, kSeed);
        r.pupils = kPupils;
        ladder.push_back(pupil::measure(r));
    }
    return ladder;
}

TEST(LevelLadder, EachLevelAsksStrictlyMoreStepsInALongerChainThanTheOneBelow) {
    int games = 0;
    for (const app::GameInfo& game : app::games()) {
        // The games whose levels climb the classes' ladder, each named for its class.
        if (app::levelClass(game.sheetChoices, 1).empty()) continue;
        ++games;
        SCOPED_TRACE(game.cliName);
        const std::vector<pupil::Measure> ladder = ladderOf(game);
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(ladder[i].puzzles, kPuzzles * kPupils);
            EXPECT_EQ(ladder[i].unsolved, 0) << "a puzzle a pupil cannot fill one forced step after another";
            if (i == 0) continue;
            EXPECT_TRUE(pupil::strictlyAbove(ladder[i], ladder[i - 1]))
                << "steps " << ladder[i].stepsMin << "-" << ladder[i].stepsMax << " after " << ladder[i - 1].stepsMin
                << "-" << ladder[i - 1].stepsMax << ", chain " << ladder[i].chainMin << "-" << ladder[i].chainMax
                << " after " << ladder[i - 1].chainMin << "-" << ladder[i - 1].chainMax;
            // Where the level draws the puzzle, its numbers go further too.
            if (game.sheetChoices.levelInPlaceOfNumber) {
                EXPECT_GT(ladder[i].largestMax, ladder[i - 1].largestMax);
            }
        }
    }
    EXPECT_GT(games, 0);
}

// The classes' grids multiply and divide by their tables: never by 1, never
// n by n, at most once by 2; the first level starts with a calculation done
// as it is written; the others each multiply or divide.
TEST(LevelLadder, CrossedGridsMultiplyAndDivideAsTheirClassDoes) {
    for (const app::GameInfo& game : app::games()) {
        if (!game.sheetChoices.levelInPlaceOfNumber) continue;
        SCOPED_TRACE(game.cliName);
        const std::vector<pupil::Measure> ladder = ladderOf(game);
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const pupil::Measure& m = ladder[i];
            EXPECT_EQ(m.byOne, 0);
            EXPECT_EQ(m.quotientOne, 0);
            EXPECT_LE(m.timesTwoMost, 1);
            EXPECT_TRUE(m.plusMinus);
            if (i == 0)
                EXPECT_EQ(m.directFirst, m.puzzles);
            else
                EXPECT_GT(m.times + m.divides, 0);
        }
    }
}

}  // namespace
