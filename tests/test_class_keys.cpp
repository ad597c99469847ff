// A class's key: compact, every pupil's puzzles once on as few pages as fit
// at legible sizes; versions that cannot differ, said and given one key.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/logic/games.h"
#include "print/logic/sheet_plan.h"

namespace {

constexpr double kWidth = 190, kHeight = 277;  // A4's printable area

// Every game of the table, 25 pupils, a page's worth each.
TEST(ClassKeys, ACompactKeyShowsEveryPupilsPuzzleOnceOnFewerPages) {
    for (const app::GameInfo& g : app::games()) {
        SCOPED_TRACE(std::string(g.cliName));
        print::SheetRequest r{g.game, {g.start.highest}, 2, 5};
        // Grids fixed by their numbers: more of them than exercises, so that the versions differ.
        if (print::numberFixesPuzzle(g.game)) r.numbers = {g.start.lowest, g.start.lowest + 1, g.start.highest};
        r.pupils = 25;
        const print::Sheet sheet = print::makeSheet(r);
        const auto full = print::layOut(sheet, print::Printed::Key, 0, kWidth, kHeight).pages;
        const auto compact = print::layOut(sheet, print::Printed::CompactKey, 0, kWidth, kHeight).pages;
        std::multiset<std::size_t> shown;
        for (const print::SheetPage& p : compact) {
            EXPECT_TRUE(p.key && p.compact);
            EXPECT_EQ(p.version, 0) << "a page of every pupil";
            EXPECT_EQ(p.of, static_cast<int>(compact.size()));
            EXPECT_GE(p.plan.cell, print::kCompactKey.smallestCell);
            shown.insert(p.puzzles.begin(), p.puzzles.end());
        }
        EXPECT_EQ(shown.size(), sheet.puzzles.size());
        EXPECT_EQ(std::set<std::size_t>(shown.begin(), shown.end()).size(), sheet.puzzles.size());
        EXPECT_LT(compact.size() * 2, full.size()) << compact.size() << " pages against " << full.size();
        // The pupils' pages are as they were, and one pupil's key is its own.
        EXPECT_EQ(print::layOut(sheet, print::Printed::PuzzlesAndCompactKey, 0, kWidth, kHeight).pages.size(),
                  compact.size() + 25 * static_cast<std::size_t>(full.size() / 25));
        const auto alone = print::layOut(sheet, print::Printed::CompactKey, 3, kWidth, kHeight).pages;
        ASSERT_FALSE(alone.empty());
        EXPECT_FALSE(alone.front().compact);
        EXPECT_EQ(alone.front().version, 3);
    }
}

// Grids fixed by their numbers, every one listed on every sheet, give every
// pupil the same sheet: said, with one key; with more grids than exercises,
// or a level, the versions differ.
TEST(ClassKeys, VersionsAlikeAreToldAndKeyedOnce) {
    for (const app::GameInfo& g : app::games()) {
        if (!print::numberFixesPuzzle(g.game)) continue;
        SCOPED_TRACE(std::string(g.cliName));
        print::SheetRequest alike{g.game, {g.start.lowest, g.start.highest}, 2, 9};
        alike.pupils = 25;
        EXPECT_TRUE(print::versionsAlike(alike));
        EXPECT_TRUE(print::versionsAlikeNotice(alike).starts_with("Les 25 fiches sont les mêmes :"));
        const print::Sheet sheet = print::makeSheet(alike);
        const auto key = print::layOut(sheet, print::Printed::PuzzlesAndCompactKey, 0, kWidth, kHeight).pages;
        const auto keyPages = std::count_if(key.begin(), key.end(), [](const print::SheetPage& p) { return p.key; });
        EXPECT_EQ(keyPages, 1);
        EXPECT_EQ(key.back().version, 0);

        print::SheetRequest differ = alike;
        differ.count = 1;
        EXPECT_FALSE(print::versionsAlike(differ));
        EXPECT_EQ(print::versionsAlikeNotice(differ), "");
        differ = alike;
        differ.pupils = 1;
        EXPECT_FALSE(print::versionsAlike(differ));
    }
    // A section that differs makes the versions differ.
    print::SheetRequest mixed{app::games().front().game, {app::games().front().start.highest}, 1, 9};
    mixed.pupils = 3;
    EXPECT_FALSE(print::versionsAlike(mixed));
}

}  // namespace
