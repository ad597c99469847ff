// Every window's layout, as data: forms, panels, buttons, cells, pictures.
// Positions are left, top within the parent, in design pixels.
#pragma once

#include <array>
#include <vector>

#include "ui/layout_types.h"

namespace ui::layouts {

// ------------------------------------------------------------ the chooser

struct ChooserButton {
    ButtonSpec button;
    int tabOrder;  // 1 = first
    PictureSpec glyph;
    int spacing;  // pixels between picture and caption; -1 = default
};

struct Chooser {
    FormSpec form;
    PanelSpec panel;
    std::array<ChooserButton, 6> buttons;
};
const Chooser& chooser();

// ------------------------------------------------------- the About window

struct Label {
    const char* name;
    int left, top;
    const char* caption;
    FontSpec font;
    bool greyBackground;
};

struct About {
    FormSpec form;
    PanelSpec panel;
    Rect image3;  // the visible animation, at 10, 6
    std::array<Label, 4> labels;
    ButtonSpec ok;
    Rect image1, image2;  // the two frames, outside the client area
    PictureSpec open, closed;
};
const About& about();

// ------------------------------------------------------- the game windows

enum class Game { Magic3, Magic4, Magic5, Magic6, Crossed, Grid };
inline constexpr std::array<Game, 6> kGames{Game::Magic3, Game::Magic4,  Game::Magic5,
                                            Game::Magic6, Game::Crossed, Game::Grid};

struct Cell {
    int button;  // BitBtn number
    int row, col;
    Rect rect;  // within the cell panel
    FontSpec font;
    ButtonStyle style;
    const char* caption;  // fixed caption ("X" of the multiplication corner), else ""
};

struct GameWindow {
    Game game;
    FormSpec form;
    bool blackBackground;
    PanelSpec ticker;
    PanelSpec verifPanel;
    ButtonSpec verifButton;
    bool verifIsDefault;
    PanelSpec cellPanel;  // holds the cells (or the inner panel)
    bool hasInnerPanel;   // the crossed grid's black panel inside cellPanel
    PanelSpec innerPanel;
    std::vector<Cell> cells;
    // Magic squares: the two holder buttons outside the client area and the marker.
    bool hasMarker;
    ButtonSpec markerHolder;
    ButtonSpec emptyHolder;
    PictureSpec marker;
};
const GameWindow& gameWindow(Game game);

}  // namespace ui::layouts
