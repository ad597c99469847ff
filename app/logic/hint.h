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

struct Hint {
    std::string text;  // UTF-8, as shown
    int button = 0;    // the cell to focus, 0 when none
    // What a screen reader says, when it differs from the text: its
    // operations in words, where the text has signs a synthesiser misreads.
    std::string spoken = {};

    // What a screen reader is given: spoken, or the text; either without
    // what a synthesiser reads out as punctuation (" : " becomes ", ", the
    // quotation marks « » go).
    std::string said() const;
};

// A text written two ways, as shown and as said: a hint's calculation shows
// the signs pupils write (− × ÷, "?" for the cell to find) and says them in
// words ("moins", "multiplié par", "combien").
struct Phrase {
    std::string shown, said;

    // Appends the same text to both.
    Phrase& operator<<(std::string_view both);
    // Appends each its own text.
    Phrase& add(std::string_view shownPart, std::string_view saidPart);
    // The operator of a calculation (+ - * / as typed, or as written).
    Phrase& operation(std::string_view symbol);
    // " = " and the unknown, "?", said "combien".
    Phrase& equals();
    Phrase& unknownNumber();
    Phrase& unknownOperation();

    Hint hint(int button) const { return {shown, button, said}; }
};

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
