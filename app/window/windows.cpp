#include "app/window/windows.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "about/window/copyright.h"
#include "app/logic/texts.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "crossed/window/calculs.h"
#include "magic/window/carre_magique.h"
#include "multiplication/window/grille_chiffree.h"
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

namespace {

// The game windows by game, as they are created.
std::vector<GameWindow*> byGame;
// The windows of the games that have no instance of their own.
std::vector<std::unique_ptr<GameWindow>> others;

}  // namespace

GameWindow* gameWindow(Game game) {
    const auto i = static_cast<std::size_t>(game);
    return i < byGame.size() ? byGame[i] : nullptr;
}

bool gameShown() {
    for (const GameWindow* w : byGame)
        if (w && w->isVisible()) return true;
    return false;
}

void createWindows(const std::function<void(const char* name)>& created) {
    ui::setApplicationTitle(ui::text(app::kProgramName));
    const auto make = [&created](auto*& instance, const char* name) {
        using Window = std::remove_reference_t<decltype(*instance)>;
        instance = new Window;
        if constexpr (std::is_base_of_v<GameWindow, Window>) {
            byGame.resize(games().size(), nullptr);
            byGame[static_cast<std::size_t>(instance->game())] = instance;
        }
        if (created) created(name);
    };
    // The chooser first: the first window created is the main one, whose
    // close ends the program. The others need no order among themselves;
    // they keep the one they have always had, so start-up runs as before.
    make(intro, "intro");
    make(Carre_magique4, "Carre_magique4");
    make(Carre_magique1, "Carre_magique1");
    make(Carre_magique2, "Carre_magique2");
    make(Carre_magique3, "Carre_magique3");
    make(copyright, "copyright");
    make(Calculs, "Calculs");
    make(Grille_chiffree, "Grille_chiffree");
    // A game of the table with no instance above gets the one game window.
    for (const GameInfo& g : games()) {
        if (byGame[static_cast<std::size_t>(g.game)]) continue;
        others.push_back(std::make_unique<GameWindow>(g.game));
        byGame[static_cast<std::size_t>(g.game)] = others.back().get();
        if (created) created(g.layout().form.name);
    }
}

void destroyWindows() {
    others.clear();
    delete Grille_chiffree;
    delete Calculs;
    delete copyright;
    delete Carre_magique3;
    delete Carre_magique2;
    delete Carre_magique1;
    delete Carre_magique4;
    delete intro;
    Grille_chiffree = nullptr;
    Calculs = nullptr;
    copyright = nullptr;
    Carre_magique3 = nullptr;
    Carre_magique2 = nullptr;
    Carre_magique1 = nullptr;
    Carre_magique4 = nullptr;
    intro = nullptr;
    byGame.clear();
}

}  // namespace app
