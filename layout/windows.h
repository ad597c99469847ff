// The windows' layouts as data: the chooser, the About window, and the
// vocabulary every game window's layout is written in. Each game's own
// layout lives in its folder; positions are left, top within the parent, in
// design pixels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "layout/types.h"

namespace layouts {

// ------------------------------------------------------------ the chooser

// One game button of the chooser: its place, caption and picture.
struct ChooserButton {
    ButtonSpec button;
    int tabOrder;  // 1 = first
    PictureSpec glyph;
    int spacing;  // pixels between picture and caption; -1 = default
};

// The chooser's frame; its game buttons come from the game table.
struct Chooser {
    FormSpec form;
    PanelSpec panel;
};
// The frame that holds this many game buttons: two to a row, 436 x 144 for six.
Chooser chooser(int buttons);

// Game button number n (from 1) of the chooser: 199 x 33, a 28 x 28 picture
// left of its caption; two to a row, odd numbers on the left, from (19, 19)
// on a pitch of 199 across and 32 down.
ChooserButton chooserButton(int n, const char* name, const char* caption, int tabOrder, const char* glyph,
                            int spacing = -1);

// What game button n takes from its number alone: its objectName, "BitBtn"
// and the number; its picture, ":/pictures/chooserN.svg"; its place in the
// tab order (1 = first): the first four as they always have, 3, 2, 4 then 1,
// every later one in its turn.
std::string chooserButtonName(int n);
std::string chooserGlyph(int n);
int chooserTabOrder(int n);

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

struct Cell {
    int button;  // BitBtn number
    int row, col;
    Rect rect;  // within the cell panel
    FontSpec font;
    ButtonStyle style;
    const char* caption;  // fixed caption ("X" of the multiplication corner), else ""
};

// What a game window is built from, beyond the frame all of them share.
struct GameLayout {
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

// A button's caption is drawn inside its frames, kCaptionFrame pixels a side
// at the most (outline, default frame, bevel), with kCaptionGap to spare each
// side; a caption too wide for that room is drawn smaller, never below
// kMinCaptionPixels.
inline constexpr int kCaptionFrame = 3;
inline constexpr int kCaptionGap = 2;
inline constexpr int kMinCaptionPixels = 7;
// The room of a caption in a button without a picture, at the window's scale.
int captionRoom(const Rect& button, double scale);

// The pixel size at which a game window draws every number of its grid, at
// the window's scale: the largest, up to each cell's font height, at which a
// number of so many digits, each the face's widest, fits the caption room of
// every cell, drawn regular and strong (high contrast's given cells);
// kMinCaptionPixels at the least. A width fits when, rounded to whole
// pixels as the desktop measures it, it is no wider than the room.
int numberPixels(const GameLayout& layout, int digits, double scale);

// Pieces the game layouts share.
inline constexpr FontSpec kSystem18{"System", 18};
inline constexpr PanelStyle kLoweredInner5{Bevel::Raised, Bevel::Lowered, 5, 5};
inline constexpr PanelStyle kRaisedInner5{Bevel::Lowered, Bevel::Raised, 5, 5};
// The ticker panel at the window's top left, its text right-aligned.
PanelSpec ticker(const char* name, int width, int height, PanelStyle style);
// The "Vérif" panel and its "Vérification" button.
PanelSpec verifPanel(const char* name, Rect rect, PanelStyle style);
ButtonSpec verifButton(const char* name, Rect rect, FontSpec font, ButtonStyle style);
// A square grid of k x k cells numbered row by row from 1, with each column's
// left and width and each row's top and height.
std::vector<Cell> squareCells(int k, const int* lefts, const int* widths, const int* tops, const int* heights,
                              FontSpec font, ButtonStyle style);

}  // namespace layouts
