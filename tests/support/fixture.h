// The program's windows, created once for the whole test run as the
// program creates them, and a fixture that puts them back to start.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/games.h"
#include "rt/random_source.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_random.h"
#include "ui/form.h"
#include "ui/widgets.h"

class QWidget;
namespace app {
class GameWindow;
}

namespace testing_support {

// The chooser's game buttons as the layout numbers them (BitBtn1 to
// BitBtn6), and the game and window each starts.
app::Game gameOf(int chooserButton);
ui::BitBtn* chooserButton(int n);
app::GameWindow* gameWindowOf(int chooserButton);

// A window of the program by its instance name.
ui::Form* formNamed(const char* name);
// Each window as start-up left it: whether its controls were built.
std::vector<std::pair<std::string, bool>>& builtAtStart();

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of a window by its objectName.
    template <typename T = QWidget>
    static T* find(QWidget* window, const QString& name) {
        T* w = window->findChild<T*>(name);
        if (!w) ADD_FAILURE() << "no control " << name.toStdString() << " in " << window->objectName().toStdString();
        return w;
    }
    static ui::BitBtn* button(QWidget* window, const QString& name) { return find<ui::BitBtn>(window, name); }
    // Clicks a button as the player does (mouse press and release on it).
    static void click(QWidget* widget);
    // Triggers a menu item by its objectName.
    static void menu(QWidget* window, const QString& name);
    // The windows on screen, chooser and games (not the About window).
    static std::vector<QWidget*> shownWindows();

    ScriptedDialogs dialogs;
    ScriptedRandom random;
};

}  // namespace testing_support
