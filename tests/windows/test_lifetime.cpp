// When the program ends: closing the chooser ends it; nothing else does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <set>

#include "about/window/copyright.h"
#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"
#include "ui/fonts.h"

namespace {

using namespace testing_support;

class Lifetime : public WindowTest {
protected:
    // Runs the event loop as the program does, with steps played in it; a
    // watchdog ends it with 99 if nothing else does. Timers of a run go with
    // it (later() sets one): left behind, a watchdog would end an event loop
    // of a later test.
    int runLoop(std::function<void()> steps) {
        QObject run;
        scope_ = &run;
        QTimer::singleShot(0, &run, [steps] { steps(); });
        QTimer::singleShot(30000, &run, [] { QCoreApplication::exit(99); });
        const int status = QApplication::exec();
        scope_ = nullptr;
        return status;
    }
    // Runs act after ms, within the current run only.
    void later(int ms, std::function<void()> act) { QTimer::singleShot(ms, scope_, std::move(act)); }

    QObject* scope_ = nullptr;
};

TEST_F(Lifetime, ClosingTheChooserEndsTheProgramEvenWithTheAboutWindowOpen) {
    const int status = runLoop([] {
        app::copyright->Show();
        app::intro->close();
    });
    EXPECT_EQ(status, 0) << "the loop ended through the chooser's close, not the watchdog";
}

TEST_F(Lifetime, HidingTheChooserAndClosingOtherWindowsNeverEndsIt) {
    dialogs.then(type("10"));
    const int status = runLoop([this] {
        click(app::intro->BitBtn6);  // the chooser hides
        app::copyright->Show();
        app::copyright->close();
        gameWindowOf(6)->close();  // back to the chooser
        later(200, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(status, 7);
    EXPECT_TRUE(app::intro->isVisible());
}

// Cells pressed through the accessibility interface under a real cell prompt
// open no other prompt; the chooser's "Quitter", reached there too, still
// ends the program.
TEST_F(Lifetime, UnderACellsPromptPressesOpenNoOtherAndQuitterEndsTheProgram) {
    dialogs.then(type("10"));
    click(app::intro->BitBtn6);
    app::GameWindow* grid = gameWindowOf(6);
    ASSERT_TRUE(grid->isVisible());
    ui::setDialogs(nullptr);
    std::vector<ui::BitBtn*> products;
    for (const auto& [number, cell] : grid->cells())
        if (app::takesEntry(app::puzzleOf(app::Game::Grid, app::currentBoard()), number)) products.push_back(cell);
    ASSERT_GT(products.size(), 11u);
    std::set<QWidget*> prompts;
    int pressed = 0;
    const int status = runLoop([&] {
        auto* watch = new QTimer(scope_);
        QObject::connect(watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "InputQuery" && w->isVisible()) prompts.insert(w);
        });
        watch->start(10);
        later(100, [&] {
            for (std::size_t i = 1; i <= 10; ++i) {
                QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(products[i]);
                a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        });
        // Once every press has ended (an animated click), "Quitter": the
        // menu item's press through the accessibility interface triggers it.
        for (std::size_t i = 1; i <= 10; ++i)
            QObject::connect(products[i], &QAbstractButton::clicked, scope_, [&] {
                if (++pressed == 10) app::intro->Quiter2->trigger();
            });
        click(products[0]);
    });
    EXPECT_EQ(pressed, 10);
    EXPECT_EQ(prompts.size(), 1u) << "one prompt at a time";
    EXPECT_EQ(status, 0) << "the loop ended through the chooser's close, not the watchdog";
}

TEST(StartUp, OnlyTheChooserIsBuiltAtStartAndAWindowIsBuiltAtItsFirstShow) {
    std::vector<std::pair<std::string, bool>> expected;
    for (const char* name : {"intro", "Carre_magique4", "Carre_magique1", "Carre_magique2", "Carre_magique3",
                             "copyright", "Calculs", "Grille_chiffree"})
        expected.push_back({name, std::string(name) == "intro"});
    const auto& built = builtAtStart();
    ASSERT_GE(built.size(), expected.size());
    EXPECT_EQ(decltype(expected)(built.begin(), built.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected)
        << "the windows in their creation order, built or not";
    // The windows of the games added since come after, not built either.
    std::set<std::string> gameWindows;
    for (const app::GameInfo& g : app::games()) gameWindows.insert(g.layout().form.name);
    for (std::size_t i = expected.size(); i < built.size(); ++i) {
        EXPECT_EQ(gameWindows.count(built[i].first), 1u) << built[i].first;
        EXPECT_FALSE(built[i].second) << built[i].first;
    }
    EXPECT_EQ(built.size(), app::games().size() + 2) << "the chooser, the About window and one window per game";
}

TEST(StartUp, AWindowBuildsItsControlsOnceAtItsFirstShow) {
    struct Counting : ui::Form {
        Counting() : ui::Form({"counting", "", 100, 100, 96, {}}) {}
        int builds = 0;
        void buildControls() override { ++builds; }
    } form;
    EXPECT_EQ(form.builds, 0);
    form.Show();
    form.Close();
    form.Show();
    EXPECT_EQ(form.builds, 1);
    form.Close();
}

TEST(Typefaces, EveryFaceOfTheLayoutsIsInstalled) {
    // Missing faces would fall back to whatever the machine has; the set-up
    // script installs these.
    for (const char* face : {"System", "MS Sans Serif", "Arial", "Normande BT", "Vineta BT", "PosterBodoni BT"}) {
        const QString family = ui::familyFor(QString::fromUtf8(face));
        EXPECT_NE(family, QString::fromUtf8(face)) << face << " has a stand-in";
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString() << " for " << face;
    }
}

}  // namespace
