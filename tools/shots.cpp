// Saves a PNG of each of the program's windows (a game with generated puzzles
// also at each of its levels), of the worksheets' dialog, of a prompt and of
// a message box, for looking at the layouts. Usage: torvelin_shots OUTPUT-DIR
// The logical resolution comes from the platform (QT_FONT_DPI=120 under X11).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "about/window/copyright.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/window/sheet_dialog.h"
#include "rt/random_source.h"
#include "ui/contrast.h"
#include "ui/dialogs.h"

namespace {

QString outDir;

// The same puzzles at every run, so that shots can be compared; the next
// draw, when given, answers as chosen (a magic square's variant, its first draw).
class FixedRandom final : public rt::RandomSource {
public:
    FixedRandom() { seed(); }
    void seed() override { source_.seedWith(2026); }
    std::uint16_t draw(std::uint16_t n) override {
        if (next_) return static_cast<std::uint16_t>(*std::exchange(next_, std::nullopt));
        return source_.draw(n);
    }
    void answerNext(std::uint16_t value) { next_ = value; }

private:
    rt::ClockRandom source_;
    std::optional<std::uint16_t> next_;
};

FixedRandom fixed;

void save(QWidget* w, const QString& name) {
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    const QString file = QDir(outDir).filePath(name + ".png");
    if (!shot.save(file)) std::fprintf(stderr, "torvelin_shots: cannot write %s\n", qPrintable(file));
}

// Grabs the modal dialog that opens next, then closes it.
void grabNextDialog(const QString& name) {
    QTimer::singleShot(300, [name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            save(modal, name);
            modal->close();
        }
    });
}

// A game at a generated level, as dealt and with its answers written in,
// the widest numbers of the level among them.
void showLevel(app::Game game, int level) {
    app::GameWindow* w = app::gameWindow(game);
    app::DealOptions options;
    options.choices.level = level;
    w->session().deal({}, options);
    w->Show();
    const QString name = w->objectName() + QStringLiteral("_niveau%1").arg(level);
    save(w, name);
    for (const app::PuzzleCell& c : w->session().puzzle()->cells)
        if (!c.given) w->cell(c.button)->setCaption(QString::fromStdString(c.solution));
    save(w, name + QStringLiteral("_rempli"));
    w->Close();
}

void showGame(app::Game game, const std::string& number, int variante) {
    app::GameWindow* w = app::gameWindow(game);
    if (variante) fixed.answerNext(static_cast<std::uint16_t>(variante - 1));
    w->session().deal(number);
    w->Show();
    w->Timer1->setInterval(0);  // the ticker as 60 steps left it, whatever the clock says
    for (int i = 0; i < 60; ++i) w->Timer1->fire();
    save(w, w->objectName());
    // The keyboard's focus on the first cell to fill, then on a given one.
    for (bool blank : {true, false})
        for (const app::PuzzleCell& c : w->session().puzzle()->cells)
            if (c.given != blank) {
                QApplication::setActiveWindow(w);
                w->cell(c.button)->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                save(w, w->objectName() + (blank ? QStringLiteral("_focus") : QStringLiteral("_focus_given")));
                break;
            }
    w->Close();
}

}  // namespace

int main(int argc, char* argv[]) {
    // torvelin_shots [--contraste] [output-dir]: the windows as the program draws them.
    ui::setHighContrast(ui::takeContrastOption(argc, argv));
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    rt::setRandom(&fixed);
    app::createWindows();
    app::intro->Show();
    save(app::intro, QStringLiteral("intro"));

    // Every game of the table; the numbers shown of some, the default text of the others.
    const std::map<app::Game, std::string> numbers{
        {app::Game::Magic4, "100"}, {app::Game::Magic5, "1000"}, {app::Game::Magic6, "250"}, {app::Game::Grid, "90"}};
    int variante = 0;
    for (const app::GameInfo& g : app::games()) {
        const auto chosen = numbers.find(g.game);
        showGame(g.game, chosen != numbers.end() ? chosen->second : std::string(g.start.defaultText),
                 g.start.drawsVariante ? variante++ % 5 + 1 : 0);
        if (g.levels)
            for (int level = g.levels->start.lowest; level <= g.levels->start.highest; ++level)
                showLevel(g.game, level);
    }

    app::copyright->Show();
    save(app::copyright, QStringLiteral("copyright"));
    app::copyright->Timer1->fire();
    app::copyright->Timer1->fire();
    save(app::copyright, QStringLiteral("copyright_closed"));
    app::copyright->Close();

    print::SheetDialog* sheets = print::showSheetDialog(app::intro);
    save(sheets, QStringLiteral("fiches"));
    sheets->reject();

    grabNextDialog(QStringLiteral("prompt"));
    QString value = QStringLiteral("10");
    ui::dialogs().inputQuery(QStringLiteral("Initialisation"),
                             QStringLiteral("Donnez un nombre à calculer\rde 10 à 1000."), value);
    grabNextDialog(QStringLiteral("message"));
    ui::dialogs().messageDlg(QStringLiteral("Bravo !! . Une autre partie ?"), ui::MsgType::Warning,
                             ui::mbYes | ui::mbNo);
    grabNextDialog(QStringLiteral("failure"));
    ui::dialogs().showMessage(QStringLiteral("Les sommes ne sont pas égales à 10 !."));

    const QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("torvelin_shots: %s at %.0f dpi\n", qPrintable(outDir), screen ? screen->logicalDotsPerInchY() : 0.0);
    app::destroyWindows();
    rt::setRandom(nullptr);
    return 0;
}
