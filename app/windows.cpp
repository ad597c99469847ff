/*
 * Owns the program's windows through global pointers: createWindows() fills them, destroyWindows()
 * deletes them in reverse order and clears them. In between, gameWindowOf() turns a chooser button
 * number into its game window.
 */
#include "app/windows.h"

#include <type_traits>

#include "about/copyright.h"
#include "app/intro.h"
#include "crossed/calculs.h"
#include "magic/carre_magique.h"
#include "multiplication/grille_chiffree.h"
#include "ui/dialogs.h"

namespace app {

Tintro* intro = nullptr;
magic::TCarre_magique4* Carre_magique4 = nullptr;
magic::TCarre_magique1* Carre_magique1 = nullptr;
magic::TCarre_magique2* Carre_magique2 = nullptr;
magic::TCarre_magique3* Carre_magique3 = nullptr;
about::Tcopyright* copyright = nullptr;
crossed::TCalculs* Calculs = nullptr;
multiplication::TGrille_chiffree* Grille_chiffree = nullptr;

// Null for a number outside 1 to 6, and for any number before createWindows() or after
// destroyWindows().
GameWindow* gameWindowOf(int chooserButton) {
    switch (chooserButton) {
    case 1: return Carre_magique1;
    case 2: return Carre_magique2;
    case 3: return Carre_magique3;
    case 4: return Carre_magique4;
    case 5: return Calculs;
    case 6: return Grille_chiffree;
    }
    return nullptr;
}

void createWindows(const std::function<void(const char* name)>& created) {
    ui::setApplicationTitle(QStringLiteral("Torvélin"));
    // The pointer's own type selects the class to build, and taking it by reference makes the
    // assignment reach the global. It is set before created is called, so the callback can already
    // use the window.
    const auto make = [&created](auto*& instance, const char* name) {
        instance = new std::remove_reference_t<decltype(*instance)>;
        if (created) created(name);
    };
    make(intro, "intro");
    make(Carre_magique4, "Carre_magique4");
    make(Carre_magique1, "Carre_magique1");
    make(Carre_magique2, "Carre_magique2");
    make(Carre_magique3, "Carre_magique3");
    make(copyright, "copyright");
    make(Calculs, "Calculs");
    make(Grille_chiffree, "Grille_chiffree");
}

void destroyWindows() {
    delete Grille_chiffree;
    delete Calculs;
    delete copyright;
    delete Carre_magique3;
    delete Carre_magique2;
    delete Carre_magique1;
    delete Carre_magique4;
    delete intro;
    // Cleared so that no caller gets a deleted window and a second call deletes only null
    // pointers, which does nothing.
    Grille_chiffree = nullptr;
    Calculs = nullptr;
    copyright = nullptr;
    Carre_magique3 = nullptr;
    Carre_magique2 = nullptr;
    Carre_magique1 = nullptr;
    Carre_magique4 = nullptr;
    intro = nullptr;
}

}  // namespace app
