// "Indice": the calculation a player can do next, as one French message, and
// the cell it concerns. Every game has its own hint function in the game
// table; the pieces they share are here.
//
// A hint reads the captions as the player wrote them and never tells whether
// an entry is right: it only says when what is written leaves its line no
// way to come out right.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A number of a hint's calculation: as the player wrote it (leading zeros
// and all) and its value.
struct Term {
    std::string written = {};
    std::int64_t value = 0;
};

// The part of a calculation the player is to find.
enum class Unknown { Operand, Operator, Result };

// A hint's calculation as data: its operands joined by one operator, equal
// to its result ("100 − 12 − 35 − 7 = ?", "200 ÷ ? = 50", "50 ? 25 = 2"), of
// which one part is the unknown, what the player is to find for the cell it
// goes in.
struct Calculation {
    std::string of = {};              // what it is the calculation of: "Ligne 2", "Ligne 5, colonne 7"
    std::vector<Term> operands = {};  // left to right; the unknown one {}
    char op = 0;                      // + - * / as typed, between every two operands; 0 when it is the unknown
    Term result = {};                 // {} when it is the unknown
    Unknown unknown = Unknown::Result;
    std::size_t unknownOperand = 0;  // which of the operands, when one is the unknown
    int button = 0;                  // the cell the unknown goes in
    // Whether some whole number, or operator, makes it hold.
    bool fits = true;
};

struct Hint {
    std::string text;  // UTF-8, as shown
    int button = 0;    // the cell to focus, 0 when none
    // What a screen reader says, when it differs from the text: its
    // operations in words, where the text has signs a synthesiser misreads.
    std::string spoken = {};
    // The calculation the text shows, when it shows one.
    std::optional<Calculation> calculation = {};

    // What a screen reader is given: spoken, or the text; either without
    // what a synthesiser reads out as punctuation (" : " becomes ", ", the
    // quotation marks « » go).
    std::string said() const;
};

// The hint of a calculation, its text made from it here for every game:
// what it is of, then the calculation with the signs pupils write (− × ÷,
// "?" for the unknown), said in words ("moins", "multiplié par", "combien",
// "quelle opération") — "Ligne 1 : 200 ÷ ? = 50", said "Ligne 1 : 200
// divisé par combien égale 50" —, and after one that nothing fits
// " : aucun nombre ne convient, ce calcul ne tombe pas juste." ("aucune
// opération" for an operator). The focus goes to the unknown's cell.
Hint hintOf(Calculation calculation);

// Every cell holds something: nothing left to calculate.
inline constexpr std::string_view kHintFull =
    "Toutes les cases sont remplies : choisissez « Vérification » pour savoir si tout est juste.";
// Cells are empty, yet no calculation has a single one.
inline constexpr std::string_view kHintNoLine = "Aucun calcul n'a encore une seule case vide.";

// A caption the player sees as empty: no text, or blanks only.
bool emptyCaption(std::string_view caption);
// The caption of cell button (1-based) in captions; "" past their end.
std::string_view captionOf(const std::vector<std::string>& captions, int button);
// The whole number a caption shows: one to nine decimal digits and nothing
// else (leading zeros allowed). Anything else, a sign or a blank included,
// is no number for a hint.
std::optional<std::int64_t> numberOf(std::string_view caption);

// "Ligne 2" or "Colonne 3".
std::string lineName(bool row, int index);
// "Ligne 2 : avec ce qui est écrit, <what> ne tombe pas juste." for a line
// holding something that is no number (or no operator) where one belongs.
std::string unreadableLine(bool row, int index, std::string_view what);

}  // namespace app
