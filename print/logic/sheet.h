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

// What a sheet is made of, all of it held by its code. An option added later
// takes a default that makes the sheets of today, which its code leaves out
// (see sheet_fields.cpp).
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

// The code of a request (see sheet_fields.cpp for what it holds and
// sheet_code.h for its text form); std::invalid_argument for a request that
// no code holds (one makeSheet refuses).
std::string sheetCode(const SheetRequest& request);

struct CodeReading {
    std::optional<SheetRequest> request;
    // Without a request: whether the code is one of a newer version of the
    // program, with a game or an option that this one does not know, rather
    // than mistyped or no code at all.
    bool newer = false;
};
// The request of a code, in either format: the codes printed before the
// versioned one still give the sheets they gave.
CodeReading readCode(std::string_view code);
std::optional<SheetRequest> requestOf(std::string_view code);
// Whether makeSheet makes the request: numbers in the game's range,
// ascending and distinct, several only for a game whose number fixes its
// puzzle, a count the numbers allow, a seed below kSeeds.
bool makeable(const SheetRequest& request);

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
