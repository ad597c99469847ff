// A worksheet: which puzzles, for which game and numbers, in which order,
// all drawn from one seed; and its code, which holds all of that, so that
// the code alone makes the same sheet again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"

namespace print {

inline constexpr int kMostPuzzles = 60;
// Seeds are drawn from 0 .. kSeeds - 1.
inline constexpr std::uint32_t kSeeds = 1u << 20;

struct SheetRequest {
    app::Game game = app::Game::Magic3;
    // The numbers the puzzles are made for, ascending and distinct: one, or
    // several for a game whose number alone fixes its puzzle.
    std::vector<std::int32_t> numbers;
    int count = 1;
    std::uint32_t seed = 0;

    bool operator==(const SheetRequest&) const = default;
};

// Whether the game's puzzle is fixed by its number alone (the crossed grids),
// so that a sheet may list several numbers and holds each at most once.
bool numberFixesPuzzle(app::Game game);
// The most puzzles a sheet of these numbers can hold.
int mostPuzzles(app::Game game, std::size_t numbers);

// How many puzzles of the game a page holds, for paper of width x height
// millimetres (margins included).
int puzzlesPerPage(app::Game game, double paperWidth, double paperHeight);

// The code of a request (see sheet_code.h for its text form), and the
// request of a code; nullopt for a text that is no sheet's code.
std::string sheetCode(const SheetRequest& request);
std::optional<SheetRequest> requestOf(std::string_view code);

struct SheetPuzzle {
    int index;  // its number on the sheet, from 1
    app::Puzzle puzzle;
};

struct Sheet {
    SheetRequest request;
    std::string code;
    std::vector<SheetPuzzle> puzzles;
};

// The sheet of a valid request, drawn from its seed alone. Puzzles of one
// number differ from each other as long as a few fresh draws find a new one.
Sheet makeSheet(const SheetRequest& request);

// Whether two puzzles show the same grid with the same given cells.
bool samePuzzle(const app::Puzzle& a, const app::Puzzle& b);

}  // namespace print
