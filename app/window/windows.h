// The program's eight windows, created once at start in a fixed order and
// destroyed when the program ends.
#pragma once

#include <functional>

#include "app/logic/game.h"

namespace app {
class Tintro;
}
namespace magic {
class TCarre_magique1;
class TCarre_magique2;
class TCarre_magique3;
class TCarre_magique4;
}  // namespace magic
namespace about {
class Tcopyright;
}
namespace crossed {
class TCalculs;
}
namespace multiplication {
class TGrille_chiffree;
}

namespace app {

extern Tintro* intro;
extern magic::TCarre_magique4* Carre_magique4;
extern magic::TCarre_magique1* Carre_magique1;
extern magic::TCarre_magique2* Carre_magique2;
extern magic::TCarre_magique3* Carre_magique3;
extern about::Tcopyright* copyright;
extern crossed::TCalculs* Calculs;
extern multiplication::TGrille_chiffree* Grille_chiffree;

class GameWindow;
// The window of a game.
GameWindow* gameWindow(Game game);
// Whether a game window is on screen.
bool gameShown();

// Start-up: the application title and the eight windows, in order.
// created, if given, is told each window's name once it exists.
void createWindows(const std::function<void(const char* name)>& created = {});
void destroyWindows();

}  // namespace app
