// Torvélin: six number puzzles for one player.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "ui/contrast.h"

namespace {

bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;  // the caller chose a platform
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool asksForHelp(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksForHelp(argc, argv)) {
        std::printf("Usage : torvelin [options]\n%s\n", ui::contrastHelp().toUtf8().constData());
        return 0;
    }
    ui::setHighContrast(ui::takeContrastOption(argc, argv));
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
