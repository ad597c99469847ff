/*
 * Checks the two steps that turn on-screen texts into text for paper. oneLine removes the line
 * breaks, and paperRule also drops the sentences that tell the reader to click or press something.
 */
#include <gtest/gtest.h>

#include "print/logic/paper_text.h"

namespace {

struct Case {
    const char* text;
    const char* expected;
};

// A run of returns and blanks becomes one blank, and none is left at either end: blank, return,
// blank between two words counts as one.
TEST(PaperText, OneLineJoinsTheWindowsLines) {
    for (const Case& c : std::vector<Case>{
             {"Donnez un nombre à calculer\rde 10 à 1000.", "Donnez un nombre à calculer de 10 à 1000."},
             {"Donnez un numéro \r à calculer (de 1 à 90).", "Donnez un numéro à calculer (de 1 à 90)."},
             {"\r  a\r\rb  ", "a b"},
             {"", ""},
         })
        EXPECT_EQ(print::oneLine(c.text), c.expected) << c.text;
}

// Whole sentences go, not clauses: "Inscrivez les chiffres, en cliquant..." is lost entirely. A
// last sentence without a full stop gains one, and a rule wholly about the screen becomes empty.
TEST(PaperText, TheRuleOnPaperLeavesOutTheScreen) {
    for (const Case& c : std::vector<Case>{
             // Nothing about the screen: the rule as it is, on one line.
             {"Complètez les grilles\ren y inscrivant les\ropérations et chiffres\rmanquants.",
              "Complètez les grilles en y inscrivant les opérations et chiffres manquants."},
             // Two sentences run together get their blank.
             {"par ceux de la premiére colonne (verticalement).Inscrivez chaque \rrésultat.",
              "par ceux de la premiére colonne (verticalement). Inscrivez chaque résultat."},
             {"Cliquez sur une case\rpour y écrire. Inscrivez les chiffres manquants.",
              "Inscrivez les chiffres manquants."},
             {"Inscrivez les résultats. Puis appuyez sur le bouton Vérification !", "Inscrivez les résultats."},
             {"Inscrivez les chiffres, en cliquant sur chaque case. La somme est 10", "La somme est 10."},
             {"Cliquez sur une case.", ""},
         })
        EXPECT_EQ(print::paperRule(c.text), c.expected) << c.text;
}

}  // namespace
