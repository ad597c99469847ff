// The windows' layouts for the page, as the desktop builds its windows from
// them: the chooser with its game buttons, and each game's window (form,
// panels, cells, fonts, colours, bevels), in design pixels, each with its
// menu bar as the page shows it (app/logic/menus.h). Colours go
// out as "#rrggbb"; pictures by their file name in the site ("chooser1.svg").
//
//   torvelin.chooserLayout();  // {form, panel, buttons: [{button, tabOrder, glyph, spacing, game}], menuBar}
//   torvelin.gameLayout("carre3");
//   torvelin.aboutLayout();  // {form, panel, image, labels: [{name, left, top, caption, font, background}], ok,
//                            //  open, closed}
//   torvelin.highContrastLook(given);  // {colour, bold}
//   torvelin.leastHidden(width, height, screen, window, keep, controls);  // {left, top, width, height}:
//                            // layouts::leastHidden, each rectangle a {left, top, width, height}
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/menus.h"
#include "layout/colours.h"
#include "layout/contrast.h"
#include "layout/menus.h"
#include "layout/placement.h"
#include "layout/windows.h"
#include "web/bindings.h"

namespace web {

namespace {

// kPanelStyle sends the text on as a JavaScript string. A value that none of the cases names
// leaves the switch and goes out as "none", just like Bevel::None.
const char* bevelName(layouts::Bevel bevel) {
    switch (bevel) {
    case layouts::Bevel::None: return "none";
    case layouts::Bevel::Lowered: return "lowered";
    case layouts::Bevel::Raised: return "raised";
    }
    return "none";
}

// These words are what the page receives as a menu item's action, so changing one changes what the
// page has to match.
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
    case layouts::MenuAction::TickerScrolls: return "tickerScrolls";
    }
    // None of the cases gives "none", so an action added without a case of its own reaches the
    // page under this word.
    return "none";
}

// A resource ":/pictures/name.svg" as the site serves it: "name.svg"; null for none.
std::optional<std::string_view> pictureFile(const char* resource) {
    // An empty optional goes out as JavaScript null, and only undefined drops a field from its
    // object, so the field stays present for a missing picture.
    if (!resource) return std::nullopt;
    const std::string_view r(resource);
    // The last slash counts, however deep the path: in ":/pictures/chooser1.svg" it is at index
    // 10, and the text from index 11 on is "chooser1.svg".
    const std::size_t slash = r.rfind('/');
    // A resource without a slash is returned whole. The view points into the caller's characters
    // and is only good while they live; valOf copies it into a string of its own.
    return slash == std::string_view::npos ? r : r.substr(slash + 1);
}

using namespace layouts;

// The shapes below that take kRect for a field keep its address, not a copy, so it has to be a
// lasting object declared ahead of them. The same holds for every shape nested in another here.
const Shape<Rect> kRect{
    "Rect", {{"left", &Rect::left}, {"top", &Rect::top}, {"width", &Rect::width}, {"height", &Rect::height}}};

// The colour needs a function rather than a member pointer, because the page is to get the
// cssColour text and not the C++ value.
const Shape<FontSpec> kFont{"Font",
                            {{"face", &FontSpec::face},
                             {"height", &FontSpec::height},
                             {"colour", [](const FontSpec& f) { return cssColour(f.colour); }},
                             {"bold", &FontSpec::bold}}};

const Shape<FormSpec> kForm{"Form",
                            {{"name", &FormSpec::name},
                             {"caption", &FormSpec::caption},
                             {"clientWidth", &FormSpec::clientWidth},
                             {"clientHeight", &FormSpec::clientHeight},
                             {"designDpi", &FormSpec::designDpi},
                             {"font", &FormSpec::font, kFont},
                             {"icon", [](const FormSpec& f) { return pictureFile(f.icon); }}}};

const Shape<PanelStyle> kPanelStyle{"PanelStyle",
                                    {{"outer", [](const PanelStyle& s) { return bevelName(s.outer); }},
                                     {"inner", [](const PanelStyle& s) { return bevelName(s.inner); }},
                                     {"bevelWidth", &PanelStyle::bevelWidth},
                                     {"borderWidth", &PanelStyle::borderWidth}}};

// Shared by the chooser, the About window and the panels of every game window, so a field added or
// renamed here changes all of them.
const Shape<PanelSpec> kPanel{"Panel",
                              {{"name", &PanelSpec::name},
                               {"rect", &PanelSpec::rect, kRect},
                               {"caption", &PanelSpec::caption},
                               {"style", &PanelSpec::style, kPanelStyle},
                               {"font", &PanelSpec::font, kFont},
                               {"colour", [](const PanelSpec& p) { return cssColour(p.colour); }},
                               {"rightAligned", &PanelSpec::rightAligned}}};

