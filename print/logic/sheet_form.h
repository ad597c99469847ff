// The "Imprimer des fiches..." dialog's fields as a teacher types them, and
// what they ask for: the level box of a game, a part as the list of parts
// reads it, a part's section and the whole sheet's request checked field by
// field, a typed code read. The desktop's dialog and the browser's both work
// through these, so that the two ask and refuse alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_options.h"

namespace print {

// A part of the sheet as its fields hold it, checked only when the sheet
// is asked for.
struct PartFields {
    app::Game game = app::Game::Magic3;
    std::string number, count, tables;
    // Every number, for a game whose number fixes its puzzle; for any other
    // game it says nothing.
    bool every = false;
    int level = 0;  // the index in the game's level box (levelItems)
    // The tables on both edges, as a code printed before asks for them, until
    // the tables are typed again.
    bool tablesOnBothEdges = false;

    bool operator==(const PartFields&) const = default;
};

// The game's level box: its levels, « 2 : ... », after « aucun : ... »
// when a level draws its puzzles in place of the number; empty for a game
// without levels.
std::vector<std::string> levelItems(app::Game game);
// The box's index of a section's level (0: the game's own), and back.
int levelItem(app::Game game, int level);
int levelOfItem(app::Game game, int item);
// Whether the item draws puzzles in place of the number.
bool drawnAtLevel(app::Game game, int item);

// A part as the list reads it: « Carré magique 9 cases : 50 ; 6 exercices ;
// niveau 2 ».
std::string partText(const PartFields& part);
// The fields that ask for a section, as a code gives it.
PartFields fieldsOf(const SheetSection& section);

// The dialog's controls: first its line edits, the fields a message may be
// about, then the others.
enum class FormField {
    Number,
    Count,
    Tables,
    Pupils,
    Version,
    Code,
    Game,
    Prompt,  // the game's prompt above the number, on one line
    Every,   // "toutes les grilles"
    Level,
    Parts,
    AddPart,
    RemovePart,
    Large,
    Title,     // a line of the teacher's above the game's name
    TextSize,  // the print's own, 12 or 14 points
    EasyReading,
    TwoSided,
    Key,
    KeyOnly,
    FullKey,  // a class's key on each pupil's pages rather than compact
    Notice,   // what the teacher is told of the sheet: versions alike
    Paper,    // the page's only: the desktop prints on the printer's paper
    Preview,
    Print,  // the desktop's only: the page prints from the sheet's pages
    Close,
};

// The text less the white space around it: Unicode's, the no-break space
// and line breaks too, as a field shows none of it.
std::string_view withoutBlanks(std::string_view text);
// Whether a field holds nothing but white space, as an empty one.
inline bool blank(std::string_view text) { return withoutBlanks(text).empty(); }

// What the fields ask for, or the first field that is wrong, with its
// message (French, "\r" for a line break) and, for a part's field, the
// part's index.
template <typename T>
struct Asked {
    std::optional<T> value;
    FormField field = FormField::Number;
    int part = 0;
    std::string error;
};

// The section a part asks for: its tables, or its numbers unless a level
// stands for them, then its count and level.
Asked<SheetSection> sectionAsked(const PartFields& part);
// The request of the parts (one at least) and the sheet's own fields, its
// seed 0 for the caller to draw.
Asked<SheetRequest> requestAsked(const std::vector<PartFields>& parts, std::string_view pupils, bool large);
// Where a code, or the pupil's number that goes with it, comes from: typed in
// the dialog's field, or read from a link to a sheet, which has no field to
// clear or type in.
enum class CodeFrom { Field, Link };
// The request of a code, blanks around it forgiven; a code of no sheet, or of
// a newer version of the program, is refused with its message, worded for
// where the code comes from.
Asked<SheetRequest> codeAsked(std::string_view code, CodeFrom from = CodeFrom::Field);
// One pupil's version of a sheet of so many pupils, 1 .. pupils
// (checkVersion), or 0 for a blank field: every pupil's; a number it has
// not, or no number, is refused in words for where it comes from.
Checked<int> pupilAsked(int pupils, std::string_view pupil, CodeFrom from = CodeFrom::Field);

}  // namespace print
