// Torvélin: six number puzzles for one player.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/logic/command_line.h"
#include "print/window/sheet_command.h"
#include "ui/contrast.h"

namespace {

bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;  // the caller chose a platform
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char* argv[]) {
    ui::setHighContrast(ui::takeContrastOption(argc, argv));
    // A sheet written from the command line needs no display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (print::asksForSheet(args)) return print::runSheetCommand(argv[0], args);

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
