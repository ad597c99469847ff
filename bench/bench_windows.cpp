// The windows at run time, on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise (QT_QPA_PLATFORM=xcb under xvfb-run for X11):
//
// - FormShow: a game as the chooser starts it once its number is accepted,
//   for the chooser's default number and its largest: the session's deal,
//   then Form::Show(); the time is the two calls (the deal, the show
//   handler, then the window shown), paint_us the
//   paint that follows it, first_show_us and first_paint_us the same for the
//   window's first show in the process, when its native window is made.
// - TickerStep, AboutStep: one timer step and the repaint it causes; the
//   label names every widget painted with its paint events per step.
// - IdleCpu: the process's CPU time while a game window is shown and its
//   ticker runs on the real timer, optionally with the About window open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "about/window/copyright.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "rt/runtime.h"
#include "ui/dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

// No dialog may open while a window is shown or ticks; any that would is
// counted and answered with Cancel.
class NoDialogs final : public ui::Dialogs {
public:
    int asked = 0;
    bool inputQuery(const QString&, const QString&, QString&) override {
        ++asked;
        return false;
    }
    QString inputBox(const QString&, const QString&, const QString& defaultText, const ui::PromptHint&) override {
        ++asked;
        return defaultText;
    }
    ui::ModalResult messageDlg(const QString&, ui::MsgType, ui::Buttons) override {
        ++asked;
        return ui::ModalResult::Cancel;
    }
    void showMessage(const QString&) override { ++asked; }
    void showError(const QString&) override { ++asked; }
};

NoDialogs noDialogs;

