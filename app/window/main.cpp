// Torvélin: six number puzzles for one player.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/logic/command_line.h"
#include "print/window/sheet_command.h"
#include "ui/accessible.h"
#include "ui/contrast.h"
#include "ui/translation.h"

namespace {

[[noreturn]] void noDisplay() {
    std::fputs("torvelin : aucun affichage disponible ; lancez le jeu depuis une session graphique.\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// While the application starts, Qt's messages are held back: a platform that
// cannot open its display (no server behind DISPLAY or -display, an unknown
// QT_QPA_PLATFORM or -platform) ends in a fatal message, answered with our own line and
// exit status 1 instead of an abort. A start that succeeds passes the held
// messages on.
struct Held {
    QtMsgType type;
    const char* file;  // the context's texts are literals, alive for the whole run
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<Held> held;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) noDisplay();
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

int main(int argc, char* argv[]) {
    ui::setHighContrast(ui::takeContrastOption(argc, argv));
    // A sheet written from the command line needs no display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (print::asksForSheet(args)) return print::runSheetCommand(argv[0], args);
    // A wrong command line is said so, display or not, before any window.
    if (const std::string wrong = print::gameArgumentsError(args); !wrong.empty()) {
        std::fputs(("torvelin : " + wrong + "\n").c_str(), stderr);
        return 2;
    }

    if (!print::namesDisplay(args, [](const char* name) { return std::getenv(name); })) noDisplay();
    const QtMessageHandler previous = qInstallMessageHandler(holdOrFail);
    ui::installApplicationInterface();
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    for (const Held& h : std::exchange(held, {}))
        qt_message_output(h.type, QMessageLogContext(h.file, h.line, h.function, h.category), h.text);

    ui::translateQtIntoFrench();
    QApplication::setApplicationName(QStringLiteral("torvelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::createWindows();
    app::intro->Show();
    const int status = QApplication::exec();
    app::destroyWindows();
    return status;
}
