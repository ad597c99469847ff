// The window of "Grille chiffrée", as data.
#pragma once

#include "layout/windows.h"

namespace multiplication {

const layouts::GameLayout& windowLayout();

}  // namespace multiplication
