// State shared by all windows. Each variable exists once and lives for the
// whole run; texts are UTF-8 and hold at most 255 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace app {

// Elements of cases: the sum and the 36 cells of the largest square.
inline constexpr std::size_t kCasesSize = 37;

// The number the player typed at the chooser, exactly as typed.
extern std::string nombre;
// Solution of the current game (magic squares: element 0 is the sum,
// cell (r, c) of a k x k square is element k(r - 1) + c; multiplication grid:
// elements 0 to 18).
using Cases = std::array<std::int16_t, kCasesSize>;
extern Cases cases;
// Layout variant 1 to 5 of the current magic square.
extern std::int16_t variante;
// Whether the chooser's prompt was confirmed with OK.
extern bool reponse;
// Position of the next ticker character.
extern std::int16_t compteur;
// The ticker message: texte = texte1 + texte2.
extern std::string texte1;
extern std::string texte2;
extern std::string texte;
// Which butterfly picture the About animation shows next.
extern std::int16_t imagealt;

// Every variable back to its value at program start.
void resetSharedState();

}  // namespace app
