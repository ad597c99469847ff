// The desktop's menu bars as the logic's table writes them (app/logic/menus.h),
// for the chooser and every game's window: menus and items in order, names,
// texts with their access keys, shortcuts, separators, check boxes; and the
// bar ui::Form builds from any table.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <deque>
#include <string>
#include <vector>

#include "app/logic/menus.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"
#include "ui/dialogs.h"

namespace {

using namespace testing_support;
using layouts::MenuAction;

// A bar as the table would write what the window shows: every QAction of
// every menu, a separator marking the item after it, a check box item one
// that does what the table's check boxes do. Its texts are held in texts.
layouts::MenuBar seen(QMainWindow* window, std::deque<std::string>& texts) {
    const auto keep = [&texts](const QString& s) { return std::string_view(texts.emplace_back(s.toStdString())); };
    layouts::MenuBar bar{.name = keep(window->menuBar()->objectName()), .menus = {}};
    for (QAction* title : window->menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu) continue;
        EXPECT_EQ(title->objectName(), menu->objectName());
        layouts::Menu m{.name = keep(menu->objectName()), .text = keep(menu->title()), .items = {}};
        bool separator = false;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                separator = true;
                continue;
            }
            const QString shortcut = a->shortcut().toString(QKeySequence::PortableText);
            // The shortcut is written after a tab, as the menu draws it.
            const QString after = a->text().section(QLatin1Char('\t'), 1);
            EXPECT_EQ(after.toStdString(), a->shortcut().toString(QKeySequence::NativeText).toStdString())
                << a->objectName().toStdString();
            m.items.push_back({.name = keep(a->objectName()),
                               .text = keep(a->text().section(QLatin1Char('\t'), 0, 0)),
                               .action = a->isCheckable() ? MenuAction::HighContrast : MenuAction::About,
                               .shortcut = keep(shortcut),
                               .separatorBefore = separator});
            separator = false;
        }
        bar.menus.push_back(std::move(m));
    }
    return bar;
}

void expectShows(QMainWindow* window, const layouts::MenuBar& table, const std::string& what) {
    std::deque<std::string> texts;
    const layouts::MenuBar shown = seen(window, texts);
    EXPECT_EQ(shown.name, table.name) << what;
    ASSERT_EQ(shown.menus.size(), table.menus.size()) << what;
    for (std::size_t m = 0; m < table.menus.size(); ++m) {
        const layouts::Menu &s = shown.menus[m], &t = table.menus[m];
        EXPECT_EQ(s.name, t.name) << what;
        EXPECT_EQ(s.text, t.text) << what;
        ASSERT_EQ(s.items.size(), t.items.size()) << what << ", " << t.name;
        for (std::size_t i = 0; i < t.items.size(); ++i) {
            const layouts::MenuItem &si = s.items[i], &ti = t.items[i];
            const std::string where = what + ", " + std::string(ti.name);
            EXPECT_EQ(si.name, ti.name) << where;
            EXPECT_EQ(si.text, ti.text) << where;
            EXPECT_EQ(si.shortcut, ti.shortcut) << where;
            EXPECT_EQ(si.separatorBefore, ti.separatorBefore) << where;
            EXPECT_EQ(si.checkable(), ti.checkable()) << where;
        }
    }
}

class Menus : public WindowTest {};

TEST_F(Menus, EveryWindowShowsTheBarOfTheTable) {
    expectShows(app::intro, app::chooserMenus(layouts::Edge::Desktop), "chooser");
    for (const app::GameInfo& g : app::games()) {
        app::GameWindow* w = app::gameWindow(g.game);
        w->ensureBuilt();
        expectShows(w, app::gameMenus(g, layouts::Edge::Desktop), std::string(g.cliName));
    }
}

// Any table: its separators drawn, a check box ticked as its state says each
// time its menu opens, and under an open dialog only the handler that runs
// under it.
TEST_F(Menus, AFormBuildsAnyTable) {
    const layouts::MenuBar table{
        .name = "Barre1",
        .menus = {{.name = "Essai1",
                   .text = "&Essai",
                   .items = {{.name = "Premier1", .text = "&Premier", .action = MenuAction::About},
                             {.name = "Coche1",
                              .text = "&Coche",
                              .action = MenuAction::HighContrast,
                              .shortcut = "Ctrl+K",
                              .separatorBefore = true},
                             {.name = "Fin1", .text = "&Fin", .action = MenuAction::Close}}}}};
    ui::Form form(app::chooserLayout().form);
    bool ticked = true;
    std::vector<std::string> ran;
    form.buildMenuBar(table, [&](const layouts::MenuItem& item, QAction* action) -> ui::Form::MenuHandler {
        EXPECT_EQ(action->objectName().toStdString(), item.name);
        const auto run = [&ran, name = std::string(item.name)] { ran.push_back(name); };
        if (item.checkable()) return {run, ui::Form::UnderDialog::Waits, [&ticked] { return ticked; }};
        return {run, item.action == MenuAction::Close ? ui::Form::UnderDialog::Runs : ui::Form::UnderDialog::Waits};
    });
    expectShows(&form, table, "fixture");

    QMenu* essai = form.menuNamed("Essai1");
    QAction* box = form.findChild<QAction*>(QStringLiteral("Coche1"));
    for (bool state : {true, false}) {
        ticked = state;
        essai->popup(QPoint());
        EXPECT_EQ(box->isChecked(), state);
        essai->hide();
    }
    EXPECT_THROW(form.menuNamed("Autre1"), std::out_of_range);

    const std::vector<const char*> items{"Premier1", "Coche1", "Fin1"};
    Answer a = press(ui::ModalResult::Ok);
    a.whileOpen = [&] {
        for (const char* item : items) menu(&form, item);
    };
    dialogs.then(a);
    ui::dialogs().messageDlg(QStringLiteral("Ouvert"), ui::MsgType::Information, ui::mbOK);
    EXPECT_EQ(ran, std::vector<std::string>{"Fin1"});
    ran.clear();
    for (const char* item : items) menu(&form, item);
    EXPECT_EQ(ran, (std::vector<std::string>{"Premier1", "Coche1", "Fin1"}));
}

}  // namespace
