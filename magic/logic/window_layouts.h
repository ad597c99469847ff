// The windows of the four magic squares, as data.
#pragma once

#include "layout/windows.h"

namespace magic {

// The window of the k x k square (3 to 6; std::invalid_argument otherwise).
const layouts::GameLayout& windowLayout(int k);

}  // namespace magic
