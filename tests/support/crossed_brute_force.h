// The fillings of a crossed grid counted by trying every value: written apart
// from the library's solver, with its own arithmetic, to check what the
// solver proves.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crossed/logic/catalogue.h"

namespace testing_support {

// Counts, up to two, the fillings of the grid's blank cells with the whole
// numbers 0 .. limit and the four operators under which all six calculations
// hold, division exact. A given that is no number or no operator holds in none.
inline int bruteForceFillings(const crossed::Grid& grid, long limit) {
    using crossed::buttonAt;
    struct Line {
        std::array<std::size_t, 4> cells;  // a, op, b, c
    };
    std::vector<Line> lines;
    for (int k : {1, 3, 5}) {
        lines.push_back({{std::size_t(buttonAt(k, 1) - 1), std::size_t(buttonAt(k, 2) - 1),
                          std::size_t(buttonAt(k, 3) - 1), std::size_t(buttonAt(k, 5) - 1)}});
        lines.push_back({{std::size_t(buttonAt(1, k) - 1), std::size_t(buttonAt(2, k) - 1),
                          std::size_t(buttonAt(3, k) - 1), std::size_t(buttonAt(5, k) - 1)}});
    }

    std::array<long, crossed::kCells> value{};
    std::array<bool, crossed::kCells> known{};
    std::array<bool, crossed::kCells> isOperator{};
    std::vector<std::size_t> blanks;
    for (const Line& line : lines)
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t cell = line.cells[i];
            isOperator[cell] = i == 1;
            const crossed::Cell& c = grid.cells[cell];
            if (c.blank) {
                if (!known[cell] && std::find(blanks.begin(), blanks.end(), cell) == blanks.end())
                    blanks.push_back(cell);
                continue;
            }
            known[cell] = true;
            if (i == 1) {
                if (c.text.size() != 1 || std::string_view("+-*/").find(c.text[0]) == std::string_view::npos) return 0;
                value[cell] = c.text[0];
            } else {
                if (c.text.empty() || c.text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
                value[cell] = std::stol(std::string(c.text));
            }
        }

    auto lineHolds = [&](const Line& line) {
        const long a = value[line.cells[0]], b = value[line.cells[2]], c = value[line.cells[3]];
        switch (value[line.cells[1]]) {
        case '+': return a + b == c;
        case '-': return a - b == c;
        case '*': return a * b == c;
        case '/': return b != 0 && a == b * c;
        default: return false;
        }
    };
    auto unknownIn = [&](const Line& line) {
        int n = 0;
        for (std::size_t cell : line.cells) n += known[cell] ? 0 : 1;
        return n;
    };
    for (const Line& line : lines)
        if (unknownIn(line) == 0 && !lineHolds(line)) return 0;

    int found = 0;
    // Depth first, next trying a cell that completes a line when there is one.
    auto tryFrom = [&](auto& self) -> void {
        if (found >= 2) return;
        std::optional<std::size_t> next;
        for (const Line& line : lines)
            if (unknownIn(line) == 1)
                for (std::size_t cell : line.cells)
                    if (!known[cell]) next = cell;
        if (!next)
            for (std::size_t cell : blanks)
                if (!known[cell]) {
                    next = cell;
                    break;
                }
        if (!next) {
            ++found;
            return;
        }
        const std::size_t cell = *next;
        known[cell] = true;
        const std::vector<long> operators{'+', '-', '*', '/'};
        const long last = isOperator[cell] ? 3 : limit;
        for (long k = 0; k <= last && found < 2; ++k) {
            value[cell] = isOperator[cell] ? operators[std::size_t(k)] : k;
            bool fits = true;
            for (const Line& line : lines)
                if (unknownIn(line) == 0 && !lineHolds(line)) fits = false;
            if (fits) self(self);
        }
        known[cell] = false;
    };
    tryFrom(tryFrom);
    return found;
}

}  // namespace testing_support
