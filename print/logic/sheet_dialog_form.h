// "Imprimer des fiches...": the whole flow of the dialog's fields, which the
// desktop's dialog and the browser's both draw and forward to. The form holds
// every control's state (its text or check, its items, whether it is enabled
// and shown) and the sheet's parts, and changes only by the teacher's edits:
// a game chosen fills its part's fields with the game's own, a level that
// stands for the number disables the number's fields, the count follows the
// numbers and a page's worth of puzzles until the teacher types one, an edit
// clears the code, a code typed fills the fields, large print, a title, the
// text size, easy reading and another paper count the pages again. Asked for the sheet, it reads the fields
// through sheet_form.h: the request and its code, or the first wrong field
// with its part and message, which it then shows.
//
// After any call, a front end draws state() of every control again (what has
// not changed it leaves as it is) and gives the keyboard to what the call
// says. The French texts of the controls are here too (fieldText).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_form.h"

namespace print {

// What a control shows.
struct ControlState {
    std::string text;                // a line edit's text; the prompt's
    bool checked = false;            // a box
    int index = 0;                   // a list's or a combo box's chosen item
    std::vector<std::string> items;  // a list's or a combo box's items
    bool enabled = true;
    bool shown = true;

    bool operator==(const ControlState&) const = default;
};

// A control's texts: the label of its row, with its « & » access key (none
// for a row without a label), its own text (a box's, a button's, the same
// access key), the tip it shows and, in an empty line edit, its placeholder.
struct FieldText {
    std::string_view label, text, tip, placeholder;
    // The field takes numbers: a touch screen's keyboard offers digits first.
    bool numbers = false;
};
FieldText fieldText(FormField field);
// What a screen reader names a control by: its own text, else its row's
// label, both without the access key, the label without its closing « : »
// (read « deux points »). Empty for a control with neither.
std::string spokenName(FormField field);
// What it describes a control by: its tip, else its placeholder, which no
// reader says of a line edit otherwise; a « : » said as a pause.
std::string spokenDescription(FormField field);
// The dialog's title.
inline constexpr std::string_view kSheetDialogTitle = "Imprimer des fiches";
// A paper as its box lists it: « A4 (21 × 29,7 cm) ».
std::string paperText(const Paper& paper);

// The first wrong field of the sheet, shown until the teacher edits it.
struct FormError {
    FormField field = FormField::Number;
    int part = 0;
    std::string message;  // French, "\r" for a line break

    bool operator==(const FormError&) const = default;
};

// The sheet the fields ask for, with the code that gives it again.
struct AskedSheet {
    SheetRequest request;
    std::string code;
    int version = 0;  // one pupil's version alone; 0, every one
};

class SheetForm {
public:
    // On paper of this size (millimetres), which sets a page's worth of
    // puzzles; the first game of the table, its own fields.
    SheetForm(double paperWidth, double paperHeight);

    ControlState state(FormField field) const;
    // The wrong field the last call found, until that field is edited.
    const std::optional<FormError>& error() const { return error_; }
    // What is printed: the pupils' pages, with or without the key, or the
    // key alone.
    Printed printed() const;
    // The parts as the fields hold them, the chosen one too.
    std::vector<PartFields> parts() const;
    int chosenPart() const { return chosen_; }

    // The teacher's edits, all on the chosen part or the sheet. An edit of a
    // control that is hidden or disabled changes nothing, as no press
    // reaches it, and neither does one that leaves its control as it was.
    //
    // A line edit's new text: Number, Count, Tables, Pupils, Version, Code,
    // Title.
    void edit(FormField field, std::string_view text);
    // A box checked or not: Every, Large, EasyReading, TwoSided, Key, KeyOnly, FullKey.
    void check(FormField field, bool checked);
    // An item chosen: Game (of app::games()), Level (of its items), Parts,
    // Paper (of kPapers), TextSize (the print's own, then kTextPoints).
    void choose(FormField field, int index);
    // Adds a copy of the chosen part after it and chooses it, once the
    // chosen part is right; else shows what is wrong with it. Both return
    // the control to give the keyboard to: the new part's game, the wrong
    // field, the list after a part is taken away.
    std::optional<FormField> addPart();
    std::optional<FormField> removePart();
    // Another paper (the printer's, or the page's box).
    void setPaper(double width, double height);
    // The shown error gone (the dialog closed).
    void clearError() { error_.reset(); }

    // The sheet: a typed code's, else the fields' with the seed drawn now,
    // its code then shown; then one pupil's version. nullopt when a field is
    // wrong: error() says which, its part chosen, and the keyboard goes to it.
    std::optional<AskedSheet> ask(const std::function<std::uint32_t()>& drawSeed);

private:
    struct Part {
        PartFields fields;
        bool countTyped = false;  // else the count follows the numbers, or a page's worth
    };
    Part& chosen() { return parts_[static_cast<std::size_t>(chosen_)]; }
    const Part& chosen() const { return parts_[static_cast<std::size_t>(chosen_)]; }
    int pageful(app::Game game) const;
    void gameChosen(app::Game game);
    void countAgain();
    // Every part's count that follows the paper, again; whether one changed.
    bool pagefulAgain();
    void fill(const SheetRequest& request);

    std::vector<Part> parts_;  // one at least
    int chosen_ = 0;
    std::string pupils_ = "1", version_, code_;
    bool large_ = false, key_ = true, keyOnly_ = false, fullKey_ = false;
    std::string title_;
    int textSize_ = 0;  // 0 the print's own, else 1 + its place in kTextPoints
    bool easy_ = false, twoSided_ = false;
    double paperWidth_, paperHeight_;
    std::optional<FormError> error_;
};

}  // namespace print
