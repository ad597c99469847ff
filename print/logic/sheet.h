// A worksheet: which puzzles, for which game and numbers, in which order,
// all drawn from one seed; and its code, which holds all of that, so that
// the code alone makes the same sheet again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"

namespace print {

inline constexpr int kMostPuzzles = 60;
// A class: at most this many pupils, each with a version of the sheet.
inline constexpr int kMostPupils = 40;
// A mixed sheet: at most this many sections, each a game of its own.
inline constexpr std::size_t kMostSections = 6;
// Seeds are drawn from 0 .. kSeeds - 1.
inline constexpr std::uint32_t kSeeds = 1u << 20;

// One game's puzzles on a sheet: the game, what they are made for, how many.
struct SheetSection {
    app::Game game = app::Game::Magic3;
    // The numbers the puzzles are made for, ascending and distinct: one, or
    // several for a game whose number alone fixes its puzzle; none when the
    // choices' tables or level stand in their place.
    std::vector<std::int32_t> numbers;
    int count = 1;
    // Level 0 is the game's own; a level equal to it is written 0, so that
    // one sheet has one code.
    app::PuzzleChoices choices = {};

    bool operator==(const SheetSection&) const = default;
};

// What a sheet is made of, all of it held by its code. An option added later
// takes a default that makes the sheets of today, which its code leaves out
// (see sheet_fields.cpp). The first section stands in the request itself,
// as in every code; a mixed sheet adds further ones.
struct SheetRequest {
    app::Game game = app::Game::Magic3;
    std::vector<std::int32_t> numbers;
    int count = 1;
    std::uint32_t seed = 0;
    app::PuzzleChoices choices = {};
    std::vector<SheetSection> further = {};
    // A version of the sheet for each pupil, the same exercises with other
    // puzzles, all drawn from the one seed.
    int pupils = 1;
    bool large = false;  // large print (page_layout.h)
    // Printed as the codes of earlier versions printed it, which it was read
    // from: the instructions to the class (« Complétez »), « Nom : », the
    // multiplication grid's corner as « X », and none of the choices below.
    // Its levels are then the first ladder's, as they were (app::Ladder);
    // today's sheets' the classes'.
    bool earlier = false;
    // A line of the teacher's above the game's name (« Évaluation du
    // 12 mars », a class), held by the code: see titleFault.
    std::string title = {};
    // The instruction's and the labels' size: the print's own, or 12 or 14 pt.
    int textPoints = 0;
    // Easy reading: a face made for pupils with dyslexia, with wider spacing.
    bool easyReading = false;
    // Each pupil's version starts on a front page: padded with a blank page
    // to an even count, for copies on both sides of the paper.
    bool twoSided = false;

