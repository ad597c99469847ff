/*
 * Builds one table that holds, for each game, its texts, number ranges and function pointers, so
 * that code over all games can work from an entry without branching on the game. Entries are
 * written out directly or made by magicSquare, joined by the build's own in withExtras, then
 * completed by numbered with what depends on their position. The table is built once, at first
 * use, and the lookups return references or views into it; the list of rules and the chooser
 * layout are derived from it and kept the same way. Entry order matters: the position fixes both
 * the Game value and the chooser button.
 */
#include "app/logic/games.h"

#include <algorithm>
#include <stdexcept>

#include "app/logic/texts.h"
#include "crossed/logic/hint.h"
#include "rt/runtime.h"

#include "crossed/logic/catalogue.h"
#include "crossed/logic/generator.h"
#include "crossed/logic/puzzle.h"
#include "crossed/logic/window_layout.h"
#include "magic/logic/hint.h"
#include "magic/logic/levels.h"
#include "magic/logic/puzzle.h"
#include "magic/logic/window_layouts.h"
#include "multiplication/logic/hint.h"
#include "multiplication/logic/levels.h"
#include "multiplication/logic/puzzle.h"
#include "multiplication/logic/speech.h"
#include "multiplication/logic/window_layout.h"

namespace app {

namespace {

constexpr std::string_view kM1 = "  Inscrivez les chiffres manquants, sachant que la somme des chiffres ";
// The trailing space matters: the magic squares append the typed number directly after this text.
constexpr std::string_view kM2 = "de haut en bas et de gauche à droite est toujours ";
constexpr std::string_view kC1 = "  Complètez cette grille en y inscrivant ";
constexpr std::string_view kC2 = "les opérations et chiffres manquants. ";
constexpr std::string_view kG1 = "  Multipliez chaque chiffre du premier rang ";
constexpr std::string_view kG2 = "par chaque chiffre de la première collonne.";
constexpr std::string_view kNumberPrompt = "Votre nombre SVP";
constexpr std::string_view kCrossedPrompt =
    "Votre nombre ou votre opération SVP\rMultiplier s'écrit avec  *\rDiviser s'écrit avec  /";

// Counts the characters of the number's text, which is what the window sizes its numbers by: 98
// gives 2, 1000 gives 4.
int digits(std::int64_t v) { return static_cast<int>(rt::intToStr(v).size()); }

// Every cell of a square is at least 1, so none exceeds S - (k - 1).
template <int k>
int magicWidest(const Board& board) {
    // A 3 x 3 square of sum 100 can hold at most 100 - 2 = 98, so 2 characters; a 6 x 6 one of sum
    // 1000 at most 995, so 3. The floor of 1 keeps a sum smaller than the square's side from
    // yielding a negative number, whose sign would be counted as a character.
    return digits(std::max<std::int64_t>(1, board.values[0] - (k - 1)));
}

// Border numbers run up to n, so products up to n * n.
int gridWidest(const Board& board) {
    // For n = 90 the widest product is 8100, 4 characters; for n = 10 it is 100, 3 characters. The
    // multiplication is done in 64 bits.
    const std::int64_t n = board.values[0];
    return digits(std::max<std::int64_t>(n * n, n));
}

// Shared by the four square sizes. The prompt spells out the same bounds as lowest and highest, so
// a changed range has to be edited in both places.
constexpr GameStart kMagicStart{.defaultText = "10",
                                .prompt = "Donnez un nombre à calculer\rde 10 à 1000.",
                                .lowest = 10,
                                .highest = 1000,
                                .drawsVariante = true};

// The prompt below says "de 1 à 3" in fixed text while its upper bound comes from
// crossed::kLevels. Changing the number of levels stops the build here until the text is brought
// into line.
static_assert(crossed::kLevels == 3, "the level prompt names the levels");
constexpr LevelStart kCrossedLevels{.item = "Grilleauhasard1",
                                    .menuText = "&Grille au hasard...",
                                    .start = {.defaultText = "1",
                                              .prompt = "Donnez le niveau de la grille\r au hasard (de 1 à 3).",
                                              .lowest = 1,
                                              .highest = crossed::kLevels,
                                              .drawsVariante = false}};

// Entries point at this object, and rules() tells rules apart by address. The four squares
// therefore share one menu item because they share this one constant; a second constant with equal
// text would add a second item.
constexpr Rule kMagicRule{
    .item = "Carrmagique1",
    .menuText = "Carré &magique",
    .message =
        "Inscrivez les chiffres manquants,\rsachant que la somme des chiffres\rde haut en bas et de gauche à\r"
        "droite est toujours le nombre\rdonné initialement",
    .paper =
        "Inscrivez les nombres manquants : dans chaque ligne et dans chaque colonne, la somme des nombres est "
        "celle qui est indiquée au-dessus du carré.",
    .paperToPupil =
        "Écris les nombres manquants : dans chaque ligne et dans chaque colonne, la somme des nombres est "
        "celle qui est indiquée au-dessus du carré."};
constexpr Rule kCrossedRule{.item = "Calculscroiss1",
                            .menuText = "Calculs &croisés",
                            .message = "Complètez les grilles\ren y inscrivant les\ropérations et chiffres\rmanquants.",
                            .paper = "Complétez les grilles en y inscrivant les opérations et les nombres manquants.",
                            .paperToPupil =
                                "Complète chaque grille : écris les opérations et les nombres qui manquent, "
                                "puis calcule pour vérifier."};
constexpr Rule kGridRule{
    .item = "Grillechiffe1",
    .menuText = "&Grille chiffrée",
    .message =
        "Multipliez chaque chiffre du premier rang (horizontalement) \rpar ceux de la premiére colonne "
        "(verticalement).Inscrivez chaque \rrésultat dans la case correspondante de la grille.",
    .paper =
        "Multipliez chaque nombre de la première ligne par chaque nombre de la première colonne, et inscrivez "
        "chaque résultat dans la case correspondante de la grille.",
    .paperToPupil =
        "Calcule chaque produit : multiplie le nombre de la première ligne par celui de la première "
        "colonne, puis écris le résultat dans la case où elles se croisent."};

// A plain function, so that its address fits FrameConstants::failure. The number appears as the
// player typed it: "100" gives "Les sommes ne sont pas égales à 100 !.".
std::string sumsFailure(std::string_view nombre) {
    return rt::concat(rt::concat("Les sommes ne sont pas égales à ", nombre), " !.");
}

std::string magicDescription(const Puzzle& puzzle) {
    const std::string k = std::to_string(puzzle.rows);
    return "Carré magique " + k + " × " + k + ", chaque ligne et chaque colonne font " + puzzle.number;
}

// A square's sum; at the classes' level whose sum is found first, the
// total of its cells in its place, but on the key.
std::string magicLabel(const Puzzle& puzzle, const PuzzleChoices& choices, bool key) {
    // The key shows the sum even at the level that hides it from the pupils, since the key has to
    // give the answer.
    if (!magic::sumHidden(choices) || key) return "Somme : " + puzzle.number;
    const std::int64_t cells = static_cast<std::int64_t>(puzzle.rows) * puzzle.cols;
    // Each of the k rows adds up to the sum S, so all cells together make S * k. A 4 x 4 square of
    // sum 100 reads "total des 16 cases : 400", from which a pupil finds 400 / 4 = 100.
    const std::string total = rt::intToStr(rt::strToInt(puzzle.number) * puzzle.rows);
    return "Somme : ? (total des " + rt::intToStr(cells) + " cases : " + total + ")";
}

// The rule of a square whose sum is not given: the total of its cells is.
std::string_view magicPaperToPupil(const PuzzleChoices& choices) {
    // An empty result tells the caller to print the game's own rule, Rule::paperToPupil. That text
    // says the sum is shown above the square, which would be wrong where magicLabel prints a
    // question mark.
    if (!magic::sumHidden(choices)) return {};
    return "Écris les nombres manquants : dans chaque ligne et dans chaque colonne, la somme des nombres est la "
           "même. Trouve-la d'abord à partir du total de toutes les cases, indiqué au-dessus du carré.";
}

// A magic square's entry: the k x k square, its chooser button, and the
// ticker's reset count and prompt caption of its window.
template <int k>
GameInfo magicSquare(std::uint32_t codeId, std::string_view cliName, ChooserEntry chooser, int resetCount,
                     std::string_view promptCaption) {
    // Designated initialisers have to keep the order in which GameInfo declares its fields. Those
    // left out take their defaults: levels stays null, as squares have no level prompt in the
    // chooser, and cellSpeech stays null, so cells are said in the common wording.
    return {.codeId = codeId,
            .cliName = cliName,
            .chooser = chooser,
            .start = kMagicStart,
            .frame = {.texte1 = kM1,
                      .texte2 = kM2,
                      .texte2EndsWithNombre = true,
                      .resetCount = resetCount,
                      .promptCaption = promptCaption,
                      .promptText = kNumberPrompt,
                      .failure = &sumsFailure},
            .rule = &kMagicRule,
            .sheetLabel = "Somme : ",
            .sheetChoices = {.levels = magic::kLevels,
                             .firstLevels = magic::kLevels,
                             .gameLevel = magic::kGameLevel,
                             .levelNames = magic::kLevelNames,
                             .puzzle =
                                 [](std::string_view number, const PuzzleChoices& choices, rt::RandomSource& rng) {
                                     // The size is a template parameter rather than an argument so
                                     // that this lambda and those below can use it without
                                     // capturing it. Only a lambda without captures converts to
                                     // the plain function pointers that GameInfo stores.
                                     return magic::puzzleAtLevel(k, number, choices.level, rng);
                                 },
                             .label = &magicLabel,
                             .paperToPupil = &magicPaperToPupil},
            .layout = []() -> const layouts::GameLayout& { return magic::windowLayout(k); },
            .description = &magicDescription,
            .numberNames = {.given = "donnée", .toFill = "à remplir"},
            .deal = [](Board& board, rt::RandomSource& rng) { magic::deal(k, board, rng); },
            .puzzle = [](const Board& board) { return magic::puzzle(k, board); },
            .views = [](const Board& board) { return magic::views(k, board); },
            .solves = [](const Board& board,
                         const std::vector<std::string>& captions) { return magic::solves(k, board, captions); },
            .hint = [](const Board& board,
                       const std::vector<std::string>& captions) { return magic::hint(k, board, captions); },
            .widestNumber = &magicWidest<k>};
}

// The program's games and then the build's own.
std::vector<GameInfo> withExtras(std::vector<GameInfo> games) {
    // Extras go after the program's games, whose positions, and with them their Game values and
    // button numbers, stay the same in every build. The entries are moved out of the temporary
    // vector, which lives until the loop ends.
    for (GameInfo& g : extraGames()) games.push_back(std::move(g));
    return games;
}

// References to entries may be kept for the rest of the program, because the vector is const once
// built and never reallocates.
const std::vector<GameInfo>& table() {
    // The list must follow the order of the Game enum: carre3 at index 0 becomes Game::Magic3,
    // croises at index 4 Game::Crossed. extraGames and numbered run while this static is being
    // initialised, so neither may call table() or anything that reads it, as re-entering the
    // initialisation is undefined behaviour.
    static const std::vector<GameInfo> games = numbered(withExtras({
        magicSquare<3>(0, "carre3", {.caption = "Carré magique 9 cases"}, 123, kProgramName),
        magicSquare<4>(1, "carre4", {.caption = "Carré magique 16 cases"}, 125, "Torvelin"),
        magicSquare<5>(2, "carre5", {.caption = "Carré magique 25 cases"}, 125, "Torvelin"),
        magicSquare<6>(3, "carre6", {.caption = "Carré magique 36 cases"}, 125, "Torvelin"),
        {.codeId = 4,
         .cliName = "croises",
         .chooser = {.caption = "Calculs croisés", .spacing = 5},
         .start = {.defaultText = "1",
                   .prompt = "Donnez le numéro de la grille\r à calculer (de 1 à 16).",
                   .lowest = 1,
                   .highest = 16,
                   .drawsVariante = false},
         .levels = &kCrossedLevels,
         .frame = {.texte1 = kC1,
                   .texte2 = kC2,
                   .texte2EndsWithNombre = false,
                   .resetCount = 78,
                   .promptCaption = "Torvelin",
                   .promptText = kCrossedPrompt,
                   .failure = [](std::string_view) -> std::string { return "Il y a une erreur !."; }},
         .rule = &kCrossedRule,
         .sheetLabel = "Grille n° ",
         // The catalogue's grids are at no level; a level's are generated,
         // each named by the number it is drawn from.
         .sheetChoices = {.levels = crossed::kClassLevels,
                          .firstLevels = crossed::kLevels,
                          .levelNames = crossed::levelNames(),
                          .levelInPlaceOfNumber = true,
                          .puzzle =
                              [](std::string_view, const PuzzleChoices& choices, rt::RandomSource& rng) {
                                  // The number passed in is ignored: the puzzle takes its level
                                  // from the choices and the rest from the random source.
                                  Board board{std::string(), {}, 0, choices.level};
                                  // Set before the deal, so that crossed::deal sees the ladder
                                  // along with the level; the same level number may mean different
                                  // things on the two ladders.
                                  board.ladder = choices.ladder;
                                  crossed::deal(board, rng);
                                  // Read from the board only after the deal has filled it.
                                  return crossed::puzzle(board);
                              },
                          // The first ladder's grids name their level on every
                          // page, as they did; the classes' on the key alone.
                          .label =
                              [](const Puzzle& puzzle, const PuzzleChoices& choices, bool) {
                                  // Returns before the level's name is built, so that a pupil's
                                  // page of the classes' ladder shows the grid's number alone.
                                  if (choices.ladder == Ladder::Classes) return "Grille au hasard n° " + puzzle.number;
                                  std::string name = crossed::gridName(puzzle.board);
                                  // Raises the first letter by its ASCII offset, 'g' becoming 'G',
                                  // because the name opens the label here. It relies on gridName
                                  // returning a non-empty text that begins with an unaccented
                                  // lower-case letter; an accented one takes two bytes in UTF-8
                                  // and would be garbled.
                                  name.front() = static_cast<char>(name.front() - 'a' + 'A');
                                  return name;
                              }},
         .layout = &crossed::windowLayout,
         .description = [](const Puzzle& puzzle) -> std::string {
             // The name is used unchanged, as it stands in the middle of the sentence here, unlike
             // in the label above.
             return "Calculs croisés, " + crossed::gridName(puzzle.board) +
                    ", trouvez les nombres et les opérations qui manquent aux calculs de chaque ligne et de chaque "
                    "colonne";
         },
         .numberNames = {.given = "nombre donné", .toFill = "nombre à remplir"},
         .deal = &crossed::deal,
         .puzzle = &crossed::puzzle,
         .views = &crossed::views,
         .solves = &crossed::solves,
         .hint = &crossed::hint,
         .widestNumber = &crossed::widestNumber},
        {.codeId = 5,
         .cliName = "grille",
         .chooser = {.caption = "Grille chiffrée", .spacing = 5},
         .start = {.defaultText = "10",
                   .prompt = "Donnez un numéro \r à calculer (de 1 à 90).",
                   .lowest = 1,
                   .highest = 90,
                   .drawsVariante = false},
         .frame = {.texte1 = kG1,
                   .texte2 = kG2,
                   .texte2EndsWithNombre = false,
                   .resetCount = 90,
                   .promptCaption = kProgramName,
                   .promptText = kNumberPrompt,
                   .failure = [](std::string_view) -> std::string { return "Les résultats ne sont pas corrects !."; }},
         .rule = &kGridRule,
         .sheetLabel = multiplication::kFactorsLabel,
         .sheetChoices = {.levels = multiplication::kLevels,
                          .gameLevel = multiplication::kGameLevel,
                          .levelNames = multiplication::kLevelNames,
                          .tables = true,
                          .puzzle = &multiplication::sheetPuzzle,
                          .label = [](const Puzzle& puzzle, const PuzzleChoices&,
                                      bool) { return multiplication::sheetLabel(puzzle); }},
         .layout = &multiplication::windowLayout,
         .description = [](const Puzzle& puzzle) -> std::string {
             // The number is the upper bound of the factors, not of the products: for "10" the
             // cells go up to 100.
             return "Grille chiffrée jusqu'à " + puzzle.number +
                    ", chaque case reçoit le produit du facteur de sa colonne par celui de sa ligne";
         },
         .numberNames = {.given = "donnée", .toFill = "à remplir"},
         .cellSpeech = &multiplication::cellSpeech,
         .deal = &multiplication::deal,
         .puzzle = &multiplication::puzzle,
         .views = &multiplication::views,
         .solves = &multiplication::solves,
         .hint = &multiplication::hint,
         .widestNumber = &gridWidest},
    }));
    return games;
}

}  // namespace

// Overwrites the position-dependent fields whatever the entries held, so that they cannot disagree
// with the order. The vector is taken by value, and a caller's temporary is moved in and out
// without copying the entries.
std::vector<GameInfo> numbered(std::vector<GameInfo> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GameInfo& g = entries[i];
        const int n = static_cast<int>(i) + 1;
        // An extra entry at index 6 gets a Game value that has no enumerator. That is valid, since
        // the enum's underlying type is int, but a switch over the named games will not match it.
        g.game = static_cast<Game>(i);
        g.chooserButton = n;
        // Kept as strings in the entry itself, because button() passes pointers to their
        // characters.
        g.chooser.name = layouts::chooserButtonName(n);
        g.chooser.tabOrder = layouts::chooserTabOrder(n);
        g.chooser.glyph = layouts::chooserGlyph(n);
    }
    return entries;
}

