// The program's start, as app/main.cpp does it, under the start-up probe:
// the eight windows created in order and the chooser shown, then the event
// loop until the chooser has been painted and the loop goes idle.
//
// With --each-window it marks each window as it is created, to show where
// creation time goes.
#include <QApplication>

#include <cstring>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
    startup_probe::mark("main");
    const bool eachWindow = argc > 1 && std::strcmp(argv[1], "--each-window") == 0;
    QApplication application(argc, argv);
    startup_probe::mark("application");
    QApplication::setApplicationName(QStringLiteral("torvelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (eachWindow)
        app::createWindows(startup_probe::mark);
    else
        app::createWindows();
    startup_probe::mark("created");
    startup_probe::IdleProbe probe(app::intro);
    app::intro->Show();
    startup_probe::mark("shown");
    const int status = QApplication::exec();
    app::destroyWindows();
    return status;
}
