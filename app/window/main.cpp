// Torvélin: six number puzzles for one player.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/window/intro.h"
#include "app/window/windows.h"

namespace {

bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;  // the caller chose a platform
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs(
            "torvelin : aucun affichage disponible (DISPLAY et WAYLAND_DISPLAY sont vides) ; "
            "lancez le jeu depuis une session graphique.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::createWindows();
    app::intro->Show();
    const int status = QApplication::exec();
    app::destroyWindows();
    return status;
}