// The name and picture are passed as c_str() pointers into this entry, so they hold only while the
// entry lives and its strings are unchanged. For entries of the table that is until the program
// ends; for a copied GameInfo, only as long as the copy.
layouts::ChooserButton GameInfo::button() const {
    return layouts::chooserButton(chooserButton, chooser.name.c_str(), chooser.caption, chooser.tabOrder,
                                  chooser.glyph.c_str(), chooser.spacing);
}

int GameInfo::numberPixels(const Board& board, double scale) const {
    // One size serves the whole grid, measured by the widest number the board could hold rather
    // than by those now shown, so it does not shift as the player fills cells. Both layout and
    // widestNumber are called unchecked, so every entry has to set them.
    return layouts::numberPixels(layout(), widestNumber(board), scale);
}

std::string_view levelClass(const SheetChoices& choices, int level) {
    // Levels count from 1. The size of levelNames is checked besides levels because the two are
    // separate fields, and a game that gives a count without names would otherwise be read past
    // its end.
    if (level < 1 || level > choices.levels || static_cast<std::size_t>(level) > choices.levelNames.size()) return {};
    std::string_view name = choices.levelNames[static_cast<std::size_t>(level - 1)];
    const std::size_t open = name.rfind('(');
    // The order of the tests matters: an empty name has no parenthesis and returns before back(),
    // which needs at least one character.
    if (open == std::string_view::npos || name.back() != ')') return {};
    // Drops the parenthesis at each end: in "x (CE2)", of size 7 with open at 2, it takes 7 - 2 -
    // 2 = 3 characters from place 3, "CE2". The count cannot go below 0, since the closing
    // parenthesis comes after the opening one. The result is a view into the level's name, not a
    // copy.
    return name.substr(open + 1, name.size() - open - 2);
}

