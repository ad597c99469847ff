// The menu bars of the chooser and of every game's window, as the desktop
// and the page show them: one table, the same on both front ends but for
// what one cannot do, its game items from the table of games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/logic/menus.h"

namespace {

using layouts::Edge;
using layouts::MenuAction;
using layouts::MenuBar;
using layouts::MenuItem;

// A window with a menu bar, as each front end shows it.
struct Window {
    std::string name;
    MenuBar desktop, page;
};

std::vector<Window> windows() {
    std::vector<Window> all{{"chooser", app::chooserMenus(Edge::Desktop), app::chooserMenus(Edge::Page)}};
    for (const app::GameInfo& g : app::games())
        all.push_back({std::string(g.cliName), app::gameMenus(g, Edge::Desktop), app::gameMenus(g, Edge::Page)});
    return all;
}

// The character after the text's "&"; "" where none, or more than one.
std::string accessKey(std::string_view text) {
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size() || text.find('&', at + 1) != std::string_view::npos)
        return "";
    return std::string(1, text[at + 1]);
}

std::string lower(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Access keys: one a text, a plain letter, which Qt and the page (which
// compares letters without their accents) read alike, none twice in a bar's
// titles nor in a menu's items.
TEST(Menus, EveryTitleAndItemHasItsOwnPlainLetter) {
    for (const Window& w : windows())
        for (const MenuBar* bar : {&w.desktop, &w.page}) {
            std::set<std::string> titles;
            for (const layouts::Menu& menu : bar->menus) {
                const std::string key = accessKey(menu.text);
                ASSERT_TRUE(key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) << menu.text;
                EXPECT_TRUE(titles.insert(lower(key)).second) << w.name << ": " << menu.text;
                std::set<std::string> items;
                for (const MenuItem& item : menu.items) {
                    const std::string k = accessKey(item.text);
                    ASSERT_TRUE(k.size() == 1 && std::isalpha(static_cast<unsigned char>(k[0]))) << item.text;
                    EXPECT_TRUE(items.insert(lower(k)).second) << w.name << ": " << item.text;
                }
            }
        }
}

// A window's controls are found by their names, and its shortcuts, Ctrl and
// a key (Alt and a letter are the access keys), each run one item.
TEST(Menus, NamesAndShortcutsAreEachOnceInAWindow) {
    for (const Window& w : windows())
        for (const MenuBar* bar : {&w.desktop, &w.page}) {
            std::set<std::string_view> names{bar->name};
            std::set<std::string_view> shortcuts;
            for (const layouts::Menu& menu : bar->menus) {
                EXPECT_TRUE(names.insert(menu.name).second) << w.name << ": " << menu.name;
                for (const MenuItem& item : menu.items) {
                    EXPECT_TRUE(names.insert(item.name).second) << w.name << ": " << item.name;
                    if (item.shortcut.empty()) continue;
                    EXPECT_TRUE(item.shortcut.starts_with("Ctrl+")) << item.shortcut;
                    EXPECT_TRUE(shortcuts.insert(item.shortcut).second) << w.name << ": " << item.shortcut;
                }
            }
        }
}

// The items of a bar, by name, with where they come in it.
struct Placed {
    const MenuItem* item;
    std::string_view menu, menuText;
};
std::vector<Placed> itemsOf(const MenuBar& bar) {
    std::vector<Placed> all;
    for (const layouts::Menu& menu : bar.menus)
        for (const MenuItem& item : menu.items) all.push_back({&item, menu.name, menu.text});
    return all;
}

// Both front ends show one bar: the same menus and items in the same order,
// with the same texts, shortcuts, separators and actions, but for what one
// of them cannot do: the page closes no browser tab, and the desktop takes
// high contrast from its command line.
TEST(Menus, BothFrontEndsShowTheSameBarButForWhatOneCannotDo) {
    const std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> oneEdgeOnly{
        // window: {items on the desktop alone, on the page alone}
        {"chooser", {{"Quiter2"}, {"Contrasteleve1"}}},
    };
    for (const Window& w : windows()) {
        const std::vector<Placed> desktop = itemsOf(w.desktop), page = itemsOf(w.page);
        const auto namesOf = [](const std::vector<Placed>& items) {
            std::set<std::string> names;
            for (const Placed& p : items) names.emplace(p.item->name);
            return names;
        };
        const std::set<std::string> onDesktop = namesOf(desktop), onPage = namesOf(page);
        std::set<std::string> desktopAlone, pageAlone;
        std::set_difference(onDesktop.begin(), onDesktop.end(), onPage.begin(), onPage.end(),
                            std::inserter(desktopAlone, desktopAlone.end()));
        std::set_difference(onPage.begin(), onPage.end(), onDesktop.begin(), onDesktop.end(),
                            std::inserter(pageAlone, pageAlone.end()));
        std::pair<std::set<std::string>, std::set<std::string>> expected;
        if (oneEdgeOnly.contains(w.name)) expected = oneEdgeOnly.at(w.name);
        EXPECT_EQ(desktopAlone, expected.first) << w.name;
        EXPECT_EQ(pageAlone, expected.second) << w.name;

        // What both show, alike and in the same order.
        std::vector<Placed> shared;
        for (const Placed& p : page)
            if (onDesktop.contains(std::string(p.item->name))) shared.push_back(p);
        std::size_t next = 0;
        for (const Placed& d : desktop) {
            if (!onPage.contains(std::string(d.item->name))) continue;
            ASSERT_LT(next, shared.size());
            const Placed& p = shared[next++];
            const std::string where = w.name + ": " + std::string(d.item->name);
            EXPECT_EQ(d.item->name, p.item->name) << where;
            EXPECT_EQ(d.menu, p.menu) << where;
            EXPECT_EQ(d.menuText, p.menuText) << where;
            EXPECT_EQ(d.item->text, p.item->text) << where;
            EXPECT_EQ(d.item->shortcut, p.item->shortcut) << where;
            EXPECT_EQ(d.item->action, p.item->action) << where;
            EXPECT_EQ(d.item->subject, p.item->subject) << where;
            EXPECT_EQ(d.item->separatorBefore, p.item->separatorBefore) << where;
        }
        EXPECT_EQ(next, shared.size()) << w.name;
    }
}

const MenuItem* itemDoing(const MenuBar& bar, MenuAction action) {
    for (const Placed& p : itemsOf(bar))
        if (p.item->action == action) return p.item;
    return nullptr;
}

// « Indice » (Ctrl+I) where the game gives a hint, « Règle du jeu » where it
// has a rule: a game without them has no such item, nor its shortcut.
TEST(Menus, AGameWindowHasTheItemsItsGameCanDo) {
    for (const app::GameInfo& g : app::games()) {
        app::GameInfo without = g;
        without.hint = nullptr;
        without.rule = nullptr;
        for (Edge edge : {Edge::Desktop, Edge::Page}) {
            const MenuBar bar = app::gameMenus(g, edge);
            const MenuItem* hint = itemDoing(bar, MenuAction::Hint);
            ASSERT_EQ(hint != nullptr, g.hint != nullptr) << g.cliName;
            if (hint) {
                EXPECT_EQ(hint->name, "Indice1");
                EXPECT_EQ(hint->text, "&Indice");
                EXPECT_EQ(hint->shortcut, "Ctrl+I");
            }
            EXPECT_EQ(itemDoing(bar, MenuAction::GameRule) != nullptr, g.rule != nullptr);
            const MenuBar bare = app::gameMenus(without, edge);
            EXPECT_EQ(itemDoing(bare, MenuAction::Hint), nullptr) << g.cliName;
            EXPECT_EQ(itemDoing(bare, MenuAction::GameRule), nullptr) << g.cliName;
            for (const Placed& p : itemsOf(bare)) EXPECT_EQ(p.item->shortcut, "") << p.item->name;
        }
    }
}

// Fichier starts each game with levels at a level, in the table's order;
// Règle des jeux lists rules() in its order.
TEST(Menus, TheChooserListsTheLevelsAndTheRulesOfTheTable) {
    for (Edge edge : {Edge::Desktop, Edge::Page}) {
        const MenuBar bar = app::chooserMenus(edge);
        std::vector<std::string_view> levels, rules;
        for (const Placed& p : itemsOf(bar)) {
            if (p.item->action == MenuAction::StartLevel) {
                EXPECT_EQ(p.menu, "Fichier1");
                const app::GameInfo& g = app::games()[static_cast<std::size_t>(p.item->subject)];
                ASSERT_NE(g.levels, nullptr) << g.cliName;
                EXPECT_EQ(p.item->text, g.levels->menuText);
                levels.push_back(g.cliName);
            }
            if (p.item->action == MenuAction::ShowRule) {
                EXPECT_EQ(p.menu, "Rgledesjeux1");
                const app::Rule* r = app::rules().at(static_cast<std::size_t>(p.item->subject));
                EXPECT_EQ(p.item->name, r->item);
                EXPECT_EQ(p.item->text, r->menuText);
                rules.push_back(r->item);
            }
        }
        std::vector<std::string_view> expectedLevels, expectedRules;
        for (const app::GameInfo& g : app::games())
            if (g.levels) expectedLevels.push_back(g.cliName);
        for (const app::Rule* r : app::rules()) expectedRules.push_back(r->item);
        EXPECT_EQ(levels, expectedLevels);
        EXPECT_EQ(rules, expectedRules);
    }
}

}  // namespace
