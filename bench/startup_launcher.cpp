// The program's start, as app/main.cpp does it, under the start-up probe:
// the eight windows created in order and the chooser shown, then the event
// loop until the chooser has been painted and the loop goes idle.
//
// With --each-window it builds the windows one by one in the same order and
// marks each one, to show where creation time goes.
#include <QApplication>

#include <cstring>

#include "about/copyright.h"
#include "app/intro.h"
#include "app/windows.h"
#include "crossed/calculs.h"
#include "magic/carre_magique.h"
#include "multiplication/grille_chiffree.h"
#include "startup_probe.h"
#include "ui/dialogs.h"

namespace {

void createEachWindow() {
    using startup_probe::mark;
    ui::setApplicationTitle(QStringLiteral("Torvélin"));
    app::intro = new app::Tintro;
    mark("intro");
    app::Carre_magique4 = new magic::TCarre_magique4;
    mark("Carre_magique4");
    app::Carre_magique1 = new magic::TCarre_magique1;
    mark("Carre_magique1");
    app::Carre_magique2 = new magic::TCarre_magique2;
    mark("Carre_magique2");
    app::Carre_magique3 = new magic::TCarre_magique3;
    mark("Carre_magique3");
    app::copyright = new about::Tcopyright;
    mark("copyright");
    app::Calculs = new crossed::TCalculs;
    mark("Calculs");
    app::Grille_chiffree = new multiplication::TGrille_chiffree;
    mark("Grille_chiffree");
}

}  // namespace

int main(int argc, char* argv[]) {
    startup_probe::mark("main");
    const bool eachWindow = argc > 1 && std::strcmp(argv[1], "--each-window") == 0;
    QApplication application(argc, argv);
    startup_probe::mark("application");
    QApplication::setApplicationName(QStringLiteral("torvelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (eachWindow) createEachWindow();
    else app::createWindows();
    startup_probe::mark("created");
    startup_probe::IdleProbe probe(app::intro);
    app::intro->Show();
    startup_probe::mark("shown");
    const int status = QApplication::exec();
    app::destroyWindows();
    return status;
}