// The style goes out as a flag: win31 is true for ButtonStyle::Win31 and false for any other
// style.
const Shape<ButtonSpec> kButton{"Button",
                                {{"name", &ButtonSpec::name},
                                 {"rect", &ButtonSpec::rect, kRect},
                                 {"caption", &ButtonSpec::caption},
                                 {"font", &ButtonSpec::font, kFont},
                                 {"win31", [](const ButtonSpec& b) { return b.style == ButtonStyle::Win31; }}}};

// A game window's cell, drawn as a button.
const Shape<Cell> kCell{"GameCell",
                        {{"button", &Cell::button},
                         {"row", &Cell::row},
                         {"col", &Cell::col},
                         {"rect", &Cell::rect, kRect},
                         {"caption", &Cell::caption},
                         {"font", &Cell::font, kFont},
                         {"win31", [](const Cell& c) { return c.style == ButtonStyle::Win31; }}}};

// An item's game (startLevel) and message (showRule) only where its action
// has them.
const Shape<MenuItem> kMenuItem{"MenuItem",
                                {{"name", &MenuItem::name},
                                 {"text", &MenuItem::text},
                                 {"action", [](const MenuItem& i) { return actionName(i.action); }},
                                 {"shortcut", &MenuItem::shortcut},
                                 {"separatorBefore", &MenuItem::separatorBefore},
                                 {"checkable", [](const MenuItem& i) { return i.checkable(); }},
                                 {"game",
                                  [](const MenuItem& i) {
                                      // For StartLevel the subject is a position in app::games(),
                                      // and it must be a valid one, since it is used as the index
                                      // directly. The action is tested first because for ShowRule
                                      // the same number counts in another list. The undefined of
                                      // the other branch makes Shape leave the field out
                                      // altogether, where null would send it.
                                      return i.action == MenuAction::StartLevel
                                                 ? text(app::games()[static_cast<std::size_t>(i.subject)].cliName)
                                                 : val::undefined();
                                  }},
                                 {"message", [](const MenuItem& i) {
                                      // Here the subject is a position in app::rules(), not in the
                                      // games.
                                      return i.action == MenuAction::ShowRule
                                                 ? text(app::rules().at(static_cast<std::size_t>(i.subject))->message)
                                                 : val::undefined();
                                  }}}};

// The items are a list, so kMenuItem answers with an array in the same order, empty for a menu
// without items.
const Shape<Menu> kMenu{"Menu", {{"name", &Menu::name}, {"text", &Menu::text}, {"items", &Menu::items, kMenuItem}}};

const Shape<MenuBar> kMenuBar{"MenuBar", {{"name", &MenuBar::name}, {"menus", &MenuBar::menus, kMenu}}};

// A chooser's button with the game it starts.
struct GameButton {
    // Borrowed: it points at the entry met while walking app::games(), which has to outlive the
    // conversion.
    const app::GameInfo* game;
    // Held by value, so that what game.button() returned lasts as long as this entry.
    ChooserButton button;
};

// Functions are used throughout because a member pointer of GameButton can't reach inside its
// button. This also flattens the glyph into three fields beside the button instead of a nested
// object.
const Shape<GameButton> kChooserButton{
    "ChooserButton",
    {{"button", [](const GameButton& b) { return kButton(b.button.button); }},
     {"tabOrder", [](const GameButton& b) { return b.button.tabOrder; }},
     {"glyph", [](const GameButton& b) { return pictureFile(b.button.glyph.resource); }},
     {"glyphWidth", [](const GameButton& b) { return b.button.glyph.width; }},
     {"glyphHeight", [](const GameButton& b) { return b.button.glyph.height; }},
     {"spacing", [](const GameButton& b) { return b.button.spacing; }},
     {"game", [](const GameButton& b) { return b.game->cliName; }}}};

// The buttons and the menu bar don't come from the Chooser passed in: both are asked of the app's
// logic again at each conversion.
const Shape<Chooser> kChooser{"ChooserLayout",
                              {{"form", &Chooser::form, kForm},
                               {"panel", &Chooser::panel, kPanel},
                               {"buttons",
                                [](const Chooser&) {
                                    std::vector<GameButton> buttons;
                                    // The loop variable must stay a reference, since its address
                                    // is stored; with a copy, each entry would point at an object
                                    // gone by the next turn.
                                    for (const app::GameInfo& game : app::games())
                                        buttons.push_back({&game, game.button()});
                                    // The vector may die on return, because the array built here
                                    // holds JavaScript values and no pointers into it. Its order
                                    // is that of app::games().
                                    return kChooserButton(buttons);
                                }},
                               {"menuBar", [](const Chooser&) { return kMenuBar(app::chooserMenus(Edge::Page)); }}}};

// A game's window with the game it is for.
struct GameWindow {
    const app::GameInfo* game;
    const GameLayout* layout;
};

