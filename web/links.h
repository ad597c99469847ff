// Links that give a game back (app/logic/game_link.h), as the page reads and
// writes them: {game, number, level, seed}, number and seed null where the
// link leaves them out, level 0 for none.
#pragma once

#include "app/logic/game_link.h"
#include "web/bindings.h"

namespace web {

val linkObject(const app::GameLink& link);

// The link again from the object linkObject gave, read as readLink reads
// one; std::invalid_argument, with the logic's message, for one it refuses.
app::GameLink linkFrom(const val& link);

}  // namespace web
