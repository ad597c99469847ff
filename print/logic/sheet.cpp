#include "print/logic/sheet.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "print/logic/page_layout.h"
#include "rt/random_source.h"
#include "rt/runtime.h"

namespace print {

namespace {

// A sheet's sequence of draws, from its seed alone: every puzzle of the
// sheet draws on from the one before (no game seeds its source).
rt::ClockRandom seeded(std::uint64_t seed) {
    rt::ClockRandom rng;
    rng.seedWith(seed);
    return rng;
}

// Fresh draws tried for a puzzle that is already on the sheet.
constexpr int kRedraws = 20;

std::size_t indexOf(app::Game game) {
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == game) return i;
    throw std::invalid_argument("no such game");
}

app::Puzzle puzzleFor(app::Game game, std::int32_t number, rt::RandomSource& rng) {
    return app::newPuzzle(game, rt::intToStr(number), rng);
}

}  // namespace

bool numberFixesPuzzle(app::Game game) {
    // Found once per game by asking for the same number under two seeds.
    static const std::vector<bool> fixed = [] {
        std::vector<bool> v;
        for (const app::GameInfo& info : app::games()) {
            rt::ClockRandom a = seeded(1), b = seeded(2);
            v.push_back(
                samePuzzle(puzzleFor(info.game, info.start.highest, a), puzzleFor(info.game, info.start.highest, b)));
        }
        return v;
    }();
    return fixed[indexOf(game)];
}

int puzzlesPerPage(app::Game game, double paperWidth, double paperHeight) {
    rt::ClockRandom rng = seeded(0);
    const app::Puzzle p = puzzleFor(game, app::gameInfo(game).start.lowest, rng);
    const Frame frame = frameOf(paperWidth - 2 * kMargin, paperHeight - 2 * kMargin);
    return planPage(frame.body, p.rows, p.cols).perPage();
}

int mostPuzzles(app::Game game, std::size_t numbers) {
    if (!numberFixesPuzzle(game)) return kMostPuzzles;
    return static_cast<int>(std::min<std::size_t>(numbers, kMostPuzzles));
}

bool makeable(const SheetRequest& r) {
    const app::GameStart& start = app::gameInfo(r.game).start;
    if (r.numbers.empty() || r.numbers.front() < start.lowest || r.numbers.back() > start.highest) return false;
    if (std::adjacent_find(r.numbers.begin(), r.numbers.end(), std::greater_equal<>()) != r.numbers.end()) return false;
    if (r.numbers.size() > 1 && !numberFixesPuzzle(r.game)) return false;
    return r.count >= 1 && r.count <= mostPuzzles(r.game, r.numbers.size()) && r.seed < kSeeds;
}

bool samePuzzle(const app::Puzzle& a, const app::Puzzle& b) {
    if (a.game != b.game || a.rows != b.rows || a.cols != b.cols || a.cells.size() != b.cells.size()) return false;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        const app::PuzzleCell& x = a.cells[i];
        const app::PuzzleCell& y = b.cells[i];
        if (x.row != y.row || x.col != y.col || x.kind != y.kind || x.given != y.given || x.solution != y.solution)
            return false;
    }
    return true;
}

Sheet makeSheet(const SheetRequest& request) {
    if (!makeable(request)) throw std::invalid_argument("not a sheet");
    Sheet sheet;
    sheet.request = request;
    sheet.code = sheetCode(request);
    rt::ClockRandom rng = seeded(request.seed);

    if (numberFixesPuzzle(request.game)) {
        // As many numbers as puzzles, drawn from those given, kept in their order.
        std::vector<std::size_t> order(request.numbers.size());
        std::iota(order.begin(), order.end(), 0);
        const auto count = static_cast<std::size_t>(request.count);
        if (count < order.size()) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t j = i + rng.draw(static_cast<std::uint16_t>(order.size() - i));
                std::swap(order[i], order[j]);
            }
            order.resize(count);
            std::sort(order.begin(), order.end());
        }
        for (std::size_t i : order) {
            const std::int32_t n = request.numbers[i];
            sheet.puzzles.push_back({static_cast<int>(sheet.puzzles.size()) + 1, puzzleFor(request.game, n, rng)});
        }
        return sheet;
    }

    for (int i = 0; i < request.count; ++i) {
        const std::int32_t n = request.numbers[static_cast<std::size_t>(i) % request.numbers.size()];
        app::Puzzle p = puzzleFor(request.game, n, rng);
        for (int again = 0; again < kRedraws; ++again) {
            const bool seen = std::any_of(sheet.puzzles.begin(), sheet.puzzles.end(),
                                          [&](const SheetPuzzle& s) { return samePuzzle(s.puzzle, p); });
            if (!seen) break;
            p = puzzleFor(request.game, n, rng);
        }
        sheet.puzzles.push_back({i + 1, std::move(p)});
    }
    return sheet;
}

}  // namespace print
