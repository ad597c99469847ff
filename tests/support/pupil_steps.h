// A worksheet's puzzle filled as a pupil fills it, written apart from the
// generators and the game's solver: from what the page shows (the given
// cells and the text above the puzzle), round after round, every calculation
// that has one cell left to find is done, side by side; a cell is found only
// when one answer fits. What it took is counted: the steps (cells found, and
// a sum found first), the chain (rounds, each needing the one before), the
// numbers and the operations met. Every step forced, the filling found is
// the only one there is, which the counts also check against the puzzle's
// solutions.
//
// The tests hold the levels' ladder to these counts (tests/test_levels.cpp),
// and bench/level_ladder prints them for docs/LEVELS.md.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"
#include "print/logic/sheet.h"

namespace pupil {

struct Steps {
    int steps = 0;  // cells found, and the sum where it is found first
    int chain = 0;  // rounds
    bool solved = false;
    // The first round does a calculation as it is written: a op b = ?.
    bool directFirst = false;
    long largest = 0;  // the largest number of the puzzle, given or found
    // A crossed grid's calculations by what they do.
    int times = 0, divides = 0, timesTwo = 0, byOne = 0, quotientOne = 0;
    bool plusMinus = false;
};

// What the text above a magic square gives: the sum, or the total of all
// its cells ("Somme : ? (total des 16 cases : 400)").
struct SquareGiven {
    std::optional<long> sum, total;
};

inline std::optional<long> number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline SquareGiven squareGiven(const std::string& label) {
    SquareGiven given;
    std::smatch m;
    if (std::regex_search(label, m, std::regex(R"(total des \d+ cases : (\d+))"))) given.total = std::stol(m[1]);
    if (std::regex_search(label, m, std::regex(R"(^Somme : (\d+))"))) given.sum = std::stol(m[1]);
    return given;
}

namespace detail {

using Cells = std::vector<std::optional<std::string>>;  // by place, row by row; none: still to find

inline const app::PuzzleCell* at(const app::Puzzle& p, int row, int col) {
    for (const app::PuzzleCell& c : p.cells)
        if (c.row == row && c.col == col) return &c;
    return nullptr;
}

inline Cells shown(const app::Puzzle& p) {
    Cells cells(static_cast<std::size_t>(p.rows * p.cols));
    for (const app::PuzzleCell& c : p.cells)
        if (c.given) cells[static_cast<std::size_t>((c.row - 1) * p.cols + c.col - 1)] = c.solution;
    return cells;
}

// Every cell of the puzzle found, as its solution says.
inline bool matches(const app::Puzzle& p, const Cells& cells) {
    for (const app::PuzzleCell& c : p.cells)
        if (cells[static_cast<std::size_t>((c.row - 1) * p.cols + c.col - 1)] != c.solution) return false;
    return true;
}

// a op b, exact; none where it has no whole answer.
inline std::optional<long> apply(long a, char op, long b) {
    switch (op) {
    case '+': return a + b;
    case '-': return a - b >= 0 ? std::optional<long>(a - b) : std::nullopt;
    case '*': return a * b;
    case '/': return b != 0 && a % b == 0 ? std::optional<long>(a / b) : std::nullopt;
    default: return std::nullopt;
    }
}

// The one answer of a calculation a op b = c with one cell to find (index
// 0 a, 1 op, 2 b, 3 c); none when there is none or more than one.
inline std::optional<std::string> answer(const std::array<std::optional<std::string>, 4>& calc, int open) {
    if (open == 1) {
        std::optional<std::string> found;
        int fits = 0;
        for (const char op : std::string_view("+-*/")) {
            const auto value = apply(*number(*calc[0]), op, *number(*calc[2]));
            if (value && *value == *number(*calc[3])) ++fits, found = std::string(1, op);
        }
        return fits == 1 ? found : std::nullopt;
    }
    const char op = (*calc[1])[0];
    std::optional<long> value;
    if (open == 3) {
        value = apply(*number(*calc[0]), op, *number(*calc[2]));
    } else {
        const long other = *number(*calc[open == 0 ? 2 : 0]), c = *number(*calc[3]);
        // Each is the one whole number that fits, where there is one.
        switch (op) {
        case '+': value = apply(c, '-', other); break;
        case '-': value = open == 0 ? apply(c, '+', other) : apply(other, '-', c); break;
        case '*': value = other == 0 ? std::nullopt : apply(c, '/', other); break;
        case '/':
            if (open == 0)
                value = other == 0 ? std::nullopt : apply(c, '*', other);
            else
                value = c == 0 ? std::nullopt : apply(other, '/', c);
            break;
        default: break;
        }
    }
    if (!value) return std::nullopt;
    return std::to_string(*value);
}

}  // namespace detail

// A crossed grid: rows 1, 3, 5 and columns 1, 3, 5 each read a op b = c.
inline Steps crossedSteps(const app::Puzzle& p) {
    using detail::Cells;
    Steps s;
    Cells cells = detail::shown(p);
    std::vector<std::array<int, 4>> calcs;  // places
    for (const int line : {1, 3, 5}) {
        calcs.push_back({(line - 1) * 5, (line - 1) * 5 + 1, (line - 1) * 5 + 2, (line - 1) * 5 + 4});
        calcs.push_back({line - 1, 5 + line - 1, 10 + line - 1, 20 + line - 1});
    }
    for (int round = 1;; ++round) {
        std::map<int, std::string> found;
        for (const auto& places : calcs) {
            std::array<std::optional<std::string>, 4> calc;
            int open = -1, opens = 0;
            for (int i = 0; i < 4; ++i) {
                calc[static_cast<std::size_t>(i)] =
                    cells[static_cast<std::size_t>(places[static_cast<std::size_t>(i)])];
                if (!calc[static_cast<std::size_t>(i)]) open = i, ++opens;
            }
            if (opens != 1) continue;
            if (const auto value = detail::answer(calc, open)) {
                found[places[static_cast<std::size_t>(open)]] = *value;
                if (round == 1 && open == 3) s.directFirst = true;
            }
        }
        if (found.empty()) break;
        for (const auto& [place, value] : found) cells[static_cast<std::size_t>(place)] = value;
        s.steps += static_cast<int>(found.size());
        s.chain = round;
    }
    s.solved = detail::matches(p, cells);
    if (!s.solved) return s;
    for (const auto& places : calcs) {
        const long a = *number(*cells[static_cast<std::size_t>(places[0])]);
        const char op = (*cells[static_cast<std::size_t>(places[1])])[0];
        const long b = *number(*cells[static_cast<std::size_t>(places[2])]);
        const long c = *number(*cells[static_cast<std::size_t>(places[3])]);
        s.largest = std::max({s.largest, a, b, c});
        s.plusMinus = s.plusMinus || op == '+' || op == '-';
        if (op == '*') ++s.times, s.timesTwo += a == 2 || b == 2 ? 1 : 0;
        if (op == '/') ++s.divides, s.byOne += b == 1 ? 1 : 0, s.quotientOne += c == 1 ? 1 : 0;
    }
    return s;
}

// A magic square of k rows and columns, whose lines all have the sum given,
// or the total of its cells given instead: the sum is then found first.
inline Steps squareSteps(const app::Puzzle& p, const SquareGiven& given) {
    Steps s;
    const int k = p.rows;
    detail::Cells cells = detail::shown(p);
    std::optional<long> sum = given.sum;
    int round = 0;
    if (!sum && given.total && *given.total % k == 0) {
        sum = *given.total / k;  // a division, the sum's step
        s.steps = s.chain = round = 1;
        s.divides = 1;
    }
    if (!sum) return s;
    for (++round;; ++round) {
        std::map<int, std::string> found;
        for (int line = 0; line < 2 * k; ++line) {
            long known = 0;
            int open = -1, opens = 0;
            for (int i = 0; i < k; ++i) {
                const int place = line < k ? line * k + i : i * k + (line - k);
                if (const auto& c = cells[static_cast<std::size_t>(place)])
                    known += *number(*c);
                else
                    open = place, ++opens;
            }
            if (opens == 1 && *sum - known >= 1) found[open] = std::to_string(*sum - known);
        }
        if (found.empty()) break;
        for (const auto& [place, value] : found) cells[static_cast<std::size_t>(place)] = value;
        s.steps += static_cast<int>(found.size());
        s.chain = round;
    }
    s.solved = detail::matches(p, cells);
    for (const auto& c : cells)
        if (c) s.largest = std::max(s.largest, *number(*c));
    s.plusMinus = true;
    return s;
}

// A puzzle as the page shows it to a pupil.
inline Steps stepsOf(const print::SheetSection& section, const app::Puzzle& p) {
    const bool crossed = std::any_of(p.cells.begin(), p.cells.end(),
                                     [](const app::PuzzleCell& c) { return c.kind == app::CellKind::Operation; });
    return crossed ? crossedSteps(p) : squareSteps(p, squareGiven(print::puzzleLabel(section, p, false)));
}

// One level of a game over a sheet's puzzles.
struct Measure {
    int puzzles = 0, unsolved = 0;
    int stepsMin = 1 << 20, stepsMax = 0, chainMin = 1 << 20, chainMax = 0;
    long largestMin = std::numeric_limits<long>::max(), largestMax = 0;
    int directFirst = 0;  // puzzles whose first round does a calculation as written
    int times = 0, divides = 0, timesTwo = 0, byOne = 0, quotientOne = 0;
    int timesTwoMost = 0;  // in one puzzle
    bool plusMinus = false;
    bool calculations = false;  // the puzzles are crossed grids
};

// The sheet of count puzzles of the classes' level (its game's own where it
// is the game's level), for the game's lowest number but ten times over
// where a number makes the puzzle.
inline print::SheetRequest levelSheet(const app::GameInfo& game, int level, int count, std::uint32_t seed,
                                      app::Ladder ladder = app::Ladder::Classes) {
    const app::SheetChoices& offered = game.sheetChoices;
    print::SheetRequest r{game.game, {}, count, seed};
    if (!offered.levelInPlaceOfNumber) r.numbers = {game.start.lowest * 10};
    r.choices.level = level == offered.gameLevel ? 0 : level;
    if (r.choices.level != 0) r.choices.ladder = ladder;
    return r;
}

inline Measure measure(const print::SheetRequest& r) {
    Measure m;
    const print::Sheet sheet = print::makeSheet(r);
    const print::SheetSection section = print::sectionsOf(r).front();
    for (const print::SheetPuzzle& sp : sheet.puzzles) {
        m.calculations = std::any_of(sp.puzzle.cells.begin(), sp.puzzle.cells.end(),
                                     [](const app::PuzzleCell& c) { return c.kind == app::CellKind::Operation; });
        const Steps s = stepsOf(section, sp.puzzle);
        ++m.puzzles;
        if (!s.solved) {
            ++m.unsolved;
            continue;
        }
        m.stepsMin = std::min(m.stepsMin, s.steps), m.stepsMax = std::max(m.stepsMax, s.steps);
        m.chainMin = std::min(m.chainMin, s.chain), m.chainMax = std::max(m.chainMax, s.chain);
        m.largestMin = std::min(m.largestMin, s.largest), m.largestMax = std::max(m.largestMax, s.largest);
        m.directFirst += s.directFirst ? 1 : 0;
        m.times += s.times, m.divides += s.divides, m.timesTwo += s.timesTwo;
        m.byOne += s.byOne, m.quotientOne += s.quotientOne;
        m.timesTwoMost = std::max(m.timesTwoMost, s.timesTwo);
        m.plusMinus = m.plusMinus || s.plusMinus;
    }
    return m;
}

// Each count of the level above strictly past the same count below: its
// fewest steps past the most below, its shortest chain past the longest.
inline bool strictlyAbove(const Measure& upper, const Measure& lower) {
    return upper.stepsMin > lower.stepsMax && upper.chainMin > lower.chainMax;
}

}  // namespace pupil
