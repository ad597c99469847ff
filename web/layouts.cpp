// The windows' layouts for the page, as the desktop builds its windows from
// them: the chooser with its game buttons and rules, and each game's window
// (form, panels, cells, fonts, colours, bevels), in design pixels. Colours go
// out as "#rrggbb"; pictures by their file name in the site ("chooser1.svg").
//
//   torvelin.chooserLayout();  // {form, panel, buttons: [{button, tabOrder, glyph, spacing, game}], rules, levels}
//   torvelin.gameLayout("carre3");
#include <string>
#include <string_view>

#include "app/logic/games.h"
#include "app/logic/grid_moves.h"
#include "app/logic/speech.h"
#include "layout/colours.h"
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
        val rules = val::array();
        for (const app::Rule* rule : app::rules()) {
            val r = val::object();
            r.set("item", text(rule->item));
            r.set("menuText", text(rule->menuText));
            r.set("message", text(rule->message));
            rules.call<void>("push", r);
        }
        v.set("rules", rules);
        // Fichier's items that start a game at a level of generated puzzles.
        val levels = val::array();
        for (const app::GameInfo& game : app::games()) {
            if (!game.levels) continue;
            val l = val::object();
            l.set("game", text(game.cliName));
            l.set("item", text(game.levels->item));
            l.set("menuText", text(game.levels->menuText));
            levels.call<void>("push", l);
        }
        v.set("levels", levels);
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
        return v;
    });
}

// What the arrows do not tell: "bord de la grille" and the like, "" for none.
val moveNotice(const val& puzzle, int from, const std::string& direction, bool toEntry) {
    return guarded([&] { return app::moveNotice(puzzleFrom(puzzle), from, directionNamed(direction), toEntry); });
}

// Whether a key typing this text on a cell opens its entry.
val opensEntry(const std::string& typed) {
    return guarded([&] { return app::opensEntry(typed); });
}

val givenCellNotice() {
    return guarded([] { return std::string(app::kGivenCellNotice); });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_layouts) {
    using namespace web;
    bind("chooserLayout", &chooserLayout);
    bind("gameLayout", &gameLayout);
    bind("moveNotice", &moveNotice);
    bind("opensEntry", &opensEntry);
    bind("givenCellNotice", &givenCellNotice);
}
