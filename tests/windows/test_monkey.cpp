// A seeded monkey: thousands of random player actions against the real
// windows — every button, the menus, the close boxes, timer ticks, Enter and
// Escape — with every prompt and message answered at random, from numbers in
// and out of range to garbage and over-long texts. After each action the
// program must still be in a state a player can reach: one window on screen,
// a running ticker only there, the shared variables within their types, and
// no fault reported but the chooser's conversion error.
//
// A failure names its seed and step, and prints the command that replays it.
// Any seed, for as long as wanted:
//   TORVELIN_MONKEY_SEED=<seed> TORVELIN_MONKEY_STEPS=<n> window_tests --gtest_filter='Seeds/SeededMonkey.*/0'
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "about/window/copyright.h"
#include "app/logic/games.h"
#include "app/logic/puzzle.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "rt/runtime.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

static_assert(std::is_same_v<decltype(app::cases), std::array<std::int16_t, 37>>);
static_assert(std::is_same_v<decltype(app::variante), std::int16_t>);
static_assert(std::is_same_v<decltype(app::compteur), std::int16_t>);
static_assert(std::is_same_v<decltype(app::imagealt), std::int16_t>);

long fromEnvironment(const char* name, long fallback) {
    const QByteArray v = qgetenv(name);
    if (v.isEmpty()) return fallback;
    bool ok = false;
    const long n = v.toLong(&ok);
    return ok && n > 0 ? n : fallback;
}

// The chooser button whose game window is on screen, or 0.
int shownGame() {
    for (const app::GameInfo& g : app::games())
        if (app::gameWindow(g.game)->isVisible()) return g.chooserButton;
    return 0;
}

int gameCount() { return static_cast<int>(app::games().size()); }

class Monkey : public WindowTest {
protected:
    std::mt19937_64 rng;
    std::uint64_t seed = 0;
    long step = 0;
    // The solution text of the cell being clicked, when the game has one.
    std::optional<QString> rightAnswer;
    bool typeRightAnswers = false;
    // After Yes to the end-of-game question: the game whose prompt comes next.
    int replayOf = 0;
    // After No: the chooser is back once the action is over.
    bool backToChooser = false;

    struct Counts {
        long steps = 0, prompts = 0, starts = 0, checks = 0, wins = 0, errors = 0;
    } counts;

    int pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    QString digits(int count) {
        QString s;
        for (int i = 0; i < count; ++i) s += QChar('0' + pick(10));
        return s;
    }

    // Anything a player might type into a one-line prompt.
    QString anyText() {
        static const std::array<QString, 31> odd{
            "",    " ",   "   ",  "%s",  "%d%n%x",  "$FF",        "$3E8",        "-$1",
            "$",   "+",   "-",    "x",   "*",       "/",          ":",           "1 ",
            " 12", "+10", "012",  "0",   "-0",      "2147483648", "-2147483649", "99999999999",
            "1e3", "é€ß", "&Oui", "\t5", "1\u0301", "\U0001F600", "\u202E12"};
        switch (pick(8)) {
        case 0: return odd[static_cast<std::size_t>(pick(static_cast<int>(odd.size())))];
        case 1: return QString::number(pick(1200) - 100);
        case 2: return QString::number(pick(40) - 10);
        case 3: return QString(pick(300), ' ') + QString::number(pick(1100));
        case 4: return digits(250 + pick(60));
        case 5: {
            QString s;
            for (int i = 0, n = pick(400); i < n; ++i) s += QChar(0x20 + pick(0x250));
            return s;
        }
        case 6: return QString::number(pick(100000) - 50000);
        default: return QString::number(pick(17));
        }
    }

    // The chooser's prompt: mostly a number in or near the button's range.
    QString startText(const Asked& a) {
        for (const app::GameInfo& g : app::games()) {
            const app::GameStart& s = g.start;
            if (a.text != ui::text(s.prompt)) continue;
            if (chance(60)) return QString::number(s.lowest + pick(s.highest - s.lowest + 1));
            if (chance(30)) return QString::number(chance(50) ? s.lowest - 1 - pick(3) : s.highest + 1 + pick(3));
        }
        return anyText();
    }

    void fireRunningTimers() {
        if (const int n = shownGame(); n && gameWindowOf(n)->Timer1->running()) gameWindowOf(n)->Timer1->fire();
        if (app::copyright->Timer1->running()) app::copyright->Timer1->fire();
    }

