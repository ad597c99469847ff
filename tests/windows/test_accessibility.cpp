// What the windows tell the accessibility bus: the cells' names and their
// changes, the windows' descriptions, the ticker, what is kept off the bus,
// the prompt asked again, and the cells in high contrast.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

#include "app/logic/puzzle.h"
#include "app/logic/shared.h"
#include "app/logic/speech.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "layout/contrast.h"
#include "support/every_game.h"
#include "support/fixture.h"
#include "ui/contrast.h"
#include "ui/dialogs.h"

namespace {

using namespace testing_support;

std::vector<std::pair<QObject*, QAccessible::Event>> events;
void record(QAccessibleEvent* e) { events.push_back({e->object(), e->type()}); }

int nameChanges(QObject* of = nullptr) {
    int n = 0;
    for (const auto& [object, type] : events)
        if (type == QAccessible::NameChanged && (!of || object == of)) ++n;
    return n;
}

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0) {
    if (!node || depth > 12) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), visit, depth + 1);
}

QString nameOf(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

// The number each game is started with (a crossed grid whose colours fail
// by default); a game not named here, with its default text.
QString numberFor(app::Game game) {
    switch (game) {
    case app::Game::Magic3:
    case app::Game::Magic4:
    case app::Game::Magic5:
    case app::Game::Magic6: return "100";
    case app::Game::Crossed: return "12";
    case app::Game::Grid: return "10";
    default: return ui::text(app::gameInfo(game).start.defaultText);
    }
}

class Speech : public WindowTest, public ::testing::WithParamInterface<app::Game> {
protected:
    void TearDown() override {
        if (ui::highContrast()) {
            ui::setHighContrast(false);
            // Back to the layouts' fonts and colours for the tests after.
            for (const app::GameInfo& g : app::games())
                for (const layouts::Cell& c : g.layout().cells)
                    app::gameWindow(g.game)->cell(c.button)->setFontSpec(c.font);
        }
        WindowTest::TearDown();
    }

    app::GameWindow* start(app::Game game) {
        dialogs.then(type(numberFor(game)));
        click(app::intro->gameButton(game));
        app::GameWindow* w = app::gameWindow(game);
        EXPECT_TRUE(w->isVisible());
        return w;
    }
    // The puzzle on screen, its window's session's: the shared variables hold
    // no game's own state.
    static app::Puzzle onScreen(app::Game game) {
        return app::puzzleOf(game, app::gameWindow(game)->session().board());
    }
    // The first cell to fill in the puzzle on screen.
    static app::PuzzleCell firstToFill(app::Game game) {
        for (const app::PuzzleCell& c : onScreen(game).cells)
            if (!c.given) return c;
        ADD_FAILURE() << "nothing to fill";
        return {};
    }
};

// What the windows announce. Qt passes events on only while an assistive
// technology listens: on a display with the accessibility bus up
// (tests/a11y/session.sh), not on the offscreen platform, where these skip
// unless TORVELIN_NEEDS_A11Y says the bus must be there.
class Announcements : public Speech {
protected:
    void SetUp() override {
        Speech::SetUp();
        // Under the bus the bridge comes up as the program reaches it; a
        // loaded machine may take seconds. Offscreen there is no bridge.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        const int bound = qEnvironmentVariableIsSet("TORVELIN_NEEDS_A11Y") ? 30000 : 2000;
        if (offscreen || !QTest::qWaitFor([] { return QAccessible::isActive(); }, bound)) {
            if (qEnvironmentVariableIsSet("TORVELIN_NEEDS_A11Y")) FAIL() << "the accessibility bridge never came up";
            GTEST_SKIP() << "no accessibility bus: run under tests/a11y/session.sh";
        }
        events.clear();
        QAccessible::installUpdateHandler(&record);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        Speech::TearDown();
    }
};

std::string nameOfGame(const ::testing::TestParamInfo<app::Game>& info) {
    return std::string(app::gameInfo(info.param).cliName);
}

TEST_F(Announcements, TheTickerCrawlsWithoutAnnouncingAnything) {
    app::GameWindow* w = start(app::Game::Magic3);
    events.clear();
    const QString before = w->tickerPanel->caption();
    // Past the ticker's reset at 123 ticks.
    for (int i = 0; i < 250; ++i) w->Timer1->fire();
    EXPECT_NE(w->tickerPanel->caption(), before);
    EXPECT_EQ(nameChanges(), 0);
    EXPECT_EQ(nameOf(w->tickerPanel), QString::fromStdString(app::tickerName(app::Game::Magic3, "100")));
}

class Entry : public Announcements {};

TEST_P(Entry, ChangesTheCellsNameOnceAndAnnouncesIt) {
    app::GameWindow* w = start(GetParam());
    const app::PuzzleCell target = firstToFill(GetParam());
    ui::BitBtn* cell = w->cell(target.button);
    EXPECT_TRUE(nameOf(cell).endsWith(", vide")) << nameOf(cell).toStdString();
    events.clear();
    dialogs.then(type("7"));
    click(cell);
    EXPECT_EQ(nameChanges(), 1);
    EXPECT_EQ(nameChanges(cell), 1);
    const app::Puzzle p = onScreen(GetParam());
    EXPECT_EQ(nameOf(cell).toStdString(), app::cellName(p, p.cells[static_cast<std::size_t>(target.button - 1)], "7"));
    // The same entry again changes nothing and says nothing.
    events.clear();
    dialogs.then(type("7"));
    click(cell);
    EXPECT_EQ(nameChanges(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Entry, ::testing::ValuesIn(tableGames()), nameOfGame);

class EveryWindow : public Speech {};

TEST_P(EveryWindow, NamesEveryFocusableControlAndExposesNothingUnseen) {
    app::GameWindow* w = start(GetParam());
    const app::Puzzle p = onScreen(GetParam());
    EXPECT_EQ(w->accessibleDescription().toStdString(), app::windowDescription(p));

    std::set<QString> objectNames;
    for (QObject* o : w->findChildren<QObject*>()) objectNames.insert(o->objectName());
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(w);
    const QRect seen = root->rect();
    ASSERT_FALSE(seen.isEmpty());
    int cellsFound = 0, focusable = 0;
    walk(root, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        QWidget* widget = qobject_cast<QWidget*>(node->object());
        const std::string what = (widget ? widget->objectName() : name).toStdString();
        if (node->state().focusable) {
            ++focusable;
            EXPECT_FALSE(name.trimmed().isEmpty()) << what;
            EXPECT_EQ(objectNames.count(name), 0u) << what << " is named after its objectName";
        }
        if (widget && widget != w && !node->state().invisible) {
            EXPECT_TRUE(node->rect().intersects(seen)) << what << " lies outside the window";
            EXPECT_NE(widget, w->markerHolder);
            EXPECT_NE(widget, w->emptyHolder);
        }
        for (const app::PuzzleCell& c : p.cells)
            if (widget == w->cell(c.button)) ++cellsFound;
    });
    EXPECT_EQ(cellsFound, static_cast<int>(p.cells.size()));
    EXPECT_GT(focusable, cellsFound);  // the cells and "Vérification" at least
    for (const app::PuzzleCell& c : p.cells)
        EXPECT_EQ(nameOf(w->cell(c.button)).toStdString(),
                  app::cellName(p, c, w->cell(c.button)->caption().toStdString()));
}

// The task is heard as the window opens, not each time the window has the
// keyboard back after a prompt or a message (a screen reader reads a
// window's description at each activation); a new game says it again.
TEST_P(EveryWindow, SaysItsTaskOnOpeningOnly) {
    app::GameWindow* w = start(GetParam());
    const std::string task = app::windowDescription(onScreen(GetParam()));
    EXPECT_EQ(w->accessibleDescription().toStdString(), task);
    QEvent away(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
    QApplication::sendEvent(w, &away);
    QApplication::sendEvent(w, &back);
    EXPECT_EQ(w->accessibleDescription(), "");
    w->Close();
    start(GetParam());
    EXPECT_EQ(w->accessibleDescription().toStdString(), task);
}

// Every game starts with the keyboard on its first cell to fill, whether
// from the chooser, again after a game, or after a win answered « Oui ».
TEST_P(EveryWindow, StartsOnTheFirstCellToFill) {
    app::GameWindow* w = start(GetParam());
    EXPECT_EQ(w->focusWidget(), w->cell(firstToFill(GetParam()).button));
    w->cell(firstToFill(GetParam()).button)->setFocus();
    w->verifButton->setFocus();
    w->Close();
    start(GetParam());
    EXPECT_EQ(w->focusWidget(), w->cell(firstToFill(GetParam()).button));

    // Won, and « Oui »: the new game's first cell.
    const app::Puzzle p = onScreen(GetParam());
    for (const app::PuzzleCell& c : p.cells)
        if (!c.given) {
            dialogs.then(type(QString::fromStdString(c.solution)));
            click(w->cell(c.button));
        }
    w->verifButton->setFocus();
    dialogs.then(press(ui::ModalResult::Yes)).then(type(numberFor(GetParam())));
    click(w->verifButton);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->cell(firstToFill(GetParam()).button));
}

TEST_P(EveryWindow, OffersItsRuleInInfo) {
    app::GameWindow* w = start(GetParam());
    dialogs.then(press(ui::ModalResult::Ok));
    menu(w, "Regle1");
    ASSERT_EQ(dialogs.of(Kind::MessageDlg).size(), 1u);
    EXPECT_EQ(dialogs.last().text.toStdString(), app::rule(w->info()).message);
    EXPECT_EQ(dialogs.last().type, ui::MsgType::Information);
    EXPECT_TRUE(w->isVisible());
}

TEST_P(EveryWindow, HighContrastCellsReadWellAndGivenOnesAreBold) {
    ui::setHighContrast(true);
    app::GameWindow* w = start(GetParam());
    const app::PuzzleCell target = firstToFill(GetParam());
    dialogs.then(type("7"));
    click(w->cell(target.button));
    for (const app::PuzzleCell& c : onScreen(GetParam()).cells) {
        ui::BitBtn* b = w->cell(c.button);
        EXPECT_GE(layouts::contrastRatio(b->fontColour(), layouts::kCellFace), layouts::kHighContrastRatio)
            << "cell " << c.button;
        EXPECT_EQ(b->strong(), c.given) << "cell " << c.button;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EveryWindow, ::testing::ValuesIn(tableGames()), nameOfGame);

TEST_F(Speech, TheDefaultLookKeepsTheLayoutsColours) {
    app::GameWindow* w = start(app::Game::Crossed);
    // Grid 12 draws its given cells in yellow, its blank ones in purple.
    EXPECT_EQ(w->cell(2)->fontColour(), layouts::Colour::clYellow);
    EXPECT_EQ(w->cell(1)->fontColour(), layouts::Colour::clPurple);
}

TEST_F(Speech, ThePromptAskedAgainSaysWhy) {
    dialogs.then(type("5")).then(type("1001")).then(type("100"));
    click(app::intro->gameButton(app::Game::Magic4));
    const auto asked = dialogs.of(Kind::InputQuery);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].notice.isEmpty());
    for (std::size_t i = 1; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].notice, "Nombre hors limites : de 10 à 1000");
        EXPECT_EQ(asked[i].text, asked[0].text) << "the prompt on screen stays as it is";
    }
    EXPECT_TRUE(app::gameWindow(app::Game::Magic4)->isVisible());
}

TEST_F(Speech, TheRealPromptSpeaksItsNoticeAndShowsTheSameText) {
    ui::QtDialogs real;
    QString description, labelName, labelText;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        description = dialog->accessibleDescription();
        auto* label = dialog->findChild<QLabel*>("prompt");
        labelName = nameOf(label);
        labelText = label->text();
        dialog->close();
    });
    poll->start();
    QString value = "10";
    real.inputQuery("Initialisation", "Donnez un nombre à calculer\rde 10 à 1000.", value,
                    "Nombre hors limites : de 10 à 1000");
    EXPECT_EQ(description, "") << "the notice is said once, with the label";
    EXPECT_EQ(labelName, "Nombre hors limites : de 10 à 1000. Donnez un nombre à calculer de 10 à 1000.");
    EXPECT_EQ(labelText, "Donnez un nombre à calculer\nde 10 à 1000.");
}

}  // namespace
