#include "print/window/sheet_command.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "print/logic/command_line.h"
#include "print/logic/file_name.h"
#include "print/window/safe_file.h"
#include "print/window/sheet_pages.h"
#include "rt/random_source.h"

namespace print {

namespace {

void line(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fputc('\n', to);
}

// Writes to standard output; empty when done, else why not.
std::string toStandardOutput(const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout)) return {};
    const int error = errno != 0 ? errno : EIO;
    return error == EBADF ? "la sortie standard est fermée" : whyInFrench(error);
}

// A standard stream the program was started without is held by a descriptor
// that takes no writes, so that no file opened later takes its number and
// gets what is meant for the stream, and writing to it fails as it should.
void holdClosedStreams() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (held >= 0 && held != fd) ::close(held);
        }
}

// Qt's notes about the session (no runtime folder, no display) are not the
// user's concern here; only its errors are.
void errorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) line(stderr, "torvelin : " + message.toStdString());
}

}  // namespace

int runSheetCommand(const char* program, const std::vector<std::string>& args) {
    holdClosedStreams();
    // A reader gone from the pipe of standard output makes a write fail,
    // which is said, rather than end the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    const QPageSize paper = localePaper();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const ParsedCommand parsed = parseCommand(
        args,
        [] {
            rt::ClockRandom clock;
            return clock.next32();
        },
        [&](app::Game game, const SheetRequest& look) { return puzzlesPerPage(game, mm.width(), mm.height(), look); });
    if (!parsed.error.empty()) {
        line(stderr, "torvelin : " + parsed.error);
        return 2;
    }
    if (parsed.command.mode == SheetCommand::Mode::Help) {
        if (const std::string why = toStandardOutput(helpText()); !why.empty()) {
            line(stderr, "torvelin : impossible d'écrire l'aide sur la sortie standard : " + why + ".");
            return 1;
        }
        return 0;
    }
    // A file grown past the size allowed to the program fails to be written
    // (and is said so) rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Pages are drawn with Qt's fonts, which need a GUI application but no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(errorsOnly);
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);

    const SheetCommand& c = parsed.command;
    const Sheet sheet = makeSheet(c.request);
    // Versions alike are said, as the dialog says it, before the pages.
    if (const std::string notice = versionsAlikeNotice(c.request); !notice.empty())
        line(stderr, "torvelin : " + notice);
    // The pages go to the file as they are drawn.
    SafeFile file(c.output);
    std::string why = file.why();
    if (why.empty()) {
        const bool drawn = writeSheetPdf(sheet, c.printed(), paper, c.onlyVersion,
                                         [&](std::string_view bytes) { return file.write(bytes); });
        why = !file.why().empty() ? file.why() : !drawn ? "la fiche n'a pas pu être dessinée" : file.finish();
    }
    if (!why.empty()) {
        line(stderr, "torvelin : impossible d'écrire " + quotedName(c.output) + " : " + why + ".");
        return 1;
    }
    // The code is on every page too; it is said again here, since the file
    // stays.
    if (const std::string lost = toStandardOutput(sheet.code + "\n"); !lost.empty()) {
        line(stderr, "torvelin : " + quotedName(c.output) + " est écrit, mais son code, " + sheet.code +
                         ", n'a pas pu l'être sur la sortie standard : " + lost + ".");
        return 1;
    }
    return 0;
}

}  // namespace print
