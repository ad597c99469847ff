/*
 * Computes, without a window, the ticker's strings and steps, the text a cell shows and the
 * failure message, taking the per-game data from gameInfo. The functions keep no state of their
 * own: the counter and the caption belong to the caller of tickerStep.
 */
#include "app/logic/frame.h"

#include "rt/runtime.h"

namespace app {

TickerTexts tickerTexts(Game game, std::string_view nombre) {
    const FrameConstants& f = gameInfo(game).frame;
    TickerTexts t;
    t.texte1 = rt::cut(f.texte1);
    t.texte2 = f.texte2EndsWithNombre ? rt::concat(f.texte2, nombre) : rt::cut(f.texte2);
    t.texte = rt::concat(t.texte1, t.texte2);
    return t;
}

void tickerStep(std::int16_t& compteur, std::string& caption, std::string_view texte, std::string_view texte2,
                int resetCount) {
    // Past the reset count (or below zero) counts as reaching it, so the
    // counter never leaves 0..resetCount and never overflows.
    if (compteur >= resetCount || compteur < 0) {
        compteur = 0;
        caption = std::string(texte2);
        return;
    }
    // Characters count from 1: with texte "abc", counter 0 becomes 1 and appends "a"; beyond 3 the
    // counter alone moves.
    compteur = rt::add16(compteur, 1);
    if (static_cast<std::size_t>(compteur) <= rt::length(texte))
        caption = rt::concat(caption, rt::charAt(texte, static_cast<std::size_t>(compteur)));
}

std::string cellCaption(std::string_view typed) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = typed.find_first_not_of(kBlanks);
    // Text made of blanks alone, or no text, gives an empty caption.
    if (first == std::string_view::npos) return {};
    const std::size_t last = typed.find_last_not_of(kBlanks);
    // For a tab, a space, "12" and a space, first is 2 and last is 3, so 2 characters are kept.
    return rt::cut(typed.substr(first, last - first + 1));
}

std::string failureMessage(Game game, std::string_view nombre) { return gameInfo(game).frame.failure(nombre); }

}  // namespace app
