// A crossed grid of any texts through the solver, and generated grids of any
// level and number.
//
// Input: a first byte 'G' then the level (byte 1, '1' .. '3') and the number
// (the next four bytes): that generated grid. Otherwise, one cell per line
// ('\n' ends a line), in button order: byte 0 odd makes the cell blank, the
// rest is its text.
//
// What must hold:
//   - the solver and the difficulty never fault, whatever the texts;
//   - a filling the solver finds keeps every given cell, gives every blank
//     a whole number or an operator, and makes all six calculations hold;
//   - when the solver says there is none, the grid's own texts do not make
//     the six calculations hold;
//   - a generated grid has one filling, its own, which passes the check.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/solver.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "crossed solver: %s\n", what);
    std::abort();
}
void require(bool ok, const char* what) {
    if (!ok) fail(what);
}

bool holds(__int128 a, std::int64_t op, __int128 b, __int128 c) {
    switch (op) {
    case '+': return a + b == c;
    case '-': return a - b == c;
    case '*': return a * b == c;
    case '/': return b != 0 && a == b * c;
    default: return false;
    }
}

void checkFilling(const crossed::Grid& grid, const crossed::Filling& filling) {
    for (const crossed::Calculation& calc : crossed::calculations()) {
        const auto& b = calc.buttons;
        require(crossed::isOperator(std::string(1, static_cast<char>(filling.at(b[1])))), "no operator");
        for (const int button : {b[0], b[2], b[3]}) require(filling.at(button) >= 0, "a number below zero");
        require(holds(filling.at(b[0]), filling.at(b[1]), filling.at(b[2]), filling.at(b[3])), "a calculation fails");
        for (const int button : b) {
            const crossed::Cell& cell = grid.cells[static_cast<std::size_t>(button - 1)];
            if (cell.blank) continue;
            const std::int64_t v = filling.at(button);
            if (button == b[1])
                require(std::string(1, static_cast<char>(v)) == cell.text, "a given operator changed");
            else
                require(std::stoll(std::string(cell.text)) == v, "a given number changed");
        }
    }
}

void generated(int level, std::uint32_t number) {
    const crossed::Grid grid = crossed::generatedGrid(level, number);
    const crossed::Solution solution = crossed::solve(grid);
    require(solution.fillings == crossed::Fillings::One, "a generated grid without one filling");
    checkFilling(grid, solution.filling);
    std::array<std::string, crossed::kCells> answers;
    for (std::size_t i = 0; i < answers.size(); ++i) answers[i] = std::string(grid.cells[i].text);
    require(crossed::check(grid, answers), "a generated grid's answers fail the check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size >= 6 && input[0] == 'G') {
        const int level = 1 + static_cast<unsigned char>(input[1]) % crossed::kLevels;
        std::uint32_t number = 0;
        for (std::size_t i = 2; i < 6; ++i) number = number << 8 | static_cast<unsigned char>(input[i]);
        generated(level, number);
        return 0;
    }

    std::array<std::string, crossed::kCells> texts;
    crossed::Grid grid{{}, layouts::Colour::clBlack, layouts::Colour::clBlack, {}};
    std::size_t at = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        const std::string_view line = at < input.size() ? input.substr(at, end - at) : std::string_view();
        at = end + 1;
        texts[i] = line.empty() ? std::string() : std::string(line.substr(1));
        grid.cells[i] = {texts[i], !line.empty() && (static_cast<unsigned char>(line[0]) & 1u)};
    }

    const crossed::Solution solution = crossed::solve(grid);
    const crossed::Difficulty d = crossed::difficulty(grid);
    require(d.blanks >= 0 && d.blanks <= 15 && d.rounds <= 6, "a difficulty out of its range");
    if (solution.fillings == crossed::Fillings::One || solution.fillings == crossed::Fillings::Several)
        checkFilling(grid, solution.filling);
    if (solution.fillings == crossed::Fillings::None) {
        std::array<std::string_view, crossed::kCells> own;
        for (std::size_t i = 0; i < own.size(); ++i) own[i] = texts[i];
        require(!crossed::calculationsHold(own), "no filling, yet the grid's own texts hold");
    }
    return 0;
}
