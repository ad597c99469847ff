// The ticker of every game window: « Affichage › Défilement du bandeau »
// stops it where it is and sets it going again, ticked while it scrolls.
#include <QAction>

#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/every_game.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// Plays every game case through the same path: SetUp answers the start number's prompt and opens
// the game from the intro window. The tests then switch the ticker through its menu item and read
// the result from Timer1 and the panel's caption. Timer1 is fired by hand, so no test waits for
// the clock.
class TickerWindow : public WindowTest, public ::testing::WithParamInterface<GameCase> {
protected:
    app::GameWindow* window() const { return app::gameWindow(GetParam().game); }

    void SetUp() override {
        WindowTest::SetUp();
        // Variants count from 1 but draws from 0: variant 3 queues a draw of 2, and 0 queues none.
        if (GetParam().variante) random.draws = {static_cast<std::uint16_t>(GetParam().variante - 1)};
        // Queued before the click, which starts the game that asks for it.
        dialogs.then(type(QString::fromStdString(GetParam().number)));
        click(app::intro->gameButton(GetParam().game));
        ASSERT_TRUE(window()->isVisible());
    }

    QString caption() const { return window()->tickerPanel->caption(); }
};

TEST_P(TickerWindow, TheDisplayItemStopsTheTickerWhereItIsAndSetsItGoingAgain) {
    QAction* item = window()->Defilement1;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isCheckable());
    EXPECT_TRUE(window()->Timer1->running());
    window()->Timer1->fire();
    const QString scrolled = caption();

    menu(window(), QStringLiteral("Defilement1"));
    EXPECT_FALSE(window()->Timer1->running());
    // Equal to the caption after one step: stopping neither rewinds nor advances the text.
    EXPECT_EQ(caption(), scrolled);
    EXPECT_FALSE(window()->tickerScrolls());

    menu(window(), QStringLiteral("Defilement1"));
    EXPECT_TRUE(window()->Timer1->running());
    window()->Timer1->fire();
    EXPECT_NE(caption(), scrolled);
}

TEST_P(TickerWindow, AStoppedTickerStaysStillInTheNextGame) {
    menu(window(), QStringLiteral("Defilement1"));
    // The first answer was used up in SetUp, so the second game needs its own.
    dialogs.then(type(QString::fromStdString(GetParam().number)));
    window()->Quiter2Click();
    click(app::intro->gameButton(GetParam().game));
    ASSERT_TRUE(window()->isVisible());
    EXPECT_FALSE(window()->Timer1->running());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TickerWindow, ::testing::ValuesIn(everyGame()));

}  // namespace
