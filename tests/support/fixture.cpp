/*
 * Stands in for the player at the program's windows and dialogs. A dialog call records its
 * question in asked, then takes its reply through next, from the script while that has entries and
 * from answerer afterwards. SetUp installs the scripted dialogs and random source and brings the
 * long-lived windows back to start; TearDown checks that the script was used up and takes both out
 * again. The windows must have been created before the first SetUp.
 */
#include "support/fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include "about/window/copyright.h"
#include "app/logic/shared.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"

namespace testing_support {

Answer type(const QString& text) { return Answer{text, ui::ModalResult::Ok, {}}; }
Answer cancel() { return Answer{std::nullopt, ui::ModalResult::Cancel, {}}; }
// typed stays empty, so an input query given this answer returns false as it does for Cancel,
// whatever the button.
Answer press(ui::ModalResult result) { return Answer{std::nullopt, result, {}}; }

// The question must already be in asked, because answerer is handed asked.back().
Answer ScriptedDialogs::next(const char* what) {
    if (script.empty() && answerer) {
        Answer a = answerer(asked.back());
        if (a.whileOpen) a.whileOpen();
        return a;
    }
    if (script.empty()) {
        // The failure is recorded without ending the test, and Cancel lets the code that asked
        // carry on.
        ADD_FAILURE() << "unscripted " << what << ": " << (asked.empty() ? "" : asked.back().text.toStdString());
        return cancel();
    }
    // Taken off the queue before the hook runs, so a dialog opened from whileOpen gets the next
    // answer and not this one again.
    Answer a = std::move(script.front());
    script.pop_front();
    if (a.whileOpen) a.whileOpen();
    return a;
}

bool ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    return inputQuery(caption, prompt, value, QString());
}

bool ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) {
    // Recorded before value is overwritten, so asked keeps the text the prompt opened with. On
    // Cancel value stays as it was.
    asked.push_back({Kind::InputQuery, caption, prompt, value});
    asked.back().notice = notice;
    const Answer a = next("input query");
    if (!a.typed) return false;
    value = *a.typed;
    return true;
}

QString ScriptedDialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                                  const ui::PromptHint& hint) {
    asked.push_back(
        {Kind::InputBox, caption, prompt, hint.typed.value_or(defaultText), ui::MsgType::Information, 0, {}, hint});
    const Answer a = next("input box");
    // Cancel gives back defaultText, even when the prompt was recorded as showing hint.typed.
    return a.typed ? *a.typed : defaultText;
}

ui::ModalResult ScriptedDialogs::messageDlg(const QString& text, ui::MsgType type, ui::Buttons buttons) {
    asked.push_back({Kind::MessageDlg, ui::captionOf(type), text, {}, type, buttons});
    return next("message dialog").result;
}

ui::ModalResult ScriptedDialogs::messageDlg(const QString& text, ui::MsgType type, ui::Buttons buttons,
                                            const QString& spoken) {
    asked.push_back({Kind::MessageDlg, ui::captionOf(type), text, {}, type, buttons});
    asked.back().spoken = spoken;
    return next("message dialog").result;
}

void ScriptedDialogs::showMessage(const QString& text) {
    asked.push_back({Kind::Message, ui::applicationTitle(), text, {}, ui::MsgType::Information, ui::mbOK});
    // The result is dropped, but a scripted run still spends one entry on the message.
    next("message");
}

void ScriptedDialogs::showError(const QString& text) {
    asked.push_back({Kind::Error, ui::applicationTitle(), text, {}, ui::MsgType::Error, ui::mbOK});
    next("error box");
}

std::vector<Asked> ScriptedDialogs::of(Kind kind) const {
    std::vector<Asked> found;
    for (const Asked& a : asked)
        if (a.kind == kind) found.push_back(a);
    return found;
}

app::Game gameOf(int chooserButton) { return app::gameOfButton(chooserButton).game; }

ui::BitBtn* chooserButton(int n) { return app::intro->gameButton(gameOf(n)); }

app::GameWindow* gameWindowOf(int chooserButton) { return app::gameWindow(gameOf(chooserButton)); }

// The search ends at the first top-level widget of that name; if it is no ui::Form, the result is
// null.
ui::Form* formNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return dynamic_cast<ui::Form*>(w);
    return nullptr;
}

std::vector<std::pair<std::string, bool>>& builtAtStart() {
    static std::vector<std::pair<std::string, bool>> windows;
    return windows;
}

std::vector<QWidget*> WindowTest::shownWindows() {
    std::vector<QWidget*> shown;
    if (app::intro->isVisible()) shown.push_back(app::intro);
    for (const app::GameInfo& g : app::games())
        if (app::gameWindow(g.game)->isVisible()) shown.push_back(app::gameWindow(g.game));
    return shown;
}

void WindowTest::SetUp() {
    // Every window with its controls, as a player finds each window he opens.
    for (const auto& [name, built] : builtAtStart()) formNamed(name.c_str())->ensureBuilt();
    // Installed before the windows are closed, so a question asked on closing comes here; the
    // clearing at the end keeps it out of the test's record.
    ui::setDialogs(&dialogs);
    rt::setRandom(&random);
    for (const app::GameInfo& g : app::games())
        if (app::GameWindow* w = app::gameWindow(g.game); w->isVisible()) w->Close();
    if (app::copyright->isVisible()) app::copyright->Close();
    app::resetSharedState();
    app::intro->Show();
    dialogs.asked.clear();
    dialogs.script.clear();
}

void WindowTest::TearDown() {
    // Checked first, because closing a window could take an answer and the clear below empties the
    // script.
    EXPECT_TRUE(dialogs.script.empty()) << dialogs.script.size() << " scripted answers were not asked for";
    for (const app::GameInfo& g : app::games())
        if (app::GameWindow* w = app::gameWindow(g.game); w->isVisible()) w->Close();
    if (app::copyright->isVisible()) app::copyright->Close();
    dialogs.script.clear();
    // dialogs and random are destroyed with the fixture, so the pointers to them must be gone
    // before that.
    ui::setDialogs(nullptr);
    rt::setRandom(nullptr);
}

void WindowTest::click(QWidget* widget) {
    // A failed ASSERT returns from click alone; the calling test goes on.
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not on screen";
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::menu(QWidget* window, const QString& name) {
    auto* action = window->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << "no menu item " << name.toStdString();
    action->trigger();
}

}  // namespace testing_support