    bool operator==(const SheetRequest&) const = default;
};

// A title's limits: a code holds it, six bits a character (twelve for a
// capital), so it takes at most kMostTitleCharacters of kTitleCharacters,
// and capitals of its letters, with single blanks between words.
inline constexpr std::size_t kMostTitleCharacters = 30;
// The text sizes a sheet offers beyond its print's own.
inline constexpr int kTextPoints[] = {12, 14};
// What is wrong with a title, in French (« … n'est pas permis »), or nullopt
// for one a code holds: blanks single and inside only, as oneLine leaves them.
std::optional<std::string> titleFault(std::string_view title);
// The characters a title takes, as the dialog's tip names them.
std::string titleCharacters();
// A title as a code holds it: each character by its place from 2 on, a
// capital after a 1 (its small letter's place); nullopt for one it cannot
// hold. titleText reads them back, nullopt for symbols no title gives.
std::optional<std::vector<std::uint8_t>> titleSymbols(std::string_view title);
std::optional<std::string> titleText(const std::vector<std::uint8_t>& symbols);
// Symbols of 6 bits: 0 ends a title, 1 is the capital's mark.
inline constexpr int kTitleSymbolBits = 6;

// Every section of a request, the first one first.
std::vector<SheetSection> sectionsOf(const SheetRequest& request);
// The request's first section replaced (the seed and the sheet's options
// kept).
void setFirstSection(SheetRequest& request, const SheetSection& section);

// Whether the game's puzzle is fixed by its number alone (the crossed grids),
// so that a sheet may list several numbers and holds each at most once.
bool numberFixesPuzzle(app::Game game);
// The most puzzles a sheet of so many numbers can hold; none listed, for
// puzzles drawn without one, as many as any sheet.
int mostPuzzles(app::Game game, std::size_t numbers);

// How many puzzles of the game a page holds, for paper of width x height
// millimetres (margins included), printed as the look asks (its large print,
// title, text size and face: see sheetPrintSize): a sheet's default count, a
// page for each pupil.
int puzzlesPerPage(app::Game game, double paperWidth, double paperHeight, const SheetRequest& look = {});

// The code of a request (see sheet_fields.cpp for what it holds and
// sheet_code.h for its text form); std::invalid_argument for a request that
// no code holds (one makeSheet refuses).
std::string sheetCode(const SheetRequest& request);

struct CodeReading {
    std::optional<SheetRequest> request;
    // Without a request: whether the code is one of a newer version of the
    // program, with a game or an option that this one does not know, rather
    // than mistyped or no code at all.
    bool newer = false;
};
// The request of a code, in either format: the codes printed before the
// versioned one still give the sheets they gave.
CodeReading readCode(std::string_view code);
std::optional<SheetRequest> requestOf(std::string_view code);
// Whether makeSheet makes the request: for each section, numbers in the
// game's range, ascending and distinct, several only for a game whose number
// fixes its puzzle, or tables in their place for a game that takes them, or
// none at a level drawn in place of the number
// (SheetChoices::levelInPlaceOfNumber); a level the game has; a count the
// numbers allow. A seed below kSeeds, 1 to kMostPupils pupils.
bool makeable(const SheetRequest& request);
bool makeable(const SheetSection& section);

// What is printed of a sheet: the pupils' pages, then on request the answer
// key on pages of its own; or the key alone, as a document of its own (so
// that copies of the pupils' pages are not copies of the key). A class's key
// may be compact: every pupil's answers on as few pages as they legibly fit,
// each grid labelled with its pupil's sheet (« Fiche 7 / 25, n° 3 »), rather
// than each pupil's key on pages like the pupil's.
enum class Printed { Puzzles, PuzzlesAndKey, Key, PuzzlesAndCompactKey, CompactKey };
bool printsPuzzles(Printed printed);
bool printsKey(Printed printed);
bool compactKey(Printed printed);
// What is printed from the choices: the key or not, it alone, compact.
Printed printedOf(bool key, bool keyOnly, bool compact);

// Whether every pupil's version of the sheet is the same: each of its
// sections of grids fixed by their numbers, every number listed on every
// version. Its key is then printed once.
bool versionsAlike(const SheetRequest& request);
// What a teacher is told of such a sheet, empty for any other: « Les 25
// fiches sont les mêmes : … ».
std::string versionsAlikeNotice(const SheetRequest& request);

struct SheetPuzzle {
    int index;  // its number in its section, from 1
    app::Puzzle puzzle;
    int version = 1;  // the pupil's version, from 1
    int section = 0;  // of sectionsOf(request)
};

struct Sheet {
    SheetRequest request;
    std::string code;
    // Version by version, section by section, in the order they are printed.
    std::vector<SheetPuzzle> puzzles;
};

// The sheet of a valid request, drawn from its seed alone. Puzzles of one
// section differ from each other, over every version, as long as a few fresh
// draws find a new one; a section of grids fixed by their numbers gives each
// version numbers that the versions before had not, while there are any.
Sheet makeSheet(const SheetRequest& request);

// The sheet's title, which its document is named by: « Carré magique 9 cases —
// F4M2-RB2H-R0E », its first section's game and its code.
std::string sheetTitle(const Sheet& sheet);

// The text above a puzzle: « Somme : 100 », « Tables de 6, 7 et 8 »,
// « Grille au hasard n° 4821, niveau 2 ». A level of the classes' ladder is
// named on the key alone, with its class: « Grille au hasard n° 4821,
// niveau 2 (CE2) » there, « Grille au hasard n° 4821 » on the pupils' pages.
std::string puzzleLabel(const SheetSection& section, const app::Puzzle& puzzle, bool key = false);

// The rule above a section's puzzles: the game's, to the class on a sheet
// printed as earlier codes print it (« Complétez »), to the pupil on today's
// (« Complète »), or the one the section's choices need (a square whose sum
// is found from the total of its cells).
std::string_view puzzleRule(const SheetRequest& request, const SheetSection& section);

// Whether two puzzles show the same grid with the same given cells.
bool samePuzzle(const app::Puzzle& a, const app::Puzzle& b);

}  // namespace print
