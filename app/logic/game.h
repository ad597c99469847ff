// The six games, by name.
#pragma once

#include <cstddef>

namespace app {

enum class Game { Magic3, Magic4, Magic5, Magic6, Crossed, Grid };
inline constexpr std::size_t kGameCount = 6;

}  // namespace app
