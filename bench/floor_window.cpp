// The floor of the start-up benchmark: the least a Qt Widgets program does
// to show a window like the chooser, a main window with the chooser's menu
// bar and a 436 x 144 client area, started and probed as the launcher is.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[]) {
    startup_probe::mark("main");
    QApplication application(argc, argv);
    startup_probe::mark("application");
    QApplication::setApplicationName(QStringLiteral("floor_window"));
    QApplication::setQuitOnLastWindowClosed(false);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Choisissez votre jeu."));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Fichier"));
    file->addAction(QStringLiteral("Quitter"));
    window.menuBar()->addMenu(QStringLiteral("Info"))->addAction(QStringLiteral("A propos..."));
    QMenu* rules = window.menuBar()->addMenu(QStringLiteral("Règle des jeux"));
    rules->addAction(QStringLiteral("Carré magique"));
    rules->addAction(QStringLiteral("Calculs croisés"));
    rules->addAction(QStringLiteral("Grille chiffrée"));
    auto* client = new QWidget(&window);
    client->setFixedSize(436, 144);
    window.setCentralWidget(client);
    startup_probe::mark("created");

    startup_probe::IdleProbe probe(&window);
    window.show();
    startup_probe::mark("shown");
    return QApplication::exec();
}
