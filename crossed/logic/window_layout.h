// The window of "Calculs croisés", as data.
#pragma once

#include "layout/windows.h"

namespace crossed {

const layouts::GameLayout& windowLayout();

}  // namespace crossed
