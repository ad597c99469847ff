// What the six game windows share, as data and window-free logic: the
// ticker texts and step, the prompts, the failure messages, the replay
// buttons of the chooser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/layouts.h"

namespace app {

using ui::layouts::Game;

enum class Failure { Sums, Crossed, Products };

struct FrameConstants {
    std::string_view texte1;
    std::string_view texte2;  // the magic squares append nombre to it
    bool texte2EndsWithNombre;
    int resetCount;
    int replayButton;  // BitBtn number of the chooser
    std::string_view promptCaption;
    std::string_view promptText;
    Failure failure;
};

const FrameConstants& frameConstants(Game game);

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

// The message a failed check shows.
std::string failureMessage(Game game, std::string_view nombre);

inline constexpr std::string_view kBravo = "Bravo !! . Une autre partie ?";

}  // namespace app
