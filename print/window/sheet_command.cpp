#include "print/window/sheet_command.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "print/logic/command_line.h"
#include "print/window/sheet_pages.h"
#include "rt/random_source.h"

namespace print {

namespace {

void line(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fputc('\n', to);
}

// Qt's notes about the session (no runtime folder, no display) are not the
// user's concern here; only its errors are.
void errorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) line(stderr, "torvelin : " + message.toStdString());
}

}  // namespace

int runSheetCommand(const char* program, const std::vector<std::string>& args) {
    const QPageSize paper = localePaper();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const ParsedCommand parsed = parseCommand(
        args,
        [] {
            rt::ClockRandom clock;
            return clock.next32();
        },
        [&](app::Game game) { return puzzlesPerPage(game, mm.width(), mm.height()); });
    if (!parsed.error.empty()) {
        line(stderr, "torvelin : " + parsed.error);
        return 2;
    }
    if (parsed.command.mode == SheetCommand::Mode::Help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }

    // Pages are drawn with Qt's fonts, which need a GUI application but no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(errorsOnly);
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);

    const SheetCommand& c = parsed.command;
    const Sheet sheet = makeSheet(c.request);
    if (!writeSheetPdf(sheet, c.key, paper, QString::fromStdString(c.output))) {
        line(stderr, "torvelin : impossible d'écrire « " + c.output + " ».");
        return 1;
    }
    line(stdout, sheet.code);
    return 0;
}

}  // namespace print