// The two optional parts follow their flags: innerPanel and marker are null when the layout has
// none, whatever their members hold. markerWidth and markerHeight are sent in either case, so they
// mean something only beside a marker that isn't null. The menu bar is the one field made from the
// game rather than from its layout.
const Shape<GameWindow> kGameLayout{
    "GameLayout",
    {{"form", [](const GameWindow& g) { return kForm(g.layout->form); }},
     {"blackBackground", [](const GameWindow& g) { return g.layout->blackBackground; }},
     {"ticker", [](const GameWindow& g) { return kPanel(g.layout->ticker); }},
     {"verifPanel", [](const GameWindow& g) { return kPanel(g.layout->verifPanel); }},
     {"verifButton", [](const GameWindow& g) { return kButton(g.layout->verifButton); }},
     {"verifIsDefault", [](const GameWindow& g) { return g.layout->verifIsDefault; }},
     {"cellPanel", [](const GameWindow& g) { return kPanel(g.layout->cellPanel); }},
     {"innerPanel",
      [](const GameWindow& g) { return g.layout->hasInnerPanel ? kPanel(g.layout->innerPanel) : val::null(); }},
     {"cells", [](const GameWindow& g) { return kCell(g.layout->cells); }},
     {"marker",
      [](const GameWindow& g) { return g.layout->hasMarker ? pictureFile(g.layout->marker.resource) : std::nullopt; }},
     {"markerWidth", [](const GameWindow& g) { return g.layout->marker.width; }},
     {"markerHeight", [](const GameWindow& g) { return g.layout->marker.height; }},
     {"menuBar", [](const GameWindow& g) { return kMenuBar(app::gameMenus(*g.game, Edge::Page)); }}}};

const Shape<Label> kLabel{"Label",
                          {{"name", &Label::name},
                           {"left", &Label::left},
                           {"top", &Label::top},
                           {"caption", &Label::caption},
                           {"font", &Label::font, kFont},
                           {"background", [](const Label& l) {
                                // Null stands for a label without a background of its own;
                                // otherwise the page gets clGray as text.
                                return l.greyBackground ? std::optional(cssColour(Colour::clGray)) : std::nullopt;
                            }}}};

const Shape<About> kAbout{"AboutLayout",
                          {{"form", &About::form, kForm},
                           {"panel", &About::panel, kPanel},
                           {"image", &About::image3, kRect},
                           {"labels", [](const About& a) { return kLabel(a.labels); }},
                           {"ok", &About::ok, kButton},
                           {"open", [](const About& a) { return pictureFile(a.open.resource); }},
                           {"closed", [](const About& a) { return pictureFile(a.closed.resource); }}}};

const Shape<CellLook> kCellLook{
    "CellLook", {{"colour", [](const CellLook& l) { return cssColour(l.colour); }}, {"bold", &CellLook::bold}}};

val chooserLayout() {
    // The whole object is built anew at each call, so the page may change what it receives without
    // touching the C++ layout.
    return guarded([] { return kChooser(app::chooserLayout()); });
}

val gameLayout(const std::string& game) {
    return guarded([&] {
        // Kept as a reference, because GameWindow takes the address of the entry and of its
        // layout. Both pointers are read before the call ends.
        const app::GameInfo& info = gameNamed(game);
        return kGameLayout({&info, &info.layout()});
    });
}

val aboutLayout() {
    return guarded([] { return kAbout(layouts::about()); });
}

// A cell's text in high contrast, given or to fill.
val highContrastLook(bool given) {
    // The layouts:: qualifier is needed: the bare name would find this function itself.
    return guarded([&] { return kCellLook(layouts::highContrastLook(given)); });
}

// Reads the four names that kRect writes, so a rectangle sent to the page can be handed back as it
// is. The braces fill Rect by position, so their order has to follow its members.
Rect rectOf(const val& r) {
    return {r["left"].as<int>(), r["top"].as<int>(), r["width"].as<int>(), r["height"].as<int>()};
}

std::vector<Rect> rectsOf(const val& list) {
    std::vector<Rect> rects;
    // Anything with a length and numbered elements will do; a length of 0 gives an empty vector.
    const int count = list["length"].as<int>();
    for (int i = 0; i < count; ++i) rects.push_back(rectOf(list[i]));
    return rects;
}

// Where the About window goes over the window on screen, in the page's pixels.
val leastHidden(int width, int height, const val& screen, const val& window, const val& keep, const val& controls) {
    // The rectangles are read inside the guarded function, so that an exception from reading them
    // takes the same way out as one from the placement itself.
    return guarded([&] {
        return kRect(
            layouts::leastHidden(width, height, rectOf(screen), rectOf(window), rectsOf(keep), rectsOf(controls)));
    });
}

}  // namespace

}  // namespace web

// Runs when the module starts. The functions above are local to this unit, so the page reaches
// them only by the names given here; the quoted name is the one it calls.
EMSCRIPTEN_BINDINGS(torvelin_layouts) {
    using namespace web;
    bind("chooserLayout", &chooserLayout);
    bind("gameLayout", &gameLayout);
    bind("aboutLayout", &aboutLayout);
    bind("highContrastLook", &highContrastLook);
    bind("leastHidden", &leastHidden);
}
