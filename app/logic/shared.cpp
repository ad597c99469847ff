/*
 * Holds the one definition of each variable the windows share, and puts them all back to empty,
 * zero or false on request.
 */
#include "app/logic/shared.h"

namespace app {

std::string nombre;
Cases cases{};
std::int16_t variante = 0;
bool reponse = false;
std::int16_t compteur = 0;
std::string texte1;
std::string texte2;
std::string texte;
std::int16_t imagealt = 0;

void resetSharedState() {
    nombre.clear();
    cases.fill(0);
    variante = 0;
    reponse = false;
    compteur = 0;
    texte1.clear();
    texte2.clear();
    texte.clear();
    imagealt = 0;
}

}  // namespace app
