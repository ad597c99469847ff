/*
 * Checks the way from a SheetRequest to a printable sheet: makeSheet draws the puzzles from the
 * request's numbers, count and seed, and sheetCode writes the request as a short text that
 * requestOf reads back. The tests need both steps to be repeatable, so they compare puzzles made
 * twice from one seed and requests sent through their code. Later tests extend this to classes,
 * where each pupil has a version made of sections, and to crossed grids drawn at a level. The last
 * one follows the print dialog's choices through a series of jobs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "app/logic/games.h"
#include "crossed/logic/generator.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_code.h"
#include "print/logic/sheet_plan.h"

namespace {

using app::Game;
using print::SheetRequest;

// Captions keep the order of the cells and include the given ones, so app::solves receives a
// complete answer with one entry per cell.
std::vector<std::string> solutionsOf(const app::Puzzle& p) {
    std::vector<std::string> captions;
    for (const app::PuzzleCell& c : p.cells) captions.push_back(c.solution);
    return captions;
}

// Both ends are included, and a from above to gives an empty list.
std::vector<std::int32_t> range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> v;
    for (std::int32_t n = from; n <= to; ++n) v.push_back(n);
    return v;
}

// A request every game accepts: its largest number, or all of them.
SheetRequest requestFor(const app::GameInfo& info, int count, std::uint32_t seed) {
    SheetRequest r;
    r.game = info.game;
    // Where the number fixes the puzzle, a sheet cannot hold more puzzles than numbers listed, so
    // the whole range is needed for counts such as 12. Elsewhere one number can yield many
    // puzzles.
    r.numbers = print::numberFixesPuzzle(info.game) ? range(info.start.lowest, info.start.highest)
                                                    : std::vector<std::int32_t>{info.start.highest};
    r.count = count;
    r.seed = seed;
    return r;
}

TEST(Sheet, OnlyTheCrossedGridsAreFixedByTheirNumber) {
    for (const app::GameInfo& info : app::games())
        EXPECT_EQ(print::numberFixesPuzzle(info.game), info.game == Game::Crossed) << info.cliName;
}

TEST(Sheet, HoldsTheNumberedPuzzlesOfItsRequestEachSolvedByItsKey) {
    for (const app::GameInfo& info : app::games()) {
        const SheetRequest r = requestFor(info, 12, 4242);
        const print::Sheet sheet = print::makeSheet(r);
        ASSERT_EQ(sheet.puzzles.size(), 12u) << info.cliName;
        EXPECT_EQ(sheet.code, print::sheetCode(r));
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
            const print::SheetPuzzle& p = sheet.puzzles[i];
            EXPECT_EQ(p.index, static_cast<int>(i) + 1);
            EXPECT_EQ(p.puzzle.game, info.game);
            // The number is kept as text. Several may be listed, so the test asks only that the
            // one used is among them.
            const std::int32_t made = std::stoi(p.puzzle.number);
            EXPECT_NE(std::find(r.numbers.begin(), r.numbers.end(), made), r.numbers.end()) << info.cliName;
            EXPECT_TRUE(app::solves(p.puzzle, solutionsOf(p.puzzle))) << info.cliName << " " << p.index;
            EXPECT_TRUE(std::any_of(p.puzzle.cells.begin(), p.puzzle.cells.end(),
                                    [](const app::PuzzleCell& c) { return !c.given; }))
                << "nothing to fill in " << info.cliName << " " << p.index;
        }
    }
}

TEST(Sheet, TheSameRequestMakesTheSamePuzzlesAndAnotherSeedOthers) {
    for (const app::GameInfo& info : app::games()) {
        const print::Sheet a = print::makeSheet(requestFor(info, 10, 77));
        const print::Sheet b = print::makeSheet(requestFor(info, 10, 77));
        // Sheets a and b share a seed and must agree puzzle by puzzle; c differs from them in the
        // seed alone.
        const print::Sheet c = print::makeSheet(requestFor(info, 10, 78));
        int same = 0;
        for (std::size_t i = 0; i < a.puzzles.size(); ++i) {
            EXPECT_TRUE(print::samePuzzle(a.puzzles[i].puzzle, b.puzzles[i].puzzle)) << info.cliName << " " << i;
            // A match adds 1. Single coincidences at the same position are tolerated, and the test
            // fails only if all ten puzzles agree.
            same += print::samePuzzle(a.puzzles[i].puzzle, c.puzzles[i].puzzle);
        }
        EXPECT_LT(same, 10) << info.cliName << ": another seed gave the same sheet";
    }
}

TEST(Sheet, PuzzlesOfOneNumberDiffer) {
    for (Game game : {Game::Magic3, Game::Magic6, Game::Grid}) {
        SheetRequest r{game, {app::gameInfo(game).start.lowest}, print::kMostPuzzles, 5};
        // The Grid game's number bounds its borders, and a bound of 1 leaves just one possible
        // grid. With 2, each of the 18 borders has two values, which is ample for a full sheet
        // without repeats.
        if (game == Game::Grid) r.numbers = {2};  // 2^18 borders
        // The inner loop stops below i, so each pair is compared once and no puzzle with itself.
        const print::Sheet sheet = print::makeSheet(r);
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(print::samePuzzle(sheet.puzzles[i].puzzle, sheet.puzzles[j].puzzle))
                    << app::gameInfo(game).cliName << ": " << j + 1 << " and " << i + 1;
    }
}

// Every game whose number leaves its puzzle to chance: a full sheet for its
// highest number holds no puzzle twice.
TEST(Sheet, PuzzlesOfTheHighestNumberDifferInEveryGameLeftToChance) {
    for (const app::GameInfo& info : app::games()) {
        // A single listed number could not fill a sheet of these: makeSheet throws when the count
        // exceeds the numbers listed.
        if (print::numberFixesPuzzle(info.game)) continue;
        const print::Sheet sheet = print::makeSheet({info.game, {info.start.highest}, print::kMostPuzzles, 5});
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(print::samePuzzle(sheet.puzzles[i].puzzle, sheet.puzzles[j].puzzle))
                    << info.cliName << ": " << j + 1 << " and " << i + 1;
    }
}

TEST(Sheet, ANumberWithOnePuzzleStillFillsTheSheet) {
    // A bound of 1: every border is 1, every grid the same.
    const print::Sheet sheet = print::makeSheet({Game::Grid, {1}, 3, 9});
    // Avoiding repeats must give way when no other puzzle exists: the sheet keeps its count of
    // three and repeats the grid, instead of coming up short or searching without end.
    ASSERT_EQ(sheet.puzzles.size(), 3u);
    EXPECT_TRUE(print::samePuzzle(sheet.puzzles[0].puzzle, sheet.puzzles[2].puzzle));
}

TEST(Sheet, FewerCrossedGridsThanListedAreDrawnFromTheListInItsOrder) {
    const std::vector<std::int32_t> listed{2, 5, 9, 14, 16};
    std::set<std::vector<std::string>> picks;
    // Three out of five numbers can be chosen in 10 ways. Over 40 seeds more than 5 of those must
    // turn up, which a draw that ignored the seed, or barely used it, would not reach.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const print::Sheet sheet = print::makeSheet({Game::Crossed, listed, 3, seed});
        std::vector<std::string> numbers;
        for (const auto& p : sheet.puzzles) numbers.push_back(p.puzzle.number);
        ASSERT_EQ(numbers.size(), 3u);
        // Compared as integers because text would sort "14" before "2". Sorted order together with
        // three distinct values means the numbers strictly increase.
        std::vector<int> asInts;
        for (const auto& n : numbers) asInts.push_back(std::stoi(n));
        EXPECT_TRUE(std::is_sorted(asInts.begin(), asInts.end()));
        EXPECT_EQ(std::set<int>(asInts.begin(), asInts.end()).size(), 3u);
        for (int n : asInts) EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << n;
        picks.insert(numbers);
    }
    EXPECT_GT(picks.size(), 5u) << "the seed hardly changes which grids are drawn";

    // With a count equal to the list's length nothing is left to chance, so every number appears
    // in its listed position.
    const print::Sheet all = print::makeSheet({Game::Crossed, listed, 5, 0});
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(all.puzzles[i].puzzle.number, std::to_string(listed[i]));
}

// The one title the desktop's PDF and the page's are named by.
TEST(Sheet, IsTitledByItsFirstGameAndItsCode) {
    const print::Sheet square = print::makeSheet({Game::Magic3, {100}, 2, 5});
    EXPECT_EQ(print::sheetTitle(square), "Carré magique 9 cases — " + square.code);
    for (const app::GameInfo& info : app::games()) {
        const print::Sheet sheet = print::makeSheet(requestFor(info, 1, 3));
        EXPECT_EQ(print::sheetTitle(sheet), std::string(info.caption()) + " — " + sheet.code) << info.cliName;
    }
}

TEST(Sheet, RefusesARequestItCannotMake) {
    // In turn: more crossed grids than numbers listed, a count above the limit, no number at all,
    // and a count of zero. Each must throw before a sheet is returned.
    EXPECT_THROW(print::makeSheet({Game::Crossed, {1, 2}, 3, 0}), std::invalid_argument);
    EXPECT_THROW(print::makeSheet({Game::Magic3, {100}, 61, 0}), std::invalid_argument);
    EXPECT_THROW(print::makeSheet({Game::Magic3, {}, 1, 0}), std::invalid_argument);
    EXPECT_THROW(print::makeSheet({Game::Magic3, {100}, 0, 0}), std::invalid_argument);
}

TEST(SheetCode, HoldsTheWholeRequest) {
    for (const app::GameInfo& info : app::games()) {
        const auto& s = info.start;
        // Both ends of what a code must carry: the smallest count with seed 0, and the largest
        // count with the last seed, kSeeds - 1.
        std::vector<SheetRequest> requests{
            {info.game, {s.lowest}, 1, 0},
            {info.game, {s.highest}, print::mostPuzzles(info.game, 1), print::kSeeds - 1},
        };
        if (print::numberFixesPuzzle(info.game)) {
            requests.push_back({info.game, {1, 5, 14}, 2, 123456});
            requests.push_back({info.game, range(s.lowest, s.highest), 16, 99});
        }
        for (const SheetRequest& r : requests) {
            // The limits count the hyphens too: 12 characters in three groups take 14 places, and
            // 14 characters in four groups take 17.
            const std::string code = print::sheetCode(r);
            // Twelve characters for one number, in groups of four: a few more
            // for a set of numbers.
            EXPECT_LE(code.size(), r.numbers.size() == 1 ? 14u : 17u) << code;
            EXPECT_EQ(print::requestOf(code), r) << info.cliName << " " << code;
        }
    }
}

TEST(SheetCode, AnyCodeReadIsOneThatMakesItsSheet) {
    // Codes of random numbers and digits (with their right check character):
    // each is refused or names a sheet that can be made, whose code gives it
    // back; a code of the version written now is the one its request writes.
    rt::ClockRandom rng;
    rng.seedWith(31);
    int printedBefore = 0, firstVersion = 0, versioned = 0;
    for (int i = 0; i < 4000; ++i) {
        // The shift runs from 19 to 48 bits, so the values keep between 45 and 16 bits and short
        // codes are tried as well as long ones.
        const std::uint64_t v = (std::uint64_t{rng.next32()} << 32 | rng.next32()) >> (rng.draw(30) + 19);
        const std::string code = print::codeText(v);
        const auto r = print::requestOf(code);
        if (!r) continue;
        ++printedBefore;
        // Only the requests are compared, not the texts, since a code of an earlier form is
        // written back in the versioned one.
        EXPECT_EQ(print::requestOf(print::sheetCode(*r)), r) << code;
        EXPECT_NO_THROW(print::makeSheet(*r)) << code;
    }
    for (int i = 0; i < 40000; ++i) {
        print::CodeDigits digits(print::kVersionedDigits + rng.draw(4));
        for (auto& d : digits) d = static_cast<std::uint8_t>(rng.draw(32));
        // Mostly of a version this program reads: the first (01 and three
        // bits of the seed), or the second, with its length (10 and the
        // length modulo 8), and zero bits after a short first set.
        const bool first = rng.draw(2) == 0;
        if (!first) digits.push_back(static_cast<std::uint8_t>(rng.draw(32)));
        // The length is taken after the extra digit was added, so it counts that digit. A list of
        // 12 digits would start with 0b10000 | 4, which is 20; a first-version code starts with a
        // value from 8 to 15.
        digits[0] = static_cast<std::uint8_t>(first ? 0b01000 | rng.draw(8) : 0b10000 | digits.size() % 8);
        // Zeros begin at digit 8, 9 or 10. Wholly random tails would seldom be accepted, and the
        // checks below run only for codes that are.
        for (std::size_t d = 8 + rng.draw(3); d < digits.size(); ++d) digits[d] = 0;
        const std::string code = print::codeText(digits);
        const auto r = print::requestOf(code);
        if (!r) continue;
        ++(first ? firstVersion : versioned);
        EXPECT_EQ(print::requestOf(print::sheetCode(*r)), r) << code;
        // First-version codes are left out here because their requests need not be written back as
        // the same text.
        if (!first) {
            EXPECT_EQ(print::sheetCode(*r), code);
        }
        EXPECT_NO_THROW(print::makeSheet(*r)) << code;
    }
    // Refused codes skip every check in the loops, so these counts make sure that enough of each
    // kind were accepted for the test to mean something.
    EXPECT_GT(printedBefore, 100);
    EXPECT_GT(firstVersion, 100);
    EXPECT_GT(versioned, 100);
    EXPECT_FALSE(print::requestOf("K7QF-2MXB-PQRS-T"));
}

TEST(Sheet, APageOfA4HoldsAsManyAsStayLegible) {
    const std::vector<std::pair<Game, int>> expected{{Game::Magic3, 6}, {Game::Magic4, 6},  {Game::Magic5, 4},
                                                     {Game::Magic6, 2}, {Game::Crossed, 4}, {Game::Grid, 1}};
    // The paper's full size goes in here, while planPage takes the body. The counts agree with the
    // A4 cases of the page layout tests.
    for (auto [game, perPage] : expected)
        EXPECT_EQ(print::puzzlesPerPage(game, 210, 297), perPage) << app::gameInfo(game).cliName;
}

}  // namespace

namespace {

// A class: each pupil's version with puzzles of its own, in every game with
// enough of them; grids fixed by their numbers go to each version first from
// those no version before had.
TEST(SheetForAClass, NoTwoPupilsShareAPuzzleWhileThereAreEnough) {
    // Each of the 40 versions has two sections: six magic squares for the number 30, then one Grid
    // puzzle that lists its tables in place of a number. That makes 7 puzzles a pupil and 280 in
    // all.
    print::SheetRequest squares{app::Game::Magic3, {30}, 6, 99};
    squares.pupils = 40;
    squares.further = {{app::Game::Grid, {}, 1, {0, {2, 3, 4, 5, 6, 7, 8, 9}}}};
    const print::Sheet sheet = print::makeSheet(squares);
    ASSERT_EQ(sheet.puzzles.size(), 40u * 7);
    // About 39,000 pairs are compared, so ASSERT ends the test at the first repeat instead of
    // reporting each one.
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
        for (std::size_t j = i + 1; j < sheet.puzzles.size(); ++j)
            ASSERT_FALSE(print::samePuzzle(sheet.puzzles[i].puzzle, sheet.puzzles[j].puzzle)) << i << ", " << j;
    // Version by version, section by section, numbered within each.
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
        const print::SheetPuzzle& p = sheet.puzzles[i];
        // For i = 20, 20 / 7 is 2, so version 3, and 20 % 7 is 6, so section 1 with index 1.
        // Versions and indices count from one, sections from zero.
        EXPECT_EQ(p.version, static_cast<int>(i / 7) + 1);
        EXPECT_EQ(p.section, i % 7 < 6 ? 0 : 1);
        EXPECT_EQ(p.index, i % 7 < 6 ? static_cast<int>(i % 7) + 1 : 1);
    }

    // Sixteen grids for four pupils of four: each grid once; a fifth pupil
    // gets grids again.
    print::SheetRequest grids{app::Game::Crossed, {}, 4, 7};
    for (int n = 1; n <= 16; ++n) grids.numbers.push_back(n);
    grids.pupils = 5;
    std::vector<std::string> seen;
    // The fifth pupil's grids are left out because they must repeat: the first four use up all
    // sixteen. Sorting brings equal numbers together, where adjacent_find sees them.
    for (const print::SheetPuzzle& p : print::makeSheet(grids).puzzles)
        if (p.version <= 4) seen.push_back(p.puzzle.number);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a grid twice among four pupils";
    EXPECT_EQ(seen.size(), 16u);
}

}  // namespace

namespace {

// The number list stays empty because the level takes its place; makeable refuses a request that
// has both.
print::SheetRequest generatedGrids(int level, int count, std::uint32_t seed, int pupils = 1,
                                   app::Ladder ladder = app::Ladder::Classes) {
    print::SheetRequest r{app::Game::Crossed, {}, count, seed};
    r.choices.level = level;
    r.choices.ladder = ladder;
    // The first ladder's levels are those of the sheets earlier codes print.
    r.earlier = ladder == app::Ladder::First;
    r.pupils = pupils;
    return r;
}

// Crossed grids drawn at a level: each named by its number and level, which
// give the very grid back; none twice over a class; the key solves each.
// The first ladder's name their level on every page, as they did; the
// classes' on the key alone, with the class.
TEST(GeneratedGridSheet, NamesEachGridByTheNumberAndLevelThatGiveItBack) {
    // Three forms of label: number and level, the same with the class in brackets for the key, and
    // the number alone for the pupils' pages. regex_match needs the whole label to fit, so a level
    // left on a pupil's page fails.
    const std::regex named(R"(Grille au hasard n° (\d+), niveau (\d))");
    const std::regex onKey(R"(Grille au hasard n° (\d+), niveau (\d) \((C[EM][12])\))");
    const std::regex forPupils(R"(Grille au hasard n° (\d+))");
    for (const app::Ladder ladder : {app::Ladder::First, app::Ladder::Classes})
        for (int level = 1; level <= crossed::levelCount(ladder); ++level) {
            SCOPED_TRACE(level);
            const bool classes = ladder == app::Ladder::Classes;
            // Thirty grids for each of 8 pupils make 240, all of which must differ.
            const print::SheetRequest r = generatedGrids(level, 30, 4242, 8, ladder);
            ASSERT_TRUE(print::makeable(r));
            EXPECT_EQ(print::requestOf(print::sheetCode(r)), r);
            const print::Sheet sheet = print::makeSheet(r);
            ASSERT_EQ(sheet.puzzles.size(), 8u * 30);
            std::set<std::string> numbers;
            for (const print::SheetPuzzle& s : sheet.puzzles) {
                const print::SheetSection section = print::sectionsOf(r)[0];
                const std::string label = print::puzzleLabel(section, s.puzzle, true);
                std::smatch m;
                ASSERT_TRUE(std::regex_match(label, m, classes ? onKey : named)) << label;
                EXPECT_EQ(m[2], std::to_string(level));
                if (classes) {
                    EXPECT_EQ(m[3].str(), app::levelClass(app::gameInfo(Game::Crossed).sheetChoices, level));
                    const std::string pupils = print::puzzleLabel(section, s.puzzle, false);
                    EXPECT_TRUE(std::regex_match(pupils, forPupils)) << pupils;
                } else {
                    EXPECT_EQ(print::puzzleLabel(section, s.puzzle, false), label);
                }
                numbers.insert(m[1]);
                // The board is rebuilt from what the label prints, plus the level and ladder being
                // tested. If the number printed were not the one the grid was drawn from,
                // samePuzzle would fail.
                app::Board board{std::string(m[1]), {}, 0, level, std::stoull(m[1])};
                board.ladder = ladder;
                EXPECT_TRUE(print::samePuzzle(s.puzzle, app::puzzleOf(Game::Crossed, board))) << label;
                EXPECT_TRUE(app::solves(s.puzzle, solutionsOf(s.puzzle))) << label;
            }
            EXPECT_EQ(numbers.size(), sheet.puzzles.size()) << "a grid twice in the class";
            // Distinct numbers alone do not prove distinct grids, as two numbers might draw the
            // same one, so the puzzles themselves are compared too.
            for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
                for (std::size_t j = i + 1; j < sheet.puzzles.size(); ++j)
                    ASSERT_FALSE(print::samePuzzle(sheet.puzzles[i].puzzle, sheet.puzzles[j].puzzle)) << i << ", " << j;
            EXPECT_NE(print::makeSheet(generatedGrids(level, 30, 4243, 8, ladder)).puzzles[0].puzzle.number,
                      sheet.puzzles[0].puzzle.number)
                << "another seed, other grids";
        }
}

TEST(GeneratedGridSheet, TakesAnyCountButNoNumberBesideItsLevel) {
    EXPECT_TRUE(print::makeable(generatedGrids(2, 1, 0)));
    EXPECT_TRUE(print::makeable(generatedGrids(2, 60, 0)));
    EXPECT_EQ(print::makeSheet(generatedGrids(1, 60, 9)).puzzles.size(), 60u);
    EXPECT_FALSE(print::makeable(generatedGrids(2, 0, 0)));
    EXPECT_FALSE(print::makeable(generatedGrids(2, 61, 0)));
    // The number of levels depends on the ladder: level 5 is refused on the classes' ladder, level
    // 4 already on the first.
    EXPECT_FALSE(print::makeable(generatedGrids(5, 5, 0)));
    EXPECT_FALSE(print::makeable(generatedGrids(4, 5, 0, 1, app::Ladder::First)));
    print::SheetRequest listed = generatedGrids(2, 1, 0);
    listed.numbers = {5};
    EXPECT_FALSE(print::makeable(listed)) << "a catalogue grid's number at a level";
    // Tables are a choice for another game, so a crossed request that carries them is refused even
    // with a valid level.
    print::SheetRequest tables = generatedGrids(2, 1, 0);
    tables.choices.tables = {2, 3};
    EXPECT_FALSE(print::makeable(tables));
    // The catalogue's grids stay as they were, named as they were.
    const print::Sheet catalogue = print::makeSheet({Game::Crossed, {5}, 1, 0});
    EXPECT_EQ(print::puzzleLabel(print::sectionsOf(catalogue.request)[0], catalogue.puzzles[0].puzzle), "Grille n° 5");
}

}  // namespace

// The print dialog's pages and copies hold for the pages they were chosen for:
// the same sheet (under any of its codes) with the same parts printed, and
// only until the jobs are forgotten.
TEST(PageChoices, HoldForTheSamePagesOfTheSameSheetOnly) {
    const print::Sheet earlier = print::makeSheet(*print::requestOf("9Q4P-4XHT-J"));
    ASSERT_NE(earlier.code, "9Q4P-4XHT-J") << "an earlier code prints under its versioned one";
    print::SheetRequest larger = earlier.request;
    larger.large = true;
    // Made anew from the versioned code, this is a separate object with the same request. The jobs
    // can then show that sheets are matched by content and not by identity.
    const print::Sheet asCoded = print::makeSheet(*print::requestOf(earlier.code));
    using P = print::Printed;
    // The jobs run in this order on one PageChoices, and each expected value depends on the job
    // before it: a change of sheet, printed part or version is afresh, a repeat is not. The sheet
    // made inside the list is bound to a reference member and lives as long as the array.
    const struct {
        const print::Sheet& sheet;
        P printed;
        int onlyVersion;
        bool afresh;
    } jobs[] = {
        {earlier, P::PuzzlesAndKey, 0, true},  // the first job
        {earlier, P::PuzzlesAndKey, 0, false},
        {asCoded, P::PuzzlesAndKey, 0, false},  // its versioned code typed
        {asCoded, P::Puzzles, 0, true},
        {asCoded, P::Key, 0, true},
        {asCoded, P::Key, 0, false},
        {asCoded, P::Key, 1, true},
        {print::makeSheet(larger), P::Key, 1, true},
    };
    print::PageChoices choices;
    for (std::size_t i = 0; i < std::size(jobs); ++i)
        EXPECT_EQ(choices.afresh(print::printedPages(jobs[i].sheet, jobs[i].printed, jobs[i].onlyVersion)),
                  jobs[i].afresh)
            << i;
    // These are the pages of the last job, which would not count as afresh if the choices were
    // still held.
    choices.forget();
    EXPECT_TRUE(choices.afresh(print::printedPages(print::makeSheet(larger), P::Key, 1))) << "forgotten";
}