// Every paint event delivered to any widget while it exists.
class PaintLog final : public QObject {
public:
    PaintLog() { QCoreApplication::instance()->installEventFilter(this); }
    std::vector<QObject*> painted;
    std::set<QObject*> widgets() const { return {painted.begin(), painted.end()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.push_back(watched);
        return false;
    }
};

// Runs the event loop for a while, whatever arrives.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Delivers pending events until the window is exposed and a pass paints
// nothing more. The offscreen platform exposes a window in the first pass;
// an X server may take a few passes.
void settle(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
    PaintLog log;
    for (int pass = 0; pass < 50; ++pass) {
        const std::size_t before = log.painted.size();
        QCoreApplication::processEvents();
        if (log.painted.size() == before) break;
    }
}

struct GameCase {
    app::Game game;
    std::string number;  // as typed at the chooser
};

// What the chooser does once its prompt is answered: the deal, then the show.
void startAsChooser(const GameCase& g) {
    app::GameWindow* w = app::gameWindow(g.game);
    w->session().deal(g.number);
    w->Show();
}

void showGame(const GameCase& g) {
    startAsChooser(g);
    settle(app::gameWindow(g.game));
}

void closeGame(const GameCase& g) {
    app::gameWindow(g.game)->Close();
    settle(app::intro);
}

bool checkNoDialog(benchmark::State& state, int before) {
    if (noDialogs.asked == before) return true;
    state.SkipWithError("a dialog was asked for");
    return false;
}

void BM_FormShow(benchmark::State& state, GameCase g) {
    app::GameWindow* w = app::gameWindow(g.game);
    const int dialogsBefore = noDialogs.asked;
    double paintSeconds = 0;
    double paints = 0;
    for (auto _ : state) {
        PaintLog log;
        const bool first = w->windowHandle() == nullptr;
        const auto start = Clock::now();
        startAsChooser(g);
        const auto shown = Clock::now();
        settle(w);
        const auto drawn = Clock::now();
        const double seconds = std::chrono::duration<double>(shown - start).count();
        state.SetIterationTime(seconds);
        if (first) {
            // The window's first show in this process, with its native window.
            state.counters["first_show_us"] = seconds * 1e6;
            state.counters["first_paint_us"] = std::chrono::duration<double>(drawn - shown).count() * 1e6;
        }
        paintSeconds += std::chrono::duration<double>(drawn - shown).count();
        paints += static_cast<double>(log.painted.size());
        w->Close();
        settle(app::intro);
    }
    if (!checkNoDialog(state, dialogsBefore)) return;
    state.counters["paint_us"] = benchmark::Counter(paintSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["paint_events"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// One step of a timer, and the repaint it causes. The real timer is stopped
// meanwhile so that every step is one of ours. The label names the widgets
// painted, with their paint events per step.
void measureSteps(benchmark::State& state, ui::Timer* timer, int restartInterval) {
    const int dialogsBefore = noDialogs.asked;
    timer->setInterval(0);
    PaintLog log;
    for (auto _ : state) {
        timer->fire();
        QCoreApplication::processEvents();
    }
    timer->setInterval(restartInterval);
    if (!checkNoDialog(state, dialogsBefore)) return;
    std::map<std::string, int> byName;
    for (QObject* o : log.painted) ++byName[o->objectName().toStdString()];
    std::string label;
    for (const auto& [name, count] : byName) {
        char per[32];
        std::snprintf(per, sizeof per, "%.2f", static_cast<double>(count) / static_cast<double>(state.iterations()));
        label += (label.empty() ? "" : " ") + name + "=" + per;
    }
    state.SetLabel(label);
    state.counters["paints_per_step"] =
        benchmark::Counter(static_cast<double>(log.painted.size()), benchmark::Counter::kAvgIterations);
    state.counters["widgets_painted"] = static_cast<double>(log.widgets().size());
}

void BM_TickerStep(benchmark::State& state, GameCase g) {
    showGame(g);
    app::GameWindow* w = app::gameWindow(g.game);
    measureSteps(state, w->Timer1, 200);
    closeGame(g);
}

void BM_AboutStep(benchmark::State& state) {
    app::copyright->Show();
    settle(app::copyright);
    measureSteps(state, app::copyright->Timer1, 150);
    app::copyright->Close();
    settle(app::intro);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A game window on screen with its ticker on the real timer, for
// state.range(0) milliseconds of wall time; with range(1), the About window
// is open beside it.
void BM_IdleCpu(benchmark::State& state, GameCase g) {
    app::GameWindow* w = app::gameWindow(g.game);
    const bool withAbout = state.range(1) != 0;
    const int dialogsBefore = noDialogs.asked;
    double cpu = 0, wall = 0, tickerPaints = 0, otherPaints = 0;
    for (auto _ : state) {
        showGame(g);
        if (withAbout) {
            app::copyright->Show();
            settle(app::copyright);
        }
        PaintLog log;
        const double cpu0 = cpuSeconds();
        const auto start = Clock::now();
        runFor(static_cast<int>(state.range(0)));
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += cpuSeconds() - cpu0;
        wall += elapsed;
        state.SetIterationTime(elapsed);
        for (QObject* o : log.painted) {
            if (o == w->tickerPanel)
                ++tickerPaints;
            else if (o != app::copyright->Image3)
                ++otherPaints;
        }
        if (withAbout) app::copyright->Close();
        closeGame(g);
    }
    if (!checkNoDialog(state, dialogsBefore)) return;
    state.counters["cpu_pct"] = 100.0 * cpu / wall;
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
    state.counters["ticker_paints_per_s"] = tickerPaints / wall;
    state.counters["other_paints"] = otherPaints;
}

struct Named {
    const char* name;
    GameCase lowest;   // the chooser's default number
    GameCase highest;  // the largest number it accepts
};

// Every game at the chooser's default number and at the largest it accepts.
std::vector<Named> allGames() {
    std::vector<Named> all;
    for (const app::GameInfo& g : app::games())
        all.push_back({g.layout().form.name,
                       {g.game, std::string(g.start.defaultText)},
                       {g.game, rt::intToStr(g.start.highest)}});
    return all;
}

void registerAll() {
    const std::vector<Named> kGames = allGames();
    for (const Named& g : kGames) {
        const std::string name = g.name;
        // Each iteration also paints the window and closes it again, several
        // milliseconds that the time leaves out: a fixed count keeps the run short.
        for (const GameCase& c : {g.lowest, g.highest})
            benchmark::RegisterBenchmark(("FormShow/" + name + "/" + c.number).c_str(), BM_FormShow, c)
                ->UseManualTime()
                ->Iterations(300)
                ->Unit(benchmark::kMicrosecond);
    }
    for (const Named& g : kGames)
        benchmark::RegisterBenchmark((std::string("TickerStep/") + g.name).c_str(), BM_TickerStep, g.lowest)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("AboutStep", BM_AboutStep)->Unit(benchmark::kMicrosecond);
    for (const Named& g : kGames)
        benchmark::RegisterBenchmark((std::string("IdleCpu/") + g.name).c_str(), BM_IdleCpu, g.lowest)
            ->ArgNames({"ms", "about"})
            ->Args({5000, 0})
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleCpu/Carre_magique4+About", BM_IdleCpu, kGames[3].lowest)
        ->ArgNames({"ms", "about"})
        ->Args({5000, 1})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every show.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::createWindows();
    ui::setDialogs(&noDialogs);
    app::intro->Show();
    settle(app::intro);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::setDialogs(nullptr);
    app::destroyWindows();
    return 0;
}
