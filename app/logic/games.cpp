#include "app/logic/games.h"

#include <algorithm>
#include <stdexcept>

#include "crossed/logic/hint.h"
#include "rt/runtime.h"

#include "crossed/logic/catalogue.h"
#include "crossed/logic/puzzle.h"
#include "crossed/logic/window_layout.h"
#include "magic/logic/hint.h"
#include "magic/logic/puzzle.h"
#include "magic/logic/window_layouts.h"
#include "multiplication/logic/hint.h"
#include "multiplication/logic/puzzle.h"
#include "multiplication/logic/window_layout.h"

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

int digits(std::int64_t v) { return static_cast<int>(rt::intToStr(v).size()); }

// Every cell of a square is at least 1, so none exceeds S - (k - 1).
template <int k>
int magicWidest(const Board& board) {
    return digits(std::max<std::int64_t>(1, board.cases[0] - (k - 1)));
}

int crossedWidest(const Board& board) {
    std::size_t widest = 1;
    if (const crossed::Grid* grid = crossed::findGrid(board.nombre))
        for (const crossed::Cell& cell : grid->cells) widest = std::max(widest, cell.text.size());
    return static_cast<int>(widest);
}

// Border numbers run up to n, so products up to n * n.
int gridWidest(const Board& board) {
    const std::int64_t n = board.cases[0];
    return digits(std::max<std::int64_t>(n * n, n));
}

constexpr GameStart kMagicStart{"10", "Donnez un nombre à calculer\rde 10 à 1000.", 10, 1000, true};

// A magic square's entry: the k x k square, its chooser button, and the
// ticker's reset count and prompt caption of its window.
template <int k>
GameInfo magicSquare(Game game, std::uint32_t codeId, std::string_view cliName, int chooserButton,
                     layouts::ChooserButton button, int resetCount, std::string_view promptCaption) {
    return {
        game,
        codeId,
        cliName,
        chooserButton,
        button,
        kMagicStart,
        {kM1, kM2, true, resetCount, promptCaption, kNumberPrompt, Failure::Sums},
        false,
        1,
        []() -> const layouts::GameLayout& { return magic::windowLayout(k); },
        [](Board& board, rt::RandomSource& rng) { magic::deal(k, board, rng); },
        [](const Board& board) { return magic::puzzle(k, board); },
        [](const Board& board, const std::vector<std::string>& captions) { return magic::solves(k, board, captions); },
        [](const Board& board, const std::vector<std::string>& captions) { return magic::hint(k, board, captions); },
        &magicWidest<k>};
}

const std::array<GameInfo, kGameCount>& table() {
    using layouts::chooserButton;
    static const std::array<GameInfo, kGameCount> games{{
        magicSquare<3>(Game::Magic3, 0, "carre3", 1,
                       chooserButton("BitBtn1", 19, 19, "Carré magique 9 cases", 4, ":/pictures/chooser1.svg"), 123,
                       "Torvélin"),
        magicSquare<4>(Game::Magic4, 1, "carre4", 2,
                       chooserButton("BitBtn2", 218, 19, "Carré magique 16 cases", 2, ":/pictures/chooser2.svg"), 125,
                       "Torvelin"),
        magicSquare<5>(Game::Magic5, 2, "carre5", 3,
                       chooserButton("BitBtn3", 19, 51, "Carré magique 25 cases", 1, ":/pictures/chooser3.svg"), 125,
                       "Torvelin"),
        magicSquare<6>(Game::Magic6, 3, "carre6", 4,
                       chooserButton("BitBtn4", 218, 51, "Carré magique 36 cases", 3, ":/pictures/chooser4.svg"), 125,
                       "Torvelin"),
        {Game::Crossed,
         4,
         "croises",
         5,
         chooserButton("BitBtn5", 19, 83, "Calculs croisés", 5, ":/pictures/chooser5.svg", 5),
         {"1", "Donnez le numéro de la grille\r à calculer (de 1 à 16).", 1, 16, false},
         {kC1, kC2, false, 78, "Torvelin", kCrossedPrompt, Failure::Crossed},
         true,
         2,
         &crossed::windowLayout,
         &crossed::deal,
         &crossed::puzzle,
         &crossed::solves,
         &crossed::hint,
         &crossedWidest},
        {Game::Grid,
         5,
         "grille",
         6,
         chooserButton("BitBtn6", 218, 83, "Grille chiffrée", 6, ":/pictures/chooser6.svg", 5),
         {"10", "Donnez un numéro \r à calculer (de 1 à 90).", 1, 90, false},
         {kG1, kG2, false, 90, "Torvélin", kNumberPrompt, Failure::Products},
         false,
         3,
         &multiplication::windowLayout,
         &multiplication::deal,
         &multiplication::puzzle,
         &multiplication::solves,
         &multiplication::hint,
         &gridWidest},
    }};
    return games;
}

constexpr std::array<Rule, 3> kRules{{
    {"Carrmagique1", "Carré &magique",
     "Inscrivez les chiffres manquants,\rsachant que la somme des chiffres\rde haut en bas et de gauche à\r"
     "droite est toujours le nombre\rdonné initialement"},
    {"Calculscroiss1", "Calculs &croisés",
     "Complètez les grilles\ren y inscrivant les\ropérations et chiffres\rmanquants."},
    {"Grillechiffe1", "&Grille chiffrée",
     "Multipliez chaque chiffre du premier rang (horizontalement) \rpar ceux de la premiére colonne "
     "(verticalement).Inscrivez chaque \rrésultat dans la case correspondante de la grille."},
}};

}  // namespace

std::span<const GameInfo, kGameCount> games() { return table(); }

const GameInfo& gameInfo(Game game) { return table().at(static_cast<std::size_t>(game)); }

const GameInfo& gameOfButton(int chooserButton) {
    for (const GameInfo& g : table())
        if (g.chooserButton == chooserButton) return g;
    throw std::out_of_range("no game has this chooser button");
}

std::span<const Rule, 3> rules() { return kRules; }

const Rule& rule(const GameInfo& game) { return kRules.at(static_cast<std::size_t>(game.rule - 1)); }

}  // namespace app
