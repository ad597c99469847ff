// The values a sheet is asked for, as a teacher types them in the dialog or
// on the command line, checked with the messages of the chooser's prompts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"

namespace print {

template <typename T>
struct Checked {
    std::optional<T> value;
    std::string error;  // French, "\r" for a line break, when there is no value
};

// The word that asks for every number of a game whose number fixes its puzzle.
inline constexpr std::string_view kEveryNumber = "toutes";

// One number the game accepts, as its chooser prompt asks for it; for a game
// whose number alone fixes its puzzle, also several, separated by commas or
// blanks, or "toutes" (every number). Ascending, each once. A text that is no
// integer gets the conversion fault's message; a number the game does not
// accept gets its prompt.
Checked<std::vector<std::int32_t>> checkNumbers(app::Game game, std::string_view text);

// How many puzzles, 1 to mostPuzzles(game, numbers).
Checked<int> checkCount(app::Game game, std::size_t numbers, std::string_view text);
// The message for a count outside 1 .. most.
std::string countPrompt(int most);

// Multiplication tables for a game that takes them (GameInfo::sheetChoices):
// "2-9", "6,7,8" or both ("2-5,9"), each in the game's range; ascending, each
// once.
Checked<std::vector<std::int32_t>> checkTables(app::Game game, std::string_view text);
// A level the game has, 1 .. levels; the game's own level is given as 0
// (SheetSection::choices).
Checked<int> checkLevel(app::Game game, std::string_view text);
// How many pupils, each with a version of the sheet: 1 .. kMostPupils.
Checked<int> checkPupils(std::string_view text);
// Which pupil's version, 1 .. pupils.
Checked<int> checkVersion(int pupils, std::string_view text);

}  // namespace print
