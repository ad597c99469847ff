// What the six game windows share that needs no window: the ticker texts
// and step, the failure messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/logic/games.h"

namespace app {

// The ticker texts of a game for the number as typed.
struct TickerTexts {
    std::string texte1, texte2, texte;
};
TickerTexts tickerTexts(Game game, std::string_view nombre);

// One ticker step: after the reset count the caption jumps back to texte2;
// otherwise the next character of texte is appended, if any is left.
// compteur stays within 0..resetCount whatever its value before.
void tickerStep(std::int16_t& compteur, std::string& caption, std::string_view texte, std::string_view texte2,
                int resetCount);

// What a cell shows of a text typed into its prompt: the text without the
// spaces and tabs around it, which no one sees in a cell, cut at 255
// characters. Everything else stays exactly as typed.
std::string cellCaption(std::string_view typed);

// The message a failed check shows.
std::string failureMessage(Game game, std::string_view nombre);

inline constexpr std::string_view kBravo = "Bravo !! . Une autre partie ?";

}  // namespace app