std::span<const GameInfo> games() { return table(); }

// Indexing works because numbered gave each entry its own index as its Game. A value beyond the
// table throws std::out_of_range.
const GameInfo& gameInfo(Game game) { return table().at(static_cast<std::size_t>(game)); }

// Numbers run from 1 without gaps, so at most one entry matches; 0 or a number above the table's
// size ends in the exception.
const GameInfo& gameOfButton(int chooserButton) {
    for (const GameInfo& g : table())
        if (g.chooserButton == chooserButton) return g;
    throw std::out_of_range("no game has this chooser button");
}

// Built once from the finished table. The program's six games yield three rules, squares, crossed
// and grid, as the squares after the first add nothing; an extra game adds an item only if it
// brings a rule object of its own.
const std::vector<const Rule*>& rules() {
    static const std::vector<const Rule*> distinct = [] {
        std::vector<const Rule*> v;
        for (const GameInfo& g : table())
            if (std::find(v.begin(), v.end(), g.rule) == v.end()) v.push_back(g.rule);
        return v;
    }();
    return distinct;
}

// Dereferenced without a check, so an entry must always name a rule, an extra one included.
const Rule& rule(const GameInfo& game) { return *game.rule; }

const layouts::Chooser& chooserLayout() {
    // Sized from the table's full length, extras included, and computed once, which is enough
    // because the table does not change after it is built.
    static const layouts::Chooser layout = layouts::chooser(static_cast<int>(table().size()));
    return layout;
}

}  // namespace app