    Answer answer(const Asked& a) {
        // While a dialog is open there is still exactly one window underneath.
        EXPECT_EQ(shownWindows().size(), 1u) << "while asked: " << a.text.toStdString();
        if (replayOf) {
            EXPECT_EQ(a.kind, Kind::InputQuery) << "Yes asks for the next game";
            EXPECT_EQ(a.text, ui::text(app::gameOfButton(replayOf).start.prompt)) << "Yes replays the same game";
            EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro}) << "the game closed first";
            replayOf = 0;
        }
        Answer reply;
        if (chance(30))
            reply.whileOpen = [this, ticks = pick(4)] {
                for (int i = 0; i < ticks; ++i) fireRunningTimers();
            };
        switch (a.kind) {
        case Kind::InputQuery:
            ++counts.prompts;
            if (chance(15)) {
                reply.result = ui::ModalResult::Cancel;
            } else {
                reply.typed = startText(a);
                reply.result = ui::ModalResult::Ok;
            }
            break;
        case Kind::InputBox:
            if (typeRightAnswers && rightAnswer)
                reply.typed = *rightAnswer;
            else if (chance(10))
                reply.result = ui::ModalResult::Cancel;
            else
                reply.typed = rightAnswer && chance(50) ? *rightAnswer : anyText();
            break;
        case Kind::MessageDlg:
            if (a.buttons & ui::mbYes) {
                ++counts.wins;
                const bool yes = chance(50);
                reply.result = yes ? ui::ModalResult::Yes : ui::ModalResult::No;
                if (yes)
                    replayOf = shownGame();
                else
                    backToChooser = true;
            } else {
                reply.result = ui::ModalResult::Ok;
            }
            break;
        case Kind::Message: reply.result = ui::ModalResult::Ok; break;
        case Kind::Error:
            // The only fault a player can cause: a chooser text that is no integer.
            ++counts.errors;
            EXPECT_EQ(a.text, "'" + QString::fromStdString(app::nombre) + "' n'est pas une valeur entière correcte");
            EXPECT_EQ(a.caption, "Torvélin");
            reply.result = ui::ModalResult::Ok;
            break;
        }
        return reply;
    }

    // What the cell should hold in the game on screen, if it has a solution.
    std::optional<QString> solutionOf(int game, int button) {
        const app::Puzzle p = app::puzzleOf(app::gameOfButton(game).game, app::currentBoard());
        for (const app::PuzzleCell& c : p.cells)
            if (c.button == button && !c.solution.empty()) return QString::fromStdString(c.solution);
        return std::nullopt;
    }

    void clickCell(int game, int button) {
        rightAnswer = solutionOf(game, button);
        click(gameWindowOf(game)->cell(button));
        rightAnswer.reset();
    }

    void pressKey(QWidget* window, Qt::Key key) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, key);
    }

    // One random action among those the windows on screen offer.
    void act() {
        const int game = shownGame();
        const bool chooser = app::intro->isVisible();
        const bool about = app::copyright->isVisible();
        std::vector<std::function<void()>> actions;
        auto add = [&](int weight, std::function<void()> f) {
            for (int i = 0; i < weight; ++i) actions.push_back(f);
        };

        if (chooser) {
            add(12, [&] {
                ++counts.starts;
                click(chooserButton(1 + pick(gameCount())));
            });
            add(1, [&] { pressKey(app::intro, Qt::Key_Return); });
            add(1, [&] { menu(app::intro, "APROPOSDE1"); });
            for (const app::Rule* r : app::rules()) add(1, [&, item = ui::text(r->item)] { menu(app::intro, item); });
            // Its "Quitter" and close box end the program: not played here.
        }
        if (game) {
            app::GameWindow* w = gameWindowOf(game);
            add(20, [&, w] {
                auto it = w->cells().begin();
                std::advance(it, pick(static_cast<int>(w->cells().size())));
                clickCell(game, it->first);
            });
            add(4, [&, w] {
                ++counts.checks;
                click(w->verifButton);
            });
            add(2, [&, w] {
                // Every button of the window, the marker holders too.
                const auto buttons = w->findChildren<ui::BitBtn*>();
                ui::BitBtn* b = buttons[pick(static_cast<int>(buttons.size()))];
                if (b->isVisible()) click(b);
            });
            add(2, [&] {
                // The player fills in every cell correctly.
                typeRightAnswers = true;
                for (const auto& [button, cell] : gameWindowOf(game)->cells())
                    if (gameWindowOf(game)->isVisible()) clickCell(game, button);
                typeRightAnswers = false;
            });
            add(1, [&, w] { pressKey(w, Qt::Key_Return); });
            add(1, [&, w] { menu(w, "Quiter1"); });
            add(1, [&, w] { menu(w, "Quiter2"); });
            add(1, [&, w] { menu(w, "APROPOSDE1"); });
            add(1, [&, w] { w->close(); });
            add(4, [&, w] {
                for (int i = 0, n = 1 + pick(150); i < n; ++i) w->Timer1->fire();
            });
        }
        if (about) {
            add(1, [&] { click(app::copyright->BitBtn1); });
            add(1, [&] { app::copyright->close(); });
            add(1, [&] { pressKey(app::copyright, Qt::Key_Escape); });
            add(2, [&] {
                for (int i = 0, n = 1 + pick(5); i < n; ++i) app::copyright->Timer1->fire();
            });
        }
        // The event loop catches up: exposes, repaints, posted events.
        add(1, [] { QCoreApplication::processEvents(); });

        actions[static_cast<std::size_t>(pick(static_cast<int>(actions.size())))]();
    }

    void checkState() {
        const auto shown = shownWindows();
        ASSERT_EQ(shown.size(), 1u) << "windows on screen";
        const int game = shownGame();
        for (int n = 1; n <= gameCount(); ++n)
            EXPECT_EQ(gameWindowOf(n)->Timer1->running(), n == game) << "ticker of game " << n;
        EXPECT_EQ(app::copyright->Timer1->running(), app::copyright->isVisible()) << "About animation";

        EXPECT_LE(rt::length(app::nombre), rt::kMaxText);
        EXPECT_LE(rt::length(app::texte), rt::kMaxText);
        EXPECT_LE(rt::length(app::texte2), rt::kMaxText);
        EXPECT_TRUE(app::variante >= 0 && app::variante <= 5) << app::variante;
        int longest = 0;
        for (const app::GameInfo& g : app::games()) longest = std::max(longest, g.frame.resetCount);
        EXPECT_TRUE(app::compteur >= 0 && app::compteur <= longest) << app::compteur;
        EXPECT_TRUE(app::imagealt == 0 || app::imagealt == 1) << app::imagealt;

        if (game) {
            // A game on screen was started by a number its chooser button accepts.
            const app::GameStart& start = app::gameOfButton(game).start;
            std::int32_t v = 0;
            EXPECT_NO_THROW(v = rt::strToInt(app::nombre)) << app::nombre;
            EXPECT_TRUE(v >= start.lowest && v <= start.highest) << app::nombre;
            if (game <= 4) {
                EXPECT_TRUE(app::variante >= 1 && app::variante <= 5);
            }
            EXPECT_LE(app::compteur, gameWindowOf(game)->constants().resetCount);
        }
    }

    void run(std::uint64_t s, long steps) {
        seed = s;
        rng.seed(s);
        random.fallback.seedWith(s);
        dialogs.answerer = [this](const Asked& a) { return answer(a); };
        for (step = 0; step < steps; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            try {
                act();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "an exception escaped: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "an exception escaped";
            }
            dialogs.asked.clear();
            random.forget();
            EXPECT_EQ(replayOf, 0) << "Yes to another game asked for no number";
            if (backToChooser) {
                EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro}) << "No returns to the chooser";
            }
            replayOf = 0;
            backToChooser = false;
            checkState();
            ++counts.steps;
            if (HasFailure()) return;
        }
    }
};

