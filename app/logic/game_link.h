// A game named by a link, so that the same puzzle comes back: the game, the
// number it starts with, the level of a generated puzzle and the seed its
// deal drew from. A link is read with the checks of the start prompt and
// their French messages; a part left out of it is drawn as the chooser would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"
#include "app/logic/session.h"

namespace app {

// The highest seed a link names: what a page's number holds exactly.
inline constexpr std::uint64_t kHighestLinkSeed = (std::uint64_t{1} << 53) - 1;

struct GameLink {
    const GameInfo* game = nullptr;
    // None: the start prompt opens, unless a level is named, whose puzzle
    // is then drawn anew.
    std::optional<std::string> number;
    int level = 0;  // a level of GameInfo::levels, whose number names its puzzle; 0 for none
    // The seed of the deal; none where the number and level fix the puzzle
    // or the deal draws afresh.
    std::optional<std::uint64_t> seed;
};

struct LinkReading {
    std::optional<GameLink> link;
    std::string error;  // French, when there is no link
};

// The link's texts, none where the link leaves a part out: the game by its
// short name, the number as the start prompt takes it (for a level, the
// number of its generated puzzle), the level as the level prompt takes it,
// the seed as a whole number 0 .. kHighestLinkSeed in decimal digits.
LinkReading readLink(std::string_view game, std::optional<std::string_view> number,
                     std::optional<std::string_view> level, std::optional<std::string_view> seed);

// What a session deals for a link with a number or a level; the seed the
// front end's random source starts the deal from is the link's own.
DealOptions dealOptions(const GameLink& link);

// The link of a deal on the board: dealSeed, the seed the deal drew from,
// none when it drew nothing. The seed is left out where the board's level
// and number fix the puzzle.
GameLink linkOf(const GameInfo& game, const Board& board, std::optional<std::uint64_t> dealSeed);

}  // namespace app
