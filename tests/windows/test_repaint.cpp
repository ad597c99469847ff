// A timer step repaints only the widget it changes: the ticker panel of the
// game window on screen, the About window's butterfly. Every paint event of
// every widget of the program is counted, on whichever platform runs the tests.
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <map>
#include <ostream>
#include <string>

#include "about/window/copyright.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/every_game.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

using Painted = std::map<QObject*, int>;

// Paint events by widget while it exists.
class PaintCounter final : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    Painted painted;
    int total() const {
        int n = 0;
        for (const auto& entry : painted) n += entry.second;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++painted[watched];
        return false;
    }
};

std::string describe(const Painted& painted) {
    std::string s;
    for (const auto& [widget, count] : painted)
        s += widget->objectName().toStdString() + " x" + std::to_string(count) + " ";
    return s.empty() ? "nothing" : s;
}

// Delivers what is pending until the window is on screen and a pass paints
// nothing more.
void settle(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PaintCounter counter;
    for (int pass = 0; pass < 20; ++pass) {
        const int before = counter.total();
        QApplication::processEvents();
        if (pass > 0 && counter.total() == before) return;
    }
    FAIL() << window->objectName().toStdString() << " keeps repainting";
}

// What one step of the timer painted. The timer itself is stopped first, so
// that the step is the only one.
Painted paintedByOneStep(ui::Timer* timer) {
    timer->setInterval(0);
    PaintCounter counter;
    timer->fire();
    QApplication::processEvents();
    return counter.painted;
}

class TickerRepaint : public WindowTest, public ::testing::WithParamInterface<GameCase> {
protected:
    app::GameWindow* start(const GameCase& g) {
        dialogs.then(type(QString::fromStdString(g.number)));
        click(app::intro->gameButton(g.game));
        app::GameWindow* w = app::gameWindow(g.game);
        EXPECT_TRUE(w->isVisible());
        return w;
    }
};

TEST_P(TickerRepaint, OneTickRepaintsTheTickerPanelAlone) {
    app::GameWindow* w = start(GetParam());
    settle(w);
    const Painted painted = paintedByOneStep(w->Timer1);
    EXPECT_EQ(painted, (Painted{{w->tickerPanel, 1}})) << describe(painted);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TickerRepaint, ::testing::ValuesIn(everyGameAtItsDefault()), caseName);

TEST_F(TickerRepaint, ATickThatLeavesTheCaptionAsItIsPaintsNothing) {
    // 4x4 with "10": the message has 122 characters and the reset comes at
    // 125, so ticks 123 to 125 change nothing.
    app::GameWindow* w = start({app::Game::Magic4, "10"});
    for (int tick = 1; tick <= 122; ++tick) w->Timer1->fire();
    settle(w);
    const QString before = w->tickerPanel->caption();
    const Painted painted = paintedByOneStep(w->Timer1);
    EXPECT_EQ(w->tickerPanel->caption(), before);
    EXPECT_TRUE(painted.empty()) << describe(painted);
}

class AboutRepaint : public WindowTest {};

TEST_F(AboutRepaint, OneAnimationStepRepaintsTheButterflyAlone) {
    menu(app::intro, "APROPOSDE1");
    about::Tcopyright* about = app::copyright;
    settle(about);
    for (int step = 0; step < 2; ++step) {  // wings closed, then open again
        const Painted painted = paintedByOneStep(about->Timer1);
        EXPECT_EQ(painted, (Painted{{about->Image3, 1}})) << "step " << step + 1 << ": " << describe(painted);
    }
}

}  // namespace
