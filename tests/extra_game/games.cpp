// The tests' game table: the program's games, then « Pyramide », a game of
// another shape (tests/extra_game/pyramid/), which the program never holds.
// Linked ahead of the logic library, this definition of extraGames takes the
// place of the library's, which gives none.
#include "app/logic/games.h"
#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace app {

namespace {

// The table entry keeps a pointer to this rule, so it must live as long as the program. The
// message carries its own line breaks as \r, while the two paper sentences run on without any;
// they differ only in how the reader is addressed, "Complétez" against "Complète".
constexpr Rule kPyramidRule{
    .item = "Pyramide1",
    .menuText = "&Pyramide",
    .message = "Chaque brique de la pyramide\rest la somme des deux\rbriques sur lesquelles elle repose.",
    .paper = "Complétez la pyramide : chaque brique est la somme des deux briques sur lesquelles elle repose.",
    .paperToPupil = "Complète la pyramide : chaque brique est la somme des deux briques sur lesquelles elle repose."};

}  // namespace

std::vector<GameInfo> extraGames() {
    // The bounds are the constants that deal clamps to, so the question and the deal agree; the
    // "20 à 200" in the prompt is plain text and has to be changed with them. The failure sentence
    // names no number and ignores its argument. The game's own functions are handed over as
    // pointers, so code that walks the table needs no pyramid header.
    return {{.codeId = 6,
             .cliName = "pyramide",
             .chooser = {.caption = "Pyramide", .spacing = 5},
             .start = {.defaultText = "50",
                       .prompt = "Donnez le nombre du sommet\r de la pyramide (de 20 à 200).",
                       .lowest = pyramid::kLowest,
                       .highest = pyramid::kHighest,
                       .drawsVariante = false},
             .frame = {.texte1 = "  Chaque brique de la pyramide ",
                       .texte2 = "est la somme des deux briques sur lesquelles elle repose.",
                       .texte2EndsWithNombre = false,
                       .resetCount = 90,
                       .promptCaption = "Torvelin",
                       .promptText = "Votre nombre SVP",
                       .failure = [](std::string_view) -> std::string { return "Une brique n'est pas juste !."; }},
             .rule = &kPyramidRule,
             .sheetLabel = "Sommet : ",
             .layout = &pyramid::windowLayout,
             .description = [](const Puzzle& puzzle) -> std::string {
                 // puzzle.number is the top brick as summed from the bottom row, so the sentence
                 // states the number really dealt.
                 return "Pyramide de sommet " + puzzle.number +
                        ", chaque brique est la somme des deux briques sur lesquelles elle repose";
             },
             .numberNames = {.given = "donnée", .toFill = "à remplir"},
             .cellSpeech = &pyramid::cellSpeech,
             .deal = &pyramid::deal,
             .puzzle = &pyramid::puzzle,
             .views = &pyramid::views,
             .solves = &pyramid::solves,
             .hint = &pyramid::hint,
             .widestNumber = &pyramid::widestNumber}};
}

}  // namespace app
