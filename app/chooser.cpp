/*
 * Holds two constant tables, the start prompts with their accepted ranges and the rule texts, and
 * hands out entries by numbers that count from 1.
 */
#include "app/chooser.h"

#include <array>

namespace app {

namespace {

constexpr GameStart kMagic{"10", "Donnez un nombre à calculer\rde 10 à 1000.", 10, 1000, true};
constexpr std::array<GameStart, 6> kStarts{{
    kMagic,
    kMagic,
    kMagic,
    kMagic,
    {"1", "Donnez le numéro de la grille\r à calculer (de 1 à 16).", 1, 16, false},
    {"10", "Donnez un numéro \r à calculer (de 1 à 90).", 1, 90, false},
}};

constexpr std::array<std::string_view, 3> kRules{
    "Inscrivez les chiffres manquants,\rsachant que la somme des chiffres\rde haut en bas et de gauche à\r"
    "droite est toujours le nombre\rdonné initialement",
    "Complètez les grilles\ren y inscrivant les\ropérations et chiffres\rmanquants.",
    "Multipliez chaque chiffre du premier rang (horizontalement) \rpar ceux de la premiére colonne "
    "(verticalement).Inscrivez chaque \rrésultat dans la case correspondante de la grille.",
};

}  // namespace

// Button 1 is index 0. Button 0 becomes a huge index through the cast, so at() throws
// std::out_of_range for it just as it does for 7.
const GameStart& gameStart(int button) { return kStarts.at(static_cast<std::size_t>(button - 1)); }

std::string_view ruleMessage(int n) { return kRules.at(static_cast<std::size_t>(n - 1)); }

}  // namespace app
