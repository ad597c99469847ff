// Memory stays flat over many games in a row: each game is started from the
// chooser, gets an entry and a check, and is closed, through the real
// windows; the resident size after a warm-up and at the end must not differ
// by more than a small bound.
#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Resident set size in bytes, from /proc/self/statm.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class Memory : public WindowTest {
protected:
    // One game of the chooser button: start, one entry, a check, close.
    void playOnce(int button, int round) {
        static const char* const sums[] = {"10", "500", "1000"};
        static const char* const bounds[] = {"1", "45", "90"};
        const app::GameInfo& g = app::gameOfButton(button);
        const int range = g.start.highest - g.start.lowest + 1;
        const QString number = g.start.drawsVariante          ? sums[round % 3]
                               : g.game == app::Game::Crossed ? QString::number(1 + round % 16)
                               : g.game == app::Game::Grid    ? bounds[round % 3]
                                                              : QString::number(g.start.lowest + round % range);
        dialogs.then(type(number));
        click(chooserButton(button));
        app::GameWindow* w = gameWindowOf(button);
        ASSERT_TRUE(w->isVisible());
        // An entry into the first blank cell; the check then fails.
        for (const auto& [n, cell] : w->cells())
            if (cell->caption().isEmpty()) {
                dialogs.then(type(QString::number(round)));
                click(cell);
                break;
            }
        dialogs.then(press(ui::ModalResult::Ok));
        click(w->verifButton);
        for (int i = 0; i < 5; ++i) w->Timer1->fire();
        w->Close();
        // The event loop runs in between: exposes, repaints, posted events.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs.asked.clear();
        random.forget();
    }

    void play(int games, int& round) {
        for (int g = 0; g < games && !HasFatalFailure(); ++g, ++round)
            playOnce(1 + round % static_cast<int>(app::games().size()), round);
    }
};

TEST_F(Memory, TenThousandGamesInARowKeepTheResidentSizeFlat) {
    // Under AddressSanitizer freed memory is held in quarantine, so the
    // resident size grows by design; leaks are LeakSanitizer's to find there.
    const int games = kSanitized ? 1000 : 10000;
    const int warmUp = 600;
    int round = 0;
    const auto begin = std::chrono::steady_clock::now();
    play(warmUp, round);
    const long before = residentBytes();
    // The figures along the way show a trend, should the bound be passed.
    std::string trend;
    while (round < games && !HasFatalFailure()) {
        play(std::min(games / 5, games - round), round);
        trend += " " + std::to_string(residentBytes() / 1024) + "K@" + std::to_string(round);
    }
    const long after = residentBytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("memory: %d games in %.1f s, resident %.2f MiB after %d games, %.2f MiB after %d (%+.0f KiB)\n", round,
                seconds, before / 1048576.0, warmUp, after / 1048576.0, round, (after - before) / 1024.0);
    std::printf("memory: resident%s\n", trend.c_str());
    ASSERT_EQ(round, games);
    if (!kSanitized) {
        EXPECT_LT(after - before, 2L * 1024 * 1024) << "resident size grew over " << games << " games";
    }
}

}  // namespace
