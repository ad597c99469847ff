// The desktop's preview of a worksheet against its page count: « Aperçu »
// pressed in « Imprimer des fiches... » for sheets of 50 to 28 800 pages of
// multiplication tables (one a page) with their key, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
//
// Each count runs in a process of its own (this program with --child PAGES),
// so that its peak memory is its own. The child times, from the press to
// the preview on screen with its first pages painted: the sheet drawn from
// its code, the preview opened and painted. It then goes to the last page and
// paints it, and back to the first. All the while a 10 ms timer measures how
// late the event loop turns (the longest stall: how long the window does not
// answer). Reported per count: open_s (press to first view, also the
// benchmark's time), last_s (the last page shown), stall_ms (the longest
// stall), peak_MB (the process's peak resident memory), base_MB (the same
// before the press, Qt and the windows alone), sheet_s (the sheet's puzzles
// alone drawn from its code, part of open_s), puzzles.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/logic/sheet.h"
#include "print/window/sheet_dialog.h"

namespace {

// Multiplication tables, one a page, and their key: 2 x sections x count x
// pupils pages.
print::SheetRequest tables(int sections, int count, int pupils) {
    print::SheetRequest request{app::Game::Grid, {9}, count, 12345};
    for (int s = 1; s < sections; ++s) request.further.push_back({app::Game::Grid, {9 + 16 * s}, count});
    request.pupils = pupils;
    return request;
}

print::SheetRequest ofPages(int pages) {
    switch (pages) {
    case 50: return tables(1, 25, 1);
    case 500: return tables(1, 50, 5);
    case 5000: return tables(5, 50, 10);
    case 28800: return tables(6, 60, 40);  // the largest the form takes
    default: std::fprintf(stderr, "no sheet of %d pages here\n", pages); std::exit(2);
    }
}

double residentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The window at the top, other than the sheet dialog: the preview.
QWidget* openPreview(QWidget* dialog) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && w->isModal() && w->isWindow() && w != app::intro) return w;
    return nullptr;
}

// The preview's scrolled view, where the pages are.
QAbstractScrollArea* viewOf(QWidget* preview) {
    QAbstractScrollArea* largest = nullptr;
    for (auto* area : preview->findChildren<QAbstractScrollArea*>())
        if (!largest || area->width() * area->height() > largest->width() * largest->height()) largest = area;
    return largest;
}

int child(int pages) {
    int argc = 1;
    char name[] = "bench_preview";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    app::createWindows();
    app::intro->Show();
    auto* dialog = print::showSheetDialog(app::intro);
    QApplication::processEvents();
    const double baseMb = residentMb();

    const print::SheetRequest request = ofPages(pages);
    // The sheet's puzzles alone, drawn from its seed as the press draws them.
    QElapsedTimer sheetClock;
    sheetClock.start();
    const std::size_t puzzles = print::makeSheet(request).puzzles.size();
    const double sheetS = static_cast<double>(sheetClock.nsecsElapsed()) / 1e9;
    dialog->code->setText(QString::fromStdString(print::sheetCode(request)));
    dialog->key->setChecked(true);

    // The event loop's lateness.
    QElapsedTimer clock;
    QTimer tick;
    tick.setInterval(10);
    qint64 lastTick = 0, stall = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        stall = std::max(stall, now - lastTick - 10);
        lastTick = now;
    });

    double openS = -1, lastS = -1;
    int step = 0;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* preview = openPreview(dialog);
        if (!preview) return;
        QAbstractScrollArea* view = viewOf(preview);
        if (!view) return;
        if (step == 0) {
            // Painted as it would be on screen.
            view->viewport()->grab();
            openS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            step = 1;
        } else if (step == 1) {
            view->viewport()->grab();
            lastS = static_cast<double>(clock.nsecsElapsed()) / 1e9 - openS;
            view->verticalScrollBar()->setValue(0);
            step = 2;
        } else {
            view->viewport()->grab();
            poll.stop();
            QMetaObject::invokeMethod(preview, "reject", Qt::QueuedConnection);
        }
    });
    clock.start();
    tick.start();
    poll.start();
    dialog->preview();
    tick.stop();
    std::printf("%.3f %.3f %lld %.1f %.1f %.3f %zu\n", openS, lastS, static_cast<long long>(stall), residentMb(),
                baseMb, sheetS, puzzles);
    return openS < 0 ? 4 : 0;
}

void BM_DesktopPreview(benchmark::State& state, const char* self) {
    const int pages = static_cast<int>(state.range(0));
    double open = 0, last = 0, stall = 0, peak = 0, base = 0, sheet = 0;
    std::size_t puzzles = 0;
    for (auto _ : state) {
        const std::string command = std::string(self) + " --child " + std::to_string(pages);
        std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
        long long stallMs = 0;
        if (!out || std::fscanf(out.get(), "%lf %lf %lld %lf %lf %lf %zu", &open, &last, &stallMs, &peak, &base, &sheet,
                                &puzzles) != 7) {
            state.SkipWithError("the child gave no figures");
            return;
        }
        stall = static_cast<double>(stallMs);
        state.SetIterationTime(open);
    }
    state.counters["open_s"] = open;
    state.counters["last_s"] = last;
    state.counters["stall_ms"] = stall;
    state.counters["peak_MB"] = peak;
    state.counters["base_MB"] = base;
    state.counters["sheet_s"] = sheet;
    state.counters["puzzles"] = static_cast<double>(puzzles);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return child(std::atoi(argv[2]));
    benchmark::RegisterBenchmark("BM_DesktopPreview", BM_DesktopPreview, argv[0])
        ->ArgName("pages")
        ->Arg(50)
        ->Arg(500)
        ->Arg(5000)
        ->Arg(28800)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
