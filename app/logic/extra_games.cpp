// The program's table holds its own games alone. This file defines nothing
// else: a build that links a definition of extraGames of its own ahead of
// the library (the tests' build, tests/extra_game/) leaves it out.
#include "app/logic/games.h"

namespace app {

std::vector<GameInfo> extraGames() { return {}; }

}  // namespace app
