// How a screen reader names the multiplication grid's cells.
#pragma once

#include "app/logic/games.h"

namespace multiplication {

// Every game's parts of a cell's name, and before the kind of a product the
// multiplication that fills it, the top factor of its column times the left
// one of its row: "ligne 5, colonne 7, 8 multiplié par 5, à remplir, vide".
app::CellSpeech cellSpeech(const app::Puzzle& puzzle, const app::PuzzleCell& cell, app::CellSpeech said);

}  // namespace multiplication
