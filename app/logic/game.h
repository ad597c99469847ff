// The games, by name, in the order of their entries in the table of games
// (app/logic/games.cpp): a game's value is its entry's place, which the
// table gives it. A game no code names needs no name here.
#pragma once

namespace app {

enum class Game { Magic3, Magic4, Magic5, Magic6, Crossed, Grid };

}  // namespace app
