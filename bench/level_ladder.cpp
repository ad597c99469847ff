// The classes' ladder of levels as a pupil climbs it, run by hand: for each
// game with levels and each level, a sheet's puzzles filled as a pupil fills
// them (tests/support/pupil_steps.h, which tests/test_levels.cpp holds the
// ladder to), with the steps, the longest chain, the operations and the
// numbers met, as the table of docs/LEVELS.md.
//
//   level_ladder [--pupils N] [--seed N] [--first]
//
// By default 10 pupils' sheets of 60 a level, seed 2027; --first measures
// the first ladder's levels instead, which the codes printed before name.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "support/pupil_steps.h"

namespace {

std::string range(long low, long high) {
    return low == high ? std::to_string(low) : std::to_string(low) + " à " + std::to_string(high);
}

std::string operations(const pupil::Measure& m) {
    std::string ops = m.plusMinus ? "+ −" : "";
    if (m.times > 0) ops += " ×";
    if (m.divides > 0) ops += " ÷";
    return ops;
}

double percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

}  // namespace

int main(int argc, char** argv) {
    int pupils = 10;
    std::uint32_t seed = 2027;
    app::Ladder ladder = app::Ladder::Classes;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--first") == 0) ladder = app::Ladder::First;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pupils") == 0) pupils = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::printf(
        "| Game | Level | Puzzles | Steps | Longest chain | Operations | Largest number | "
        "Direct first step | ×, of which × 2 | ÷ | × 2 a grid, at most | ÷ 1 or n ÷ n |\n");
    std::printf("|---|---|---:|---|---|---|---|---:|---:|---:|---:|---:|\n");
    std::vector<std::string> verdicts;
    for (const app::GameInfo& game : app::games()) {
        const app::SheetChoices& offered = game.sheetChoices;
        const bool classes = ladder == app::Ladder::Classes;
        const int levels = classes ? offered.levels : offered.firstLevels;
        // The classes' ladder is that of the games whose levels name a class.
        if (levels == 0 || (classes && app::levelClass(offered, 1).empty())) continue;
        std::vector<pupil::Measure> measured;
        const auto start = std::chrono::steady_clock::now();
        for (int level = 1; level <= levels; ++level) {
            print::SheetRequest r = pupil::levelSheet(game, level, print::kMostPuzzles, seed, ladder);
            r.pupils = pupils;
            const pupil::Measure m = pupil::measure(r);
            measured.push_back(m);
            const std::string name =
                classes ? " : " + std::string(offered.levelNames[static_cast<std::size_t>(level - 1)]) : "";
            // What only a crossed grid has.
            const auto only = [&](std::string value) { return m.calculations ? value : std::string("—"); };
            std::printf("| %s | %d%s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
                        std::string(game.cliName).c_str(), level, name.c_str(), m.puzzles - m.unsolved,
                        range(m.stepsMin, m.stepsMax).c_str(), range(m.chainMin, m.chainMax).c_str(),
                        operations(m).c_str(), range(m.largestMin, m.largestMax).c_str(),
                        only(std::to_string(static_cast<int>(percent(m.directFirst, m.puzzles) + 0.5)) + " %").c_str(),
                        only(std::to_string(m.times) + ", " + std::to_string(m.timesTwo)).c_str(),
                        only(std::to_string(m.divides)).c_str(), only(std::to_string(m.timesTwoMost)).c_str(),
                        only(std::to_string(m.byOne + m.quotientOne)).c_str());
        }
        bool strict = true;
        for (std::size_t i = 1; i < measured.size(); ++i)
            strict = strict && pupil::strictlyAbove(measured[i], measured[i - 1]);
        bool solved = true;
        for (const pupil::Measure& m : measured) solved = solved && m.unsolved == 0;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        verdicts.push_back(std::string(game.cliName) + ": " +
                           (strict ? "each level strictly above" : "NOT strictly above") + " the one before, " +
                           (solved ? "every puzzle one forced step after another" : "SOME UNSOLVED") + " (" +
                           std::to_string(static_cast<int>(seconds * 1000)) + " ms)");
    }
    std::printf("\n");
    for (const std::string& v : verdicts) std::printf("%s\n", v.c_str());
}
