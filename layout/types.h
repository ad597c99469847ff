// The vocabulary of window layouts, as plain data: rectangles, fonts,
// bevels, button styles. Sizes are design pixels of the window's resolution.
#pragma once

#include <string>

#include "layout/colours.h"

namespace layouts {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// A font as a layout gives it: face name, character height in pixels at the
// window's design resolution, colour and style.
struct FontSpec {
    const char* face = "System";
    int height = 18;
    Colour colour = Colour::clBlack;
    bool bold = false;
};

enum class Bevel { None, Lowered, Raised };

struct PanelStyle {
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 0;
};

enum class ButtonStyle { Win31, New };

enum class BorderStyle {
    Single,  // fixed single border, system menu and minimise box
    Dialog,  // fixed dialog border, system menu with Close only
};

struct FormSpec {
    const char* name;     // the instance's name, also its objectName
    const char* caption;  // the window title
    int clientWidth;
    int clientHeight;
    int designDpi;  // 96 or 120
    FontSpec font;
    BorderStyle border = BorderStyle::Single;
    const char* icon = ":/pictures/icon.svg";
};

struct PanelSpec {
    const char* name;
    Rect rect;
    const char* caption = "";
    PanelStyle style{};
    FontSpec font{};
    Colour colour = Colour::clSilver;
    bool rightAligned = false;
};

struct ButtonSpec {
    const char* name;
    Rect rect;
    const char* caption = "";
    FontSpec font{};
    ButtonStyle style = ButtonStyle::New;
};

// A picture built into the program, by resource name and design size.
struct PictureSpec {
    const char* resource = nullptr;
    int width = 0;
    int height = 0;
};

// What the logic writes into a cell: its caption and its font colour.
struct CellView {
    std::string caption;
    Colour colour;
};

}  // namespace layouts