// One seed per test, so that each starts from the program's start in a
// process of its own under ctest, and replays alone exactly.
class SeededMonkey : public Monkey, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(SeededMonkey, RandomPlayKeepsEveryWindowConsistent) {
    const long steps = fromEnvironment("TORVELIN_MONKEY_STEPS", 2000);
    std::uint64_t s = GetParam();
    if (const long chosen = fromEnvironment("TORVELIN_MONKEY_SEED", 0)) {
        if (GetParam() != 1) GTEST_SKIP() << "TORVELIN_MONKEY_SEED runs that one seed";
        s = static_cast<std::uint64_t>(chosen);
    }

    const auto begin = std::chrono::steady_clock::now();
    run(s, steps);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf(
        "monkey: seed %llu, %ld steps in %.1f s: %ld chooser clicks, %ld prompts, %ld checks, %ld games won, "
        "%ld errors\n",
        static_cast<unsigned long long>(s), counts.steps, seconds, counts.starts, counts.prompts, counts.checks,
        counts.wins, counts.errors);
    if (HasFailure()) {
        std::printf(
            "monkey: replay with TORVELIN_MONKEY_SEED=%llu TORVELIN_MONKEY_STEPS=%ld "
            "window_tests --gtest_filter='Seeds/SeededMonkey.*/0'\n",
            static_cast<unsigned long long>(s), step + 1);
        return;
    }
    // The player got somewhere: games were checked and won, and the chooser
    // refused garbage.
    if (steps >= 2000) {
        EXPECT_GT(counts.wins, 0);
        EXPECT_GT(counts.errors, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMonkey, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
