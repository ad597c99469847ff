// The windows' layouts for the page, as the desktop builds its windows from
// them: the chooser with its game buttons, and each game's window (form,
// panels, cells, fonts, colours, bevels), in design pixels, each with its
// menu bar as the page shows it (app/logic/menus.h). Colours go
// out as "#rrggbb"; pictures by their file name in the site ("chooser1.svg").
//
//   torvelin.chooserLayout();  // {form, panel, buttons: [{button, tabOrder, glyph, spacing, game}], menuBar}
//   torvelin.gameLayout("carre3");
//   torvelin.aboutLayout();  // {form, panel, image, labels: [{name, left, top, caption, font, greyBackground}], ok,
//   open, closed} torvelin.highContrastLook(given);  // {colour, bold} torvelin.contrastRatio("#000080", "#c0c0c0");
//   // 8.8
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/logic/games.h"
#include "app/logic/menus.h"
#include "layout/colours.h"
#include "layout/contrast.h"
#include "layout/windows.h"
#include "web/bindings.h"

namespace web {

namespace {

val colourObject(layouts::Colour colour) { return val(cssColour(colour)); }

const char* bevelName(layouts::Bevel bevel) {
    switch (bevel) {
    case layouts::Bevel::None: return "none";
    case layouts::Bevel::Lowered: return "lowered";
    case layouts::Bevel::Raised: return "raised";
    }
    return "none";
}

// A resource ":/pictures/name.svg" as the site serves it: "name.svg".
val pictureFile(const char* resource) {
    if (!resource) return val::null();
    const std::string_view r(resource);
    const std::size_t slash = r.rfind('/');
    return text(slash == std::string_view::npos ? r : r.substr(slash + 1));
}

val rectObject(const layouts::Rect& r) {
    val v = val::object();
    v.set("left", r.left);
    v.set("top", r.top);
    v.set("width", r.width);
    v.set("height", r.height);
    return v;
}

val fontObject(const layouts::FontSpec& f) {
    val v = val::object();
    v.set("face", text(f.face));
    v.set("height", f.height);
    v.set("colour", colourObject(f.colour));
    v.set("bold", f.bold);
    return v;
}

val formObject(const layouts::FormSpec& f) {
    val v = val::object();
    v.set("name", text(f.name));
    v.set("caption", text(f.caption));
    v.set("clientWidth", f.clientWidth);
    v.set("clientHeight", f.clientHeight);
    v.set("designDpi", f.designDpi);
    v.set("font", fontObject(f.font));
    v.set("icon", pictureFile(f.icon));
    return v;
}

val panelObject(const layouts::PanelSpec& p) {
    val v = val::object();
    v.set("name", text(p.name));
    v.set("rect", rectObject(p.rect));
    v.set("caption", text(p.caption));
    val style = val::object();
    style.set("outer", val(bevelName(p.style.outer)));
    style.set("inner", val(bevelName(p.style.inner)));
    style.set("bevelWidth", p.style.bevelWidth);
    style.set("borderWidth", p.style.borderWidth);
    v.set("style", style);
    v.set("font", fontObject(p.font));
    v.set("colour", colourObject(p.colour));
    v.set("rightAligned", p.rightAligned);
    return v;
}

val buttonObject(const layouts::ButtonSpec& b) {
    val v = val::object();
    v.set("name", text(b.name));
    v.set("rect", rectObject(b.rect));
    v.set("caption", text(b.caption));
    v.set("font", fontObject(b.font));
    v.set("win31", b.style == layouts::ButtonStyle::Win31);
    return v;
}

const char* actionName(layouts::MenuAction action) {
    switch (action) {
    case layouts::MenuAction::StartLevel: return "startLevel";
    case layouts::MenuAction::PrintSheets: return "printSheets";
    case layouts::MenuAction::Close: return "close";
    case layouts::MenuAction::About: return "about";
    case layouts::MenuAction::ShowRule: return "showRule";
    case layouts::MenuAction::HighContrast: return "highContrast";
    case layouts::MenuAction::NewGame: return "newGame";
    case layouts::MenuAction::Hint: return "hint";
    case layouts::MenuAction::GameRule: return "gameRule";
    }
    return "none";
}

// {name, menus: [{name, text, items: [{name, text, action, shortcut,
// separatorBefore, checkable, game (startLevel), message (showRule)}]}]}
val menuBarObject(const layouts::MenuBar& bar) {
    val menus = val::array();
    for (const layouts::Menu& m : bar.menus) {
        val items = val::array();
        for (const layouts::MenuItem& item : m.items) {
            val i = val::object();
            i.set("name", text(item.name));
            i.set("text", text(item.text));
            i.set("action", val(actionName(item.action)));
            i.set("shortcut", text(item.shortcut));
            i.set("separatorBefore", item.separatorBefore);
            i.set("checkable", item.checkable());
            const auto subject = static_cast<std::size_t>(item.subject);
            if (item.action == layouts::MenuAction::StartLevel) i.set("game", text(app::games()[subject].cliName));
            if (item.action == layouts::MenuAction::ShowRule) i.set("message", text(app::rules().at(subject)->message));
            items.call<void>("push", i);
        }
        val menu = val::object();
        menu.set("name", text(m.name));
        menu.set("text", text(m.text));
        menu.set("items", items);
        menus.call<void>("push", menu);
    }
    val v = val::object();
    v.set("name", text(bar.name));
    v.set("menus", menus);
    return v;
}

val chooserLayout() {
    return guarded([] {
        const layouts::Chooser& c = app::chooserLayout();
        val v = val::object();
        v.set("form", formObject(c.form));
        v.set("panel", panelObject(c.panel));
        val buttons = val::array();
        for (const app::GameInfo& game : app::games()) {
            const layouts::ChooserButton b = game.button();
            val button = val::object();
            button.set("button", buttonObject(b.button));
            button.set("tabOrder", b.tabOrder);
            button.set("glyph", pictureFile(b.glyph.resource));
            button.set("glyphWidth", b.glyph.width);
            button.set("glyphHeight", b.glyph.height);
            button.set("spacing", b.spacing);
            button.set("game", text(game.cliName));
            buttons.call<void>("push", button);
        }
        v.set("buttons", buttons);
        v.set("menuBar", menuBarObject(app::chooserMenus(layouts::Edge::Page)));
        return v;
    });
}

val gameLayout(const std::string& game) {
    return guarded([&] {
        const layouts::GameLayout& g = gameNamed(game).layout();
        val v = val::object();
        v.set("form", formObject(g.form));
        v.set("blackBackground", g.blackBackground);
        v.set("ticker", panelObject(g.ticker));
        v.set("verifPanel", panelObject(g.verifPanel));
        v.set("verifButton", buttonObject(g.verifButton));
        v.set("verifIsDefault", g.verifIsDefault);
        v.set("cellPanel", panelObject(g.cellPanel));
        v.set("innerPanel", g.hasInnerPanel ? panelObject(g.innerPanel) : val::null());
        val cells = val::array();
        for (const layouts::Cell& c : g.cells) {
            val cell = buttonObject({"", c.rect, c.caption, c.font, c.style});
            cell.set("button", c.button);
            cell.set("row", c.row);
            cell.set("col", c.col);
            cells.call<void>("push", cell);
        }
        v.set("cells", cells);
        v.set("marker", g.hasMarker ? pictureFile(g.marker.resource) : val::null());
        v.set("markerWidth", g.marker.width);
        v.set("markerHeight", g.marker.height);
        v.set("menuBar", menuBarObject(app::gameMenus(gameNamed(game), layouts::Edge::Page)));
        return v;
    });
}

val aboutLayout() {
    return guarded([] {
        const layouts::About& a = layouts::about();
        val v = val::object();
        v.set("form", formObject(a.form));
        v.set("panel", panelObject(a.panel));
        v.set("image", rectObject(a.image3));
        val labels = val::array();
        for (const layouts::Label& l : a.labels) {
            val label = val::object();
            label.set("name", text(l.name));
            label.set("left", l.left);
            label.set("top", l.top);
            label.set("caption", text(l.caption));
            label.set("font", fontObject(l.font));
            label.set("background", l.greyBackground ? colourObject(layouts::Colour::clGray) : val::null());
            labels.call<void>("push", label);
        }
        v.set("labels", labels);
        v.set("ok", buttonObject(a.ok));
        v.set("open", pictureFile(a.open.resource));
        v.set("closed", pictureFile(a.closed.resource));
        return v;
    });
}

// A cell's text in high contrast, given or to fill.
val highContrastLook(bool given) {
    return guarded([&] {
        const layouts::CellLook look = layouts::highContrastLook(given);
        val v = val::object();
        v.set("colour", colourObject(look.colour));
        v.set("bold", look.bold);
        return v;
    });
}

// "#rrggbb" as the colour it names.
layouts::Rgb rgbOf(const std::string& css) {
    const auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not a colour: '" + css + "'");
    };
    if (css.size() != 7 || css[0] != '#') throw std::invalid_argument("not a colour: '" + css + "'");
    const auto part = [&](std::size_t i) { return static_cast<std::uint8_t>(digit(css[i]) * 16 + digit(css[i + 1])); };
    return {part(1), part(3), part(5)};
}

// The contrast ratio of two "#rrggbb" colours, 1 to 21.
val contrastRatio(const std::string& a, const std::string& b) {
    return guarded([&] { return layouts::contrastRatio(rgbOf(a), rgbOf(b)); });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_layouts) {
    using namespace web;
    bind("chooserLayout", &chooserLayout);
    bind("gameLayout", &gameLayout);
    bind("aboutLayout", &aboutLayout);
    bind("highContrastLook", &highContrastLook);
    bind("contrastRatio", &contrastRatio);
}
