/*
 * Keeps what tells the six game windows apart in one table, and derives the ticker strings and
 * failure messages from it without touching a window. tickerTexts makes the strings, which a
 * caller then passes to tickerStep together with a counter and a caption. Those two belong to the
 * caller and carry the state from step to step.
 */
#include "app/frame.h"

#include <array>

#include "ui/runtime.h"

namespace app {

namespace {

constexpr std::string_view kM1 = "  Inscrivez les chiffres manquants, sachant que la somme des chiffres ";
constexpr std::string_view kM2 = "de haut en bas et de gauche à droite est toujours ";
constexpr std::string_view kC1 = "  Complètez cette grille en y inscrivant ";
constexpr std::string_view kC2 = "les opérations et chiffres manquants. ";
constexpr std::string_view kG1 = "  Multipliez chaque chiffre du premier rang ";
constexpr std::string_view kG2 = "par chaque chiffre de la première collonne.";
constexpr std::string_view kNumberPrompt = "Votre nombre SVP";
constexpr std::string_view kCrossedPrompt =
    "Votre nombre ou votre opération SVP\rMultiplier s'écrit avec  *\rDiviser s'écrit avec  /";

// The rows must follow the order of the Game enumerators, because frameConstants uses the
// enumerator's value as the index.
constexpr std::array<FrameConstants, 6> kFrames{{
    {kM1, kM2, true, 123, 1, "Torvélin", kNumberPrompt, Failure::Sums},
    {kM1, kM2, true, 125, 2, "Torvelin", kNumberPrompt, Failure::Sums},
    {kM1, kM2, true, 125, 3, "Torvelin", kNumberPrompt, Failure::Sums},
    {kM1, kM2, true, 125, 4, "Torvelin", kNumberPrompt, Failure::Sums},
    {kC1, kC2, false, 78, 5, "Torvelin", kCrossedPrompt, Failure::Crossed},
    {kG1, kG2, false, 90, 6, "Torvélin", kNumberPrompt, Failure::Products},
}};

}  // namespace

const FrameConstants& frameConstants(Game game) { return kFrames.at(static_cast<std::size_t>(game)); }

TickerTexts tickerTexts(Game game, std::string_view nombre) {
    const FrameConstants& f = frameConstants(game);
    TickerTexts t;
    t.texte1 = rt::cut(f.texte1);
    // With nombre "34" a magic square's text ends in "toujours 34"; the other games ignore nombre.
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
        // The caption restarts from texte2, the tail of texte, so the next steps append texte from
        // its beginning right after its own end.
        caption = std::string(texte2);
        return;
    }
    // Characters count from 1: counter 0 becomes 1 and appends the first one. With a texte of 3
    // characters, steps 1 to 3 append and later ones leave the caption alone until the reset.
    compteur = rt::add16(compteur, 1);
    if (static_cast<std::size_t>(compteur) <= rt::length(texte))
        caption = rt::concat(caption, rt::charAt(texte, static_cast<std::size_t>(compteur)));
}

std::string failureMessage(Game game, std::string_view nombre) {
    switch (frameConstants(game).failure) {
    case Failure::Sums: return rt::concat(rt::concat("Les sommes ne sont pas égales à ", nombre), " !.");
    case Failure::Crossed: return "Il y a une erreur !.";
    case Failure::Products: return "Les résultats ne sont pas corrects !.";
    }
    // Reached when failure holds none of the enumerators; the message is then empty.
    return {};
}

}  // namespace app
