/*
 * Pins down how the text typed for a print sheet becomes either a request or a refusal in French.
 * Many tests are tables run through parse, which hands print::parseCommand a fixed seed and page
 * capacity so that whole requests can be compared; print::sheetCode turns requests into codes, and
 * parsing a code must give the same request back. Other tests cover the starts that open the game
 * instead, the order in which pages are printed, and the agreement of the help text and the manual
 * page with app::games(). The tests share constants and helpers but no changing state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "print/logic/command_line.h"
#include "print/logic/page_layout.h"
#include "print/logic/sheet_form.h"
#include "print/logic/sheet_options.h"

namespace {

using app::Game;
using print::SheetCommand;

// These prompts hold a carriage return, and kCrossedPrompt a space after it as well. checkNumbers
// hands the text back with the return in place, while the command line's refusals further down
// show one single space there, as in « Donnez un nombre à calculer de 10 à 1000. ». A change to
// the wording has to be made in both forms.
constexpr std::string_view kMagicPrompt = "Donnez un nombre à calculer\rde 10 à 1000.";
constexpr std::string_view kCrossedPrompt = "Donnez le numéro de la grille\r à calculer (de 1 à 16).";

// The numbers field also picks the branch of the test: a row that has some is compared by value
// and its error is not looked at, a row that has none must fail with exactly the error given. An
// accepted but empty list can't be written as a row.
struct NumbersCase {
    Game game;
    const char* text;
    std::vector<std::int32_t> numbers;  // empty: refused with error
    std::string error;
};

// For crossed grids « 14, 5;1 5 » splits at commas, semicolons and blanks into 14, 5, 1 and 5,
// then comes back sorted and without its double as {1, 5, 14}. In « 1,x » the faulty piece alone
// is quoted, whereas Magic3 takes one number, so « 1,5 » is quoted whole as a bad integer. « $10 »
// is read as hexadecimal and gives 16. An empty text is refused as no integer, not as out of
// range.
TEST(SheetOptions, NumbersAreCheckedAsTheChooserChecksThem) {
    // What « toutes » must give: the sixteen grid numbers in rising order, since the comparison
    // below is between vectors and order counts.
    std::vector<std::int32_t> all;
    for (int n = 1; n <= 16; ++n) all.push_back(n);
    const std::vector<NumbersCase> cases{
        {Game::Magic3, "100", {100}, ""},
        {Game::Magic6, "1000", {1000}, ""},
        {Game::Magic4, "9", {}, std::string(kMagicPrompt)},
        {Game::Magic5, "1001", {}, std::string(kMagicPrompt)},
        {Game::Magic3, "abc", {}, "'abc' n'est pas une valeur entière correcte"},
        {Game::Magic3, "1,5", {}, "'1,5' n'est pas une valeur entière correcte"},
        {Game::Magic3, "toutes", {}, "'toutes' n'est pas une valeur entière correcte"},
        {Game::Grid, "$10", {16}, ""},
        {Game::Grid, "91", {}, "Donnez un numéro \r à calculer (de 1 à 90)."},
        {Game::Crossed, "7", {7}, ""},
        {Game::Crossed, "14, 5;1 5", {1, 5, 14}, ""},
        {Game::Crossed, "toutes", all, ""},
        {Game::Crossed, " Toutes les grilles ", all, ""},
        {Game::Crossed, "1,17", {}, std::string(kCrossedPrompt)},
        {Game::Crossed, "0", {}, std::string(kCrossedPrompt)},
        {Game::Crossed, "1,x", {}, "'x' n'est pas une valeur entière correcte"},
        {Game::Crossed, "", {}, "'' n'est pas une valeur entière correcte"},
    };
    for (const NumbersCase& c : cases) {
        const auto checked = print::checkNumbers(c.game, c.text);
        if (c.numbers.empty()) {
            EXPECT_FALSE(checked.value) << c.text;
            EXPECT_EQ(checked.error, c.error) << c.text;
        } else {
            // Compares an optional with a plain vector. An absent value equals no vector, so a row
            // refused by mistake fails here without the optional being dereferenced.
            EXPECT_EQ(checked.value, c.numbers) << c.text;
        }
    }
}

// The middle argument is how many numbers were chosen. It caps the count for crossed grids, so 3
// grids refuse a count of 4 and the message says « de 1 à 3 »; the other games have the fixed
// ceiling of 60. Both ends of the range are tried: 60 passes, 61 and 0 do not.
TEST(SheetOptions, TheCountIsAtMostSixtyAndOneOfEachCrossedGrid) {
    EXPECT_EQ(print::checkCount(Game::Magic3, 1, "60").value, 60);
    EXPECT_EQ(print::checkCount(Game::Crossed, 16, "16").value, 16);
    EXPECT_EQ(print::checkCount(Game::Magic3, 1, "61").error, "Donnez le nombre d'exercices à imprimer\r(de 1 à 60).");
    EXPECT_EQ(print::checkCount(Game::Grid, 1, "0").error, "Donnez le nombre d'exercices à imprimer\r(de 1 à 60).");
    EXPECT_EQ(print::checkCount(Game::Crossed, 3, "4").error, "Donnez le nombre d'exercices à imprimer\r(de 1 à 3).");
    EXPECT_EQ(print::checkCount(Game::Magic3, 1, "six").error, "'six' n'est pas une valeur entière correcte");
}

// A parse whose fresh seed is 777 and whose page holds 6, or 2 in large print.
print::ParsedCommand parse(const std::vector<std::string>& args) {
    // The second argument is called when a new seed is needed, the third when no count was given
    // and a pageful has to be worked out. Fixed answers make the parse repeatable, which is why
    // the expected requests below can spell out 777 and 6. The page capacity reads only the large
    // flag of the look it is given.
    return print::parseCommand(
        args, [] { return 777u; }, [](Game, const print::SheetRequest& look) { return look.large ? 2 : 6; });
}

// One sheet option anywhere in the arguments is enough, even after options meant for Qt, as in «
// -platform offscreen -o x.pdf ». High contrast alone belongs to the game, with or without a
// value; its wrong value is reported by gameArgumentsError instead. Asking for help wins over what
// is missing: « --fiche carre3 --help » has neither number nor output file and still parses in
// Help mode.
TEST(CommandLine, SheetOptionsAreTellingTheGameFromTheWindows) {
    EXPECT_FALSE(print::asksForSheet({}));
    EXPECT_FALSE(print::asksForSheet({"-platform", "offscreen"}));
    EXPECT_TRUE(print::asksForSheet({"--fiche=carre3"}));
    EXPECT_TRUE(print::asksForSheet({"--help"}));
    EXPECT_TRUE(print::asksForSheet({"-platform", "offscreen", "-o", "x.pdf"}));
    EXPECT_FALSE(print::asksForSheet({"--contraste"})) << "the game in high contrast";
    EXPECT_FALSE(print::asksForSheet({"--contraste=oui"}));
    EXPECT_EQ(parse({"--fiche", "carre3", "--help"}).command.mode, SheetCommand::Mode::Help);
    EXPECT_EQ(parse({"-h"}).command.mode, SheetCommand::Mode::Help);
}

// Covers where the count comes from when no code is given. A magic square gets the page's
// capacity, 6 here; crossed grids chosen by number get one exercise for each grid, so 1, 5 and 14
// give 3; an explicit count goes before both.
TEST(CommandLine, ASheetWithoutCodeGetsAFreshSeedAndAPageful) {
    const auto p = parse({"--fiche", "carre4", "--nombre", "120", "-o", "f.pdf"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.command.mode, SheetCommand::Mode::Write);
    EXPECT_EQ(p.command.request, (print::SheetRequest{Game::Magic4, {120}, 6, 777}));
    EXPECT_FALSE(p.command.key);
    EXPECT_EQ(p.command.output, "f.pdf");

    // The upper-case ending also shows that the check for .pdf does not look at case.
    const auto q = parse({"--fiche=croises", "--grilles=1,5,14", "--corrige", "-o", "F.PDF"});
    ASSERT_EQ(q.error, "");
    EXPECT_EQ(q.command.request, (print::SheetRequest{Game::Crossed, {1, 5, 14}, 3, 777}));
    EXPECT_TRUE(q.command.key);

    // A count below the number of grids chosen leaves the list whole: 16 numbers stay in the
    // request with a count of 5. The list is not cut down to the first five.
    const auto r = parse({"--fiche", "croises", "--grilles", "toutes", "--combien", "5", "-o", "f.pdf"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.command.request.numbers.size(), 16u);
    EXPECT_EQ(r.command.request.count, 5);
    EXPECT_EQ(parse({"--fiche", "croises", "--nombre", "9", "-o", "f.pdf"}).command.request.numbers,
              std::vector<std::int32_t>{9});
}

TEST(CommandLine, ACodeAloneMakesItsSheetWithoutDrawingASeed) {
    // Its count of 9 and seed of 31337 differ from anything the callbacks below would supply, so a
    // match proves that both were read from the code.
    const print::SheetRequest coded{Game::Grid, {42}, 9, 31337};
    const std::string code = print::sheetCode(coded);
    // Reports a failure as soon as it is called. A drawn seed would otherwise show up only as an
    // unequal request, without saying why. It still has to return a value, since the parser
    // expects a number back.
    const auto noSeed = [] {
        ADD_FAILURE() << "a seed was drawn for a sheet with a code";
        return 0u;
    };
    // The second line repeats what the code already says. Options beside a code are accepted when
    // they agree with it, so both lines must end in the same request.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--code", code, "-o", "f.pdf"},
             {"--code", code, "--fiche", "grille", "--nombre", "42", "--combien", "9", "-o", "f.pdf"},
         }) {
        const auto p = print::parseCommand(args, noSeed, [](Game, const print::SheetRequest&) { return 6; });
        ASSERT_EQ(p.error, "") << args.size();
        EXPECT_EQ(p.command.request, coded);
    }
}

// Reads a code of the earlier form, typed as printed and then in lower case with blanks for
// dashes; both spellings must give one request. The earlier flag is set by hand because the
// expected request is built from plain fields and not from a code.
TEST(CommandLine, ACodePrintedBeforeTheVersionedFormatStillGivesItsSheet) {
    print::SheetRequest printed{Game::Magic3, {100}, 8, 936459};
    printed.earlier = true;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--code", "9Q4P-4XHT-J", "-o", "f.pdf"},
             {"--code", "9q4p 4xht j", "--fiche", "carre3", "--nombre", "100", "--combien", "8", "-o", "f.pdf"},
         }) {
        const auto p = parse(args);
        ASSERT_EQ(p.error, "") << args.size();
        EXPECT_EQ(p.command.request, printed);
    }
}

struct Refusal {
    std::vector<std::string> args;
    std::string error;
};

// Holds no fixture of its own; the class exists so that TEST_P can run once for each row of the
// table and report each refusal as a test by itself.
class CommandLineErrors : public ::testing::TestWithParam<Refusal> {};

// Rows carry their complete arguments, the output file included, because some of them test its
// absence. The message is compared whole, so any change to its punctuation or spacing shows up
// here.
TEST_P(CommandLineErrors, AreOneFrenchLine) {
    const auto p = parse(GetParam().args);
    EXPECT_EQ(p.error, GetParam().error);
}

// Built at start-up, ahead of kMistyped, which copies it: constants of one source file are
// initialised in the order they are written. Moving it below kMistyped would make that one read an
// empty string that has not been filled yet.
const std::string kCode = print::sheetCode({Game::Magic3, {100}, 8, 5});
// kCode with one character mistyped.
const std::string kMistyped = [] {
    std::string code = kCode;
    // Puts a 7 in the second place, or an 8 if a 7 is already there. The character therefore
    // differs from the real one whatever code sheetCode gives.
    code[1] = code[1] == '7' ? '8' : '7';
    return code;
}();
// A code of a later version, its first digit its version and length as from the second on.
const std::string kNewer = "VG0C-4GP5-3G07";

// The games' short names as a French sentence lists them: "carre3, …, croises et grille".
std::string gameNames() {
    std::string names;
    const auto all = app::games();
    // The separator goes before each name: nothing before the first, « et » before the last, a
    // comma before the others. Three names a, b and c give « a, b et c ». The test for the first
    // comes ahead of the test for the last, so a single name would stand without « et ».
    for (std::size_t i = 0; i < all.size(); ++i)
        names += (i == 0 ? "" : i + 1 == all.size() ? " et " : ", ") + std::string(all[i].cliName);
    return names;
}

// A refusal about a value starts with the option and the value as typed, then gives the chooser's
// sentence on one line. A value may start with a dash when a number follows, so « --combien -5 »
// is refused for its range; « --combien -o » is refused for lacking a value. An error inside a
// mixed sheet quotes only the part concerned: for «
// croises:7,carre4:60:niveau=1:combien=2:niveau=3 » the message starts at carre4. The code
// 9Q4P-4XHT-J is quoted back in another form, KWJG-B1CA-700D, so the message does not repeat what
// was typed.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--format", "3", "-o", "f.pdf"},
                "option inconnue : « --format » ; torvelin --help donne la liste des options."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--taille", "13", "-o", "f.pdf"},
                "--taille 13 : la taille du texte est 12 ou 14 (points)."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--titre", "CE2 & CM1", "-o", "f.pdf"},
                "--titre : le caractère « & » n'est pas permis dans un titre (lettres (accents du français compris), "
                "chiffres, espaces et ' ’ - . , : / ( ) ! ?)."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--titre", "Évaluation de la fin du trimestre", "-o", "f.pdf"},
                "--titre : un titre a 30 caractères au plus."},
        // A code printed before has none of today's choices.
        Refusal{{"--code", "9Q4P-4XHT-J", "--recto-verso", "-o", "f.pdf"},
                "« --titre », « --taille », « --lecture-facile » et « --recto-verso » ne correspondent pas au code "
                "KWJG-B1CA-700D."},
        Refusal{{"--fiche", "carre3", "100", "-o", "f.pdf"},
                "argument inattendu : « 100 » ; torvelin --help donne la liste des options."},
        Refusal{{"--fiche", "carre3", "--nombre"}, "« --nombre » attend une valeur."},
        // An option where a value should be is no value.
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--combien", "-o", "a.pdf"},
                "« --combien » attend une valeur."},
        Refusal{{"--fiche", "carre3", "--nombre", "--corrige", "-o", "a.pdf"}, "« --nombre » attend une valeur."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "-o", "--corrige"}, "« -o » attend une valeur."},
        Refusal{{"--fiche", "-h", "-o", "a.pdf"}, "« --fiche » attend une valeur."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--combien", "-5", "-o", "f.pdf"},
                "--combien -5 : Donnez le nombre d'exercices à imprimer (de 1 à 60)."},
        Refusal{{"--fiche", "carre3", "--nombre", "-5", "-o", "f.pdf"},
                "--nombre -5 : Donnez un nombre à calculer de 10 à 1000."},
        Refusal{{"--contraste=oui", "--fiche", "carre3", "--nombre", "100", "-o", "f.pdf"},
                "« --contraste » ne prend pas de valeur."},
        Refusal{{"--fiche", "carre3", "--fiche", "carre4", "-o", "f.pdf"}, "« --fiche » est donnée deux fois."},
        Refusal{{"--corrige=oui", "-o", "f.pdf"}, "« --corrige » ne prend pas de valeur."},
        Refusal{{"--fiche", "carre3", "--nombre", "100"}, "« -o » manque : donnez le fichier PDF à écrire."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "-o", "fiche.txt"},
                "le fichier à écrire doit finir par .pdf : « fiche.txt »."},
        Refusal{{"--fiche", "carre7", "--nombre", "100", "-o", "f.pdf"},
                "jeu inconnu : « carre7 » ; les jeux sont " + gameNames() + "."},
        Refusal{{"--nombre", "100", "-o", "f.pdf"}, "« --fiche » manque : donnez le jeu (" + gameNames() + ")."},
        Refusal{{"--fiche", "carre5", "-o", "f.pdf"},
                "« --nombre » manque : Donnez un nombre à calculer de 10 à 1000."},
        Refusal{{"--fiche", "croises", "-o", "f.pdf"},
                "« --nombre », « --grilles » ou « --niveau » manque : Donnez le numéro de la grille à calculer (de 1 "
                "à 16)."},
        // A level draws crossed grids of its own, in place of the catalogue's.
        Refusal{{"--fiche", "croises", "--grilles", "1,5", "--niveau", "2", "-o", "f.pdf"},
                "donnez « --grilles » ou « --niveau », pas les deux : pour croises, le niveau tire des grilles au "
                "hasard, à la place des numéros."},
        Refusal{{"--fiche", "croises", "--nombre", "3", "--niveau", "1", "-o", "f.pdf"},
                "donnez « --nombre » ou « --niveau », pas les deux : pour croises, le niveau tire des grilles au "
                "hasard, à la place des numéros."},
        Refusal{{"--fiche", "croises", "--niveau", "5", "-o", "f.pdf"},
                "--niveau 5 : Donnez un niveau de 1 à 4 (1 : additions et soustractions jusqu'à 20 (CE1) ; 2 : "
                "tables de 2 à 5, nombres jusqu'à 100 (CE2) ; 3 : × et ÷ par 2 à 9, nombres jusqu'à mille (CM1) ; "
                "4 : nombres jusqu'à dix mille, opérations à trouver (CM2))."},
        Refusal{{"--fiche", "croises", "--niveau", "0", "-o", "f.pdf"},
                "--niveau 0 : Donnez un niveau de 1 à 4 (1 : additions et soustractions jusqu'à 20 (CE1) ; 2 : "
                "tables de 2 à 5, nombres jusqu'à 100 (CE2) ; 3 : × et ÷ par 2 à 9, nombres jusqu'à mille (CM1) ; "
                "4 : nombres jusqu'à dix mille, opérations à trouver (CM2))."},
        Refusal{{"--fiche", "croises", "--niveau", "2", "--combien", "61", "-o", "f.pdf"},
                "--combien 61 : Donnez le nombre d'exercices à imprimer (de 1 à 60)."},
        Refusal{{"--fiche", "croises:niveau=2:combien=0", "-o", "f.pdf"},
                "--fiche croises:niveau=2:combien=0 : Donnez le nombre d'exercices à imprimer (de 1 à 60)."},
        // Each key of a part once, as each option of the line: neither value is taken.
        Refusal{{"--fiche", "carre3:50:combien=3:combien=5", "-o", "f.pdf"},
                "--fiche carre3:50:combien=3:combien=5 : « combien » est donné deux fois."},
        Refusal{{"--fiche", "croises:7,carre4:60:niveau=1:combien=2:niveau=3", "-o", "f.pdf"},
                "--fiche carre4:60:niveau=1:combien=2:niveau=3 : « niveau » est donné deux fois."},
        Refusal{{"--fiche", "grille:tables=2-5:tables=7,carre3:50", "-o", "f.pdf"},
                "--fiche grille:tables=2-5:tables=7 : « tables » est donné deux fois."},
        Refusal{{"--fiche", "croises:7:niveau=2", "-o", "f.pdf"},
                "--fiche croises:7:niveau=2 : le numéro ou le niveau, pas les deux : le niveau tire ses grilles au "
                "hasard."},
        Refusal{{"--fiche", "carre3", "--nombre", "5", "-o", "f.pdf"},
                "--nombre 5 : Donnez un nombre à calculer de 10 à 1000."},
        Refusal{{"--fiche", "grille", "--nombre", "dix", "-o", "f.pdf"},
                "--nombre dix : 'dix' n'est pas une valeur entière correcte"},
        Refusal{{"--fiche", "croises", "--grilles", "3,20", "-o", "f.pdf"},
                "--grilles 3,20 : Donnez le numéro de la grille à calculer (de 1 à 16)."},
        Refusal{{"--fiche", "carre3", "--grilles", "1,2", "-o", "f.pdf"},
                "« --grilles » ne sert qu'aux jeux croises ; pour carre3, donnez « --nombre »."},
        Refusal{{"--fiche", "croises", "--nombre", "1", "--grilles", "2", "-o", "f.pdf"},
                "donnez « --nombre » ou « --grilles », pas les deux."},
        Refusal{{"--fiche", "croises", "--nombre", "1,2", "-o", "f.pdf"},
                "« --nombre » ne prend qu'un numéro ; donnez-en plusieurs par « --grilles »."},
        Refusal{{"--fiche", "carre3", "--nombre", "100", "--combien", "61", "-o", "f.pdf"},
                "--combien 61 : Donnez le nombre d'exercices à imprimer (de 1 à 60)."},
        Refusal{{"--fiche", "croises", "--grilles", "1,2", "--combien", "3", "-o", "f.pdf"},
                "--combien 3 : Donnez le nombre d'exercices à imprimer (de 1 à 2)."},
        Refusal{{"--code", "K7QF-2MXB", "-o", "f.pdf"},
                "--code K7QF-2MXB : ce n'est le code d'aucune fiche (un caractère mal tapé ?)."},
        Refusal{{"--code", kMistyped, "-o", "f.pdf"},
                "--code " + kMistyped + " : ce n'est le code d'aucune fiche (un caractère mal tapé ?)."},
        Refusal{{"--code", kNewer, "-o", "f.pdf"},
                "--code " + kNewer +
                    " : ce code vient d'une version plus récente de torvelin ; celle-ci ne connaît pas le jeu ou "
                    "l'option qu'il demande."},
        Refusal{{"--code", kCode, "--fiche", "carre4", "-o", "f.pdf"},
                "--fiche carre4 ne correspond pas au code " + kCode + ", qui est celui d'une fiche carre3."},
        Refusal{{"--code", kCode, "--fiche", "carre3", "--nombre", "200", "-o", "f.pdf"},
                "--nombre 200 ne correspond pas au code " + kCode + ", fait pour 100."},
        Refusal{{"--code", kCode, "--fiche", "carre3", "--combien", "9", "-o", "f.pdf"},
                "--combien 9 ne correspond pas au code " + kCode + ", qui donne 8 exercices."},
        Refusal{{"--code", kCode, "--nombre", "100", "-o", "f.pdf"},
                "donnez « --fiche » avec « --nombre », ou le code seul."}));

// One start of the game and the refusal it must get; the arguments are those after the program's
// name.
struct GameLine {
    std::vector<std::string> args;
    std::string error;  // empty: the game opens
};

// A start that opens the game's windows takes Qt's own options, as Qt reads
// them, and refuses anything else as the sheets' command line does.
TEST(CommandLine, TheGameTakesQtsOptionsAndRefusesAnyOther) {
    // One dash or two make no difference for Qt's options. The form with an equals sign is
    // accepted for -style, -stylesheet and -qmljsdebugger but refused for -platform, which wants
    // its value as the next argument, and for -reverse, which has none. An option that needs a
    // value and ends the line is refused for lacking it.
    const std::vector<GameLine> table{
        {{}, ""},
        {{"--contraste"}, ""},
        {{"-platform", "offscreen", "-style", "Fusion", "-reverse"}, ""},
        {{"--platform", "xcb", "--display", ":1", "-geometry", "800x600+0+0", "-title", "Torvélin"}, ""},
        {{"-style=Fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234", "-widgetcount"}, ""},
        {{"-platform", "offscreen", "-session", "s1", "-name", "torvelin", "-nograb"}, ""},
        // A Qt option's value is whatever follows, as Qt takes it.
        {{"-qwindowtitle", "--bogus"}, ""},
        {{"--bogus"}, "option inconnue : « --bogus » ; torvelin --help donne la liste des options."},
        {{"-platform", "offscreen", "-x"}, "option inconnue : « -x » ; torvelin --help donne la liste des options."},
        {{"carre3"}, "argument inattendu : « carre3 » ; torvelin --help donne la liste des options."},
        {{"--contraste=oui"}, "« --contraste » ne prend pas de valeur."},
        {{"-platform"}, "« -platform » attend une valeur."},
        {{"-platform=offscreen"},
         "option inconnue : « -platform=offscreen » ; torvelin --help donne la liste des options."},
        {{"-reverse=1"}, "option inconnue : « -reverse=1 » ; torvelin --help donne la liste des options."},
    };
    for (const GameLine& g : table) {
        std::string all;
        for (const std::string& a : g.args) all += a + " ";
        // gameArgumentsError is tried only on starts that do not ask for a sheet, so each row is
        // first shown to be such a start. An assertion is used because the second check would mean
        // nothing if this one failed.
        ASSERT_FALSE(print::asksForSheet(g.args)) << all;
        EXPECT_EQ(print::gameArgumentsError(g.args), g.error) << all;
    }
}

// A start's arguments and environment, and whether they name a display.
struct DisplayCase {
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;  // the variables set
    bool named;
};

TEST(CommandLine, TheGameLooksForTheDisplayQtWillOpen) {
    // An option swallowed as the value of another does not count: in « -qwindowtitle -platform »
    // no platform is chosen, while in « -platform -display » the platform is named « -display ».
    // An empty -display hides the DISPLAY variable but not WAYLAND_DISPLAY. An empty -platform
    // hides QT_QPA_PLATFORM, and the row expects no display even though DISPLAY is set.
    const std::vector<DisplayCase> table{
        {{}, {}, false},
        {{}, {{"DISPLAY", ":0"}}, true},
        {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{}, {{"QT_QPA_PLATFORM", ""}}, false},  // Qt takes an empty choice for none
        {{"-platform", "offscreen"}, {}, true},
        {{"--platform", "offscreen"}, {}, true},
        {{"-style", "Fusion", "-platform", "offscreen", "-reverse"}, {}, true},
        {{"-display", ":1"}, {}, true},
        {{"--display", ":1"}, {}, true},
        {{"-display", ""}, {{"DISPLAY", ":0"}}, false},  // the option goes before the variable
        {{"-display", ""}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        // The option goes before the variable, the last option before the others.
        {{"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, true},
        {{"-platform", ""}, {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":0"}}, false},
        {{"-platform", "offscreen", "-platform", ""}, {}, false},
        {{"-platform", "", "-platform", "offscreen"}, {}, true},
        // A value that is another option's name is the value, as Qt reads it.
        {{"-qwindowtitle", "-platform"}, {}, false},
        {{"-title", "-display"}, {}, false},
        {{"-platform", "-display"}, {}, true},
    };
    for (const DisplayCase& c : table) {
        std::string all;
        for (const std::string& a : c.args) all += a + " ";
        for (const auto& [name, value] : c.environment) all += name + "=" + value + " ";
        // Keeps the table to starts the game would accept, so that namesDisplay is not judged on
        // arguments refused before it matters.
        ASSERT_EQ(print::gameArgumentsError(c.args), "") << all;
        // The lambda stands in for getenv: a null pointer for a variable that is not set, an empty
        // text for one that is set to nothing. The rows rely on that difference being passed on.
        // The pointer it returns belongs to the row's map, which outlives the call.
        EXPECT_EQ(print::namesDisplay(c.args,
                                      [&](const char* name) -> const char* {
                                          const auto it = c.environment.find(name);
                                          return it == c.environment.end() ? nullptr : it->second.c_str();
                                      }),
                  c.named)
            << all;
    }
}

// Pages in the choice are counted from 1, as a print dialog shows them, while the expected order
// holds indexes from 0: the range 2 to 3 gives {1, 2}.
struct Order {
    int pages;
    print::PrintChoice choice;
    std::vector<int> order;
};

TEST(PrintOrder, KeepsThePagesCopiesAndOrderChosen) {
    // The values of a choice are, in order, the page ranges, the copies, whether the copies come
    // as whole sets, and whether the order is reversed. No range means all the pages. A range is
    // cut at the last page, so 1 to 1 and 4 to 9 of 5 pages give {0, 3, 4}, and one wholly past
    // the end gives nothing. Zero copies count as one. Two reversed sets of pages 2 and 3 give {2,
    // 1, 2, 1}; without sets, each page is repeated before the next.
    const std::vector<Order> table{
        {3, {}, {0, 1, 2}},
        {4, {{{2, 3}}, 1, true, false}, {1, 2}},
        {5, {{{1, 1}, {4, 9}}, 1, true, false}, {0, 3, 4}},
        {3, {{}, 2, true, false}, {0, 1, 2, 0, 1, 2}},
        {3, {{}, 2, false, false}, {0, 0, 1, 1, 2, 2}},
        {4, {{{2, 3}}, 2, true, true}, {2, 1, 2, 1}},
        {2, {{{3, 5}}, 1, true, false}, {}},
        {2, {{}, 0, true, false}, {0, 1}},
    };
    for (const Order& o : table) EXPECT_EQ(print::printOrder(o.pages, o.choice), o.order) << o.pages;
}

// The options and exit statuses --help gives, which the manual page must
// give too.
std::vector<std::string> helpOptions() {
    // Matches a line that starts with exactly two blanks and a dash, which sets the entries apart
    // from the text around them. The second group takes the long form after a comma and stays
    // unmatched when there is none, hence the check on matched below: « -h, --help » adds two
    // names, « -o » one.
    static const std::regex option(R"(^  (-[-a-z]+)(?:, (--[a-z]+))?)");
    std::vector<std::string> names;
    std::istringstream help(print::helpText());
    for (std::string line; std::getline(help, line);)
        if (std::smatch m; std::regex_search(line, m, option))
            for (std::size_t i = 1; i < m.size(); ++i)
                if (m[i].matched) names.push_back(m[i]);
    return names;
}

// The words that head the entries (.TP) of a section of a manual page.
std::vector<std::string> entriesOf(const std::string& man, const std::string& section) {
    const std::size_t from = man.find(".SH " + section + "\n");
    // This function returns a value, so it can't use the ASSERT macros, which need a void
    // function. The failure is recorded here and the next line leaves by hand; going on would let
    // from + 1 wrap round to 0 and read the top of the page as if it were the section.
    EXPECT_NE(from, std::string::npos) << section;
    if (from == std::string::npos) return {};
    // The cut runs from just past the heading's first character to the newline before the next
    // heading. For the last section find gives npos, the length becomes huge, and substr stops at
    // the end of the text, so no special case is needed.
    std::istringstream lines(man.substr(from + 1, man.find("\n.SH ", from + 1) - from));
    std::vector<std::string> words;
    // The step previous = line also runs after a continue, so previous is the line directly above.
    // That matters because the words wanted stand on the line after .TP, not on the .TP line
    // itself.
    for (std::string line, previous; std::getline(lines, line); previous = line) {
        if (previous != ".TP") continue;
        static const std::regex word(R"([^\s",]+)");
        // Drops the font request at the head of the line, then the words are taken between blanks,
        // commas and quotes: « .BR -h ", " --help » gives -h and --help. The result needs a name
        // of its own because the regex iterators below point into it.
        const std::string text = std::regex_replace(line, std::regex(R"(^\.B[IR]? )"), "");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
            words.push_back(it->str());
    }
    return words;
}

TEST(CommandLine, HelpAndTheManualPageGiveEveryOptionAndExitStatus) {
    // The fixed list below is more than a spot check. If the pattern in helpOptions stopped
    // matching the help's layout, the list would come back empty and the later loop over it would
    // pass without comparing anything.
    const std::vector<std::string> options = helpOptions();
    for (const char* option :
         {"--fiche", "--nombre", "--grilles", "--combien", "--corrige", "--code", "-o", "--contraste", "-h", "--help"})
        EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;

    const std::string help = print::helpText();
    // The statuses are searched from this heading on, so digits laid out the same way earlier in
    // the help don't count.
    const std::size_t statuses = help.find("Codes de retour :");
    ASSERT_NE(statuses, std::string::npos);
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  "})
        EXPECT_NE(help.find(status, statuses), std::string::npos) << status;

    // TORVELIN_MAN_PAGE is a macro the build must define as the path of the manual's roff source.
    // A page that can't be opened ends the test here, with the path in the message, instead of
    // failing for each option in turn.
    std::ifstream in(TORVELIN_MAN_PAGE);
    ASSERT_TRUE(in) << TORVELIN_MAN_PAGE;
    std::stringstream read;
    read << in.rdbuf();
    // As roff writes a dash.
    const std::string man = std::regex_replace(read.str(), std::regex(R"(\\-)"), "-");
    const std::vector<std::string> listed = entriesOf(man, "OPTIONS");
    for (const std::string& option : options)
        EXPECT_NE(std::find(listed.begin(), listed.end(), option), listed.end()) << option << " is not in the manual";
    // Looks for the game's short name at the head of a bold line. The word boundary keeps a longer
    // name that starts the same way from standing in for it.
    for (const app::GameInfo& info : app::games())
        EXPECT_TRUE(std::regex_search(man, std::regex("\\n\\.BR? " + std::string(info.cliName) + "\\b")))
            << info.cliName;
    // The section's name is passed with its quotes, as roff needs them round a heading of several
    // words and the search is made on the source. The comparison is exact, so no other word may
    // stand on the lines that head these entries.
    const std::vector<std::string> exits = entriesOf(man, "\"CODE DE RETOUR\"");
    EXPECT_EQ(exits, (std::vector<std::string>{"0", "1", "2"}));
    const std::size_t synopsis = man.find(".SH SYNOPSIS");
    ASSERT_NE(synopsis, std::string::npos);
    // The search for the next heading starts one character further on, otherwise it would find the
    // synopsis's own heading and the cut would be empty.
    const std::string synopsisText = man.substr(synopsis, man.find(".SH", synopsis + 1) - synopsis);
    for (const char* option : {"--contraste", "--fiche", "--code", "-o", "--help"})
        EXPECT_NE(synopsisText.find(option), std::string::npos) << option << " is not in the synopsis";
}

// Each level is named by one text of the logic: the dialog's box, --help
// and the manual say it alike.
TEST(CommandLine, HelpAndTheManualNameEachLevelAsTheDialogDoes) {
    std::ifstream in(TORVELIN_MAN_PAGE);
    ASSERT_TRUE(in) << TORVELIN_MAN_PAGE;
    std::stringstream read;
    read << in.rdbuf();
    // As man shows it: roff's unbreakable space as a space, its lines joined.
    std::string man = std::regex_replace(read.str(), std::regex(R"(\\~)"), " ");
    // Joining the lines lets a level's name be found in the manual even where the source breaks
    // it. The help text is not treated so: there each name must stand unbroken on one line.
    man = std::regex_replace(man, std::regex("\n"), " ");
    const std::string help = print::helpText();
    int named = 0;
    for (const app::GameInfo& info : app::games()) {
        const app::SheetChoices& offered = info.sheetChoices;
        const std::vector<std::string> items = print::levelItems(info.game);
        // Levels are numbered from 1 and their names stored from 0, hence the step back by one. A
        // game without levels has a count of 0 and is passed over. The same name is looked for in
        // three layouts: « 1 : name » among the dialog's items, bare in the help, and « .B 1 name
        // » in the manual.
        for (int level = 1; level <= offered.levels; ++level) {
            const std::string name(offered.levelNames[static_cast<std::size_t>(level - 1)]);
            EXPECT_NE(std::find(items.begin(), items.end(), std::to_string(level) + " : " + name), items.end()) << name;
            EXPECT_NE(help.find(name), std::string::npos) << name << " is not in --help";
            EXPECT_NE(man.find(".B " + std::to_string(level) + " " + name), std::string::npos)
                << name << " is not in the manual";
            ++named;
        }
    }
    // All the checks above sit inside loops that could run zero times. This one fails if no game
    // offered a level, so the test can't pass by finding nothing to compare.
    EXPECT_GT(named, 0);
}

// Two options whose texts start alike (« le nombre des exercices », « le
// nombre d'exercices ») leave the reader guessing which is which: in --help
// and in the manual, each option's text starts in words of its own.
TEST(CommandLine, EachOptionIsToldApartFromTheFirstWords) {
    // Files each option under the first two words of its text; a second option with the same start
    // finds the place taken and is reported along with the first. A text of fewer than two words
    // ends the lambda with a failure. ASSERT is allowed here since the lambda returns nothing, but
    // it leaves only the lambda, not the test.
    const auto expectApart = [](const std::vector<std::pair<std::string, std::string>>& texts, const char* where) {
        std::map<std::string, std::string> optionStarting;
        static const std::regex twoWords(R"(^\S+\s+\S+)");
        for (const auto& [option, text] : texts) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, twoWords)) << where << ": " << option;
            std::string start = m.str();
            // Folding the case makes « Le nombre » and « le nombre » clash. The parameter is an
            // unsigned char because std::tolower is undefined for negative values, which the bytes
            // of accented UTF-8 letters can be where char is signed.
            std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto [it, fresh] = optionStarting.emplace(start, option);
            EXPECT_TRUE(fresh) << where << ": " << option << " and " << it->second << " both start « " << start << " »";
        }
    };
    // The first group is the option with its long form and the capitalised word for its value, the
    // second the text after a gap of two blanks or more. A single blank therefore belongs to the
    // option's side: the value's word is not taken for the start of the text.
    static const std::regex helpEntry(R"(^  (-[-a-z]+(?:, --[a-z]+)?(?: [A-Z][A-Za-z.]*)?)\s{2,}(.*))");
    std::vector<std::pair<std::string, std::string>> help;
    std::istringstream helpLines(print::helpText());
    for (std::string line; std::getline(helpLines, line);)
        if (std::smatch m; std::regex_search(line, m, helpEntry)) help.emplace_back(m[1], m[2]);
    // This pattern asks more of a line than the one in helpOptions. Comparing the sizes catches an
    // entry it would miss, whose text would then go unchecked.
    EXPECT_GE(help.size(), helpOptions().size() - 1) << "-h and --help share a line";
    expectApart(help, "--help");

    std::ifstream in(TORVELIN_MAN_PAGE);
    ASSERT_TRUE(in) << TORVELIN_MAN_PAGE;
    std::vector<std::pair<std::string, std::string>> man;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto options = std::find(lines.begin(), lines.end(), ".SH OPTIONS");
    ASSERT_NE(options, lines.end());
    // Reads three lines at a time: .TP, the bold line with the option, the first line of its text.
    // The bound on it + 2 keeps both look-aheads inside the vector, and the loop ends before the
    // next section. Asking for an escaped dash leaves out entries that are not options. The text's
    // first two words must stand together on that third line.
    for (auto it = options; it + 2 < lines.end() && !it[1].starts_with(".SH"); ++it)
        if (*it == ".TP" && it[1].starts_with(".B") && it[1].find("\\-") != std::string::npos)
            man.emplace_back(it[1], it[2]);
    // The manual may have more entries than the help but not fewer. A change in its layout that
    // made the loop above skip entries would show here.
    EXPECT_GE(man.size(), help.size());
    expectApart(man, "torvelin.6");
}

TEST(CommandLine, HelpNamesEveryGameAndOption) {
    const std::string help = print::helpText();
    for (const app::GameInfo& info : app::games()) {
        // The two blanks before and the one after pick out the game's own entry in the list; the
        // name inside a sentence or an example does not count.
        EXPECT_NE(help.find("  " + std::string(info.cliName) + " "), std::string::npos) << info.cliName;
        EXPECT_NE(help.find(std::string(info.caption())), std::string::npos) << info.cliName;
    }
    for (const char* option : {"--fiche", "--nombre", "--grilles", "--combien", "--corrige", "--code", "-o", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace

namespace {

// Takes its request by value, so the change falls on a copy and the result can be written in place
// in a table row. The rows give game, numbers, count and seed in braces and alter only the fields
// that depart from their defaults.
print::SheetRequest requestWith(print::SheetRequest r, const std::function<void(print::SheetRequest&)>& change) {
    change(r);
    return r;
}

// The version asked for by « --eleve » is kept beside the request and not in it; 0 means that none
// was named. A row with 25 pupils and pupil 7 expects pupils = 25 in the request and 7 here.
struct ChoiceCase {
    std::vector<std::string> args;  // -o f.pdf follows
    print::SheetRequest request;
    int onlyVersion = 0;
};

TEST(CommandLine, TheSheetsChoicesGoIntoItsRequest) {
    using R = print::SheetRequest;
    // Asking for level 2 of a magic square gives the same request as asking for none, while for
    // crossed grids level 2 is recorded. In « croises:1,5,carre3:50 » the comma both continues a
    // list and starts a part: 5 is one more number, carre3 a new game. A part without a count gets
    // one exercise for each numbered grid, otherwise a pageful.
    const std::vector<ChoiceCase> table{
        {{"--fiche", "grille", "--tables", "2-9"},
         requestWith({Game::Grid, {}, 6, 777}, [](R& r) { r.choices.tables = {2, 3, 4, 5, 6, 7, 8, 9}; })},
        {{"--fiche", "grille", "--tables", "8,6, 7", "--combien", "3"},
         requestWith({Game::Grid, {}, 3, 777},
                     [](R& r) {
                         // Typed as « 8,6, 7 » and expected in rising order, so the order and the
                         // blanks typed leave no trace in the request or its code.
                         r.choices.tables = {6, 7, 8};
                     })},
        {{"--fiche", "grille", "--tables", "1-3,9"},
         requestWith({Game::Grid, {}, 6, 777},
                     [](R& r) {
                         r.choices.tables = {1, 2, 3, 9};
                     })},
        {{"--fiche", "carre5", "--nombre", "300", "--niveau", "3"},
         requestWith({Game::Magic5, {300}, 6, 777}, [](R& r) { r.choices.level = 3; })},
        {{"--fiche", "carre5", "--nombre", "300", "--niveau", "2"}, {Game::Magic5, {300}, 6, 777}},
        // How it is printed; a title's blanks as one line has them.
        {{"--fiche", "carre3", "--nombre", "100", "--titre", "  CE2  B ", "--taille", "14", "--lecture-facile",
          "--recto-verso"},
         requestWith({Game::Magic3, {100}, 6, 777},
                     [](R& r) {
                         r.title = "CE2 B";
                         r.textPoints = 14;
                         r.easyReading = true;
                         r.twoSided = true;
                     })},
        // Crossed grids drawn at a level: no number, any count, a page by default.
        {{"--fiche", "croises", "--niveau", "2", "--combien", "25"},
         requestWith({Game::Crossed, {}, 25, 777}, [](R& r) { r.choices.level = 2; })},
        {{"--fiche", "croises", "--niveau", "3"},
         requestWith({Game::Crossed, {}, 6, 777}, [](R& r) { r.choices.level = 3; })},
        {{"--fiche", "croises", "--niveau", "1", "--combien", "60", "--eleves", "40"},
         requestWith({Game::Crossed, {}, 60, 777},
                     [](R& r) {
                         r.choices.level = 1;
                         r.pupils = 40;
                     })},
        {{"--fiche", "croises:niveau=2:combien=5,croises:1,5,carre3:50"},
         requestWith({Game::Crossed, {}, 5, 777},
                     [](R& r) {
                         r.choices.level = 2;
                         // The values are the part's game, numbers and count, then its choices.
                         // The crossed part gets 2, one for each of its grids, and the square gets
                         // a pageful of 6; the count of 5 given to the first part does not pass on
                         // to them.
                         r.further = {{Game::Crossed, {1, 5}, 2, {}}, {Game::Magic3, {50}, 6, {}}};
                     })},
        {{"--fiche", "carre3:50,croises:niveau=3"},
         requestWith({Game::Magic3, {50}, 6, 777},
                     [](R& r) {
                         // The inner braces are the level, 3, and an empty list of tables. The
                         // part has no grid numbers, so its count is the page's 6.
                         r.further = {{Game::Crossed, {}, 6, {3, {}}}};
                     })},
        {{"--fiche", "carre3", "--nombre", "50", "--eleves", "25", "--eleve", "7"},
         requestWith({Game::Magic3, {50}, 6, 777}, [](R& r) { r.pupils = 25; }),
         7},
        {{"--fiche", "carre3", "--nombre", "50", "--grand"},
         requestWith({Game::Magic3, {50}, 2, 777}, [](R& r) { r.large = true; })},
        {{"--fiche", "carre3:50,croises:7,grille:9"},
         requestWith({Game::Magic3, {50}, 6, 777},
                     [](R& r) {
                         r.further = {{Game::Crossed, {7}, 1, {}}, {Game::Grid, {9}, 6, {}}};
                     })},
        {{"--fiche", "carre4:60:niveau=1:combien=4,croises:2,9,16,grille:tables=6,7,8", "--eleves", "2"},
         requestWith({Game::Magic4, {60}, 4, 777},
                     [](R& r) {
                         r.choices.level = 1;
                         r.further = {{Game::Crossed, {2, 9, 16}, 3, {}}, {Game::Grid, {}, 6, {0, {6, 7, 8}}}};
                         r.pupils = 2;
                     })},
    };
    for (const ChoiceCase& c : table) {
        // Rows leave out the output file, which is added to a copy here since the table is
        // constant. The two arguments quoted in the messages exist in each row.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "f.pdf"});
        const auto p = parse(args);
        ASSERT_EQ(p.error, "") << args[1] << " " << args[2];
        EXPECT_EQ(p.command.request, c.request) << args[1] << " " << args[2];
        EXPECT_EQ(p.command.onlyVersion, c.onlyVersion);
        // Each request the parser accepts here must also pass makeable. It is then turned into a
        // code and read back with no option beside it, so a field that sheetCode left out would
        // come back with its default and break the comparison for the rows that set it.
        EXPECT_TRUE(print::makeable(p.command.request));
        // Its code gives it back, the options agreeing with it.
        const std::string code = print::sheetCode(p.command.request);
        const auto again = parse({"--code", code, "-o", "f.pdf"});
        ASSERT_EQ(again.error, "");
        EXPECT_EQ(again.command.request, c.request);
    }
}

// The text is only a part of the refusal, searched anywhere in it, unlike the exact messages of
// Refusal. These rows check which reason is given rather than how the whole line is worded.
struct RefusedCase {
    std::vector<std::string> args;
    const char* says;
};

TEST(CommandLine, ChoicesThatDoNotFitAreRefusedWithTheirReason) {
    // The codes stand for three kinds of sheet: a square with a number, a grid made from tables 6
    // and 7, and crossed grids drawn at level 2. Rows below set an option against each of them
    // that contradicts it.
    const std::string square = print::sheetCode({Game::Magic3, {100}, 6, 5});
    const std::string tablesCode = print::sheetCode(requestWith({Game::Grid, {}, 2, 5}, [](auto& r) {
        r.choices.tables = {6, 7};
    }));
    const std::string drawnCode =
        print::sheetCode(requestWith({Game::Crossed, {}, 9, 5}, [](auto& r) { r.choices.level = 2; }));
    // Bounds can depend on other choices: magic squares and the grid stop at level 3, and «
    // --eleve » goes up to the number of pupils, which is 1 when « --eleves » is not given. On a
    // sheet of several parts « --combien » is refused, because the count belongs in each part.
    // Beside a code, a differing option is refused even without « --fiche », and « --fiche » with
    // a number inside is refused although the number agrees.
    const std::vector<RefusedCase> table{
        {{"--fiche", "carre3", "--tables", "2-9"}, "« --tables » ne sert qu'au jeu grille."},
        {{"--fiche", "grille", "--nombre", "9", "--tables", "2-9"}, "pas les deux"},
        {{"--fiche", "grille", "--tables", "0-9"}, "Donnez les tables, de 1 à 90"},
        {{"--fiche", "grille", "--tables", "9-2"}, "Donnez les tables"},
        {{"--fiche", "grille", "--tables", "x"}, "'x' n'est pas une valeur entière correcte"},
        {{"--fiche", "grille", "--tables", "6", "--niveau", "4"}, "Donnez un niveau de 1 à 3"},
        {{"--fiche", "croises", "--nombre", "3", "--niveau", "1"}, "pas les deux"},
        {{"--fiche", "carre3", "--nombre", "50", "--niveau", "4"}, "Donnez un niveau de 1 à 3"},
        {{"--fiche", "carre3", "--nombre", "50", "--eleves", "41"}, "de 1 à 40"},
        {{"--fiche", "carre3", "--nombre", "50", "--eleves", "5", "--eleve", "6"}, "de 1 à 5"},
        {{"--fiche", "carre3", "--nombre", "50", "--eleve", "2"}, "de 1 à 1"},
        {{"--fiche", "carre3:50,sudoku:3"}, "jeu inconnu : « sudoku »"},
        {{"--fiche", "carre3:5"}, "Donnez un nombre à calculer de 10 à 1000."},
        {{"--fiche", "carre3:50:niveau=5"}, "Donnez un niveau de 1 à 3"},
        {{"--fiche", "carre3:50:taille=3"}, "je ne connais pas « taille=3 »"},
        {{"--fiche", "grille"}, "« --nombre » ou « --tables » manque"},
        {{"--fiche", "carre3:50,grille:9", "--combien", "3"}, "dans chaque partie"},
        {{"--fiche", "carre3:50,carre4:60,carre5:70,carre6:80,croises:1,grille:2,grille:3"}, "au plus 6 parties"},
        {{"--code", square, "--niveau", "3"}, "ne correspond pas au code"},
        {{"--code", drawnCode, "--niveau", "1"}, "ne correspond pas au code"},
        {{"--code", drawnCode, "--fiche", "croises", "--combien", "4"}, "ne correspond pas au code"},
        {{"--code", square, "--eleves", "3"}, "ne correspond pas au code"},
        {{"--code", square, "--grand"}, "ne correspond pas au code"},
        {{"--code", tablesCode, "--tables", "6-8"}, "ne correspond pas au code"},
        {{"--code", square, "--fiche", "carre3:100"}, "donnez-le sans « --fiche »"},
    };
    for (const RefusedCase& c : table) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "f.pdf"});
        const auto p = parse(args);
        EXPECT_NE(p.error.find(c.says), std::string::npos) << args[1] << " " << args[2] << " → " << p.error;
    }
    // What agrees with its code is taken.
    EXPECT_EQ(parse({"--code", tablesCode, "--tables", "7,6", "-o", "f.pdf"}).error, "");
    EXPECT_EQ(parse({"--code", drawnCode, "--fiche", "croises", "--niveau", "2", "-o", "f.pdf"}).error, "");
}

}  // namespace

namespace {

// A page's worth is counted as the sheet is printed: large, with its title,
// its text size and its face, for a sheet of one game and for each part of
// a mixed one.
TEST(CommandLine, APagefulIsCountedAsTheSheetIsPrinted) {
    // Each look is set against each sheet below. The looks come after « --fiche » on the line, so
    // the parser must have read them all before it asks how much a page holds; counting as soon as
    // a part is met would use the wrong look.
    const std::vector<std::vector<std::string>> looks = {
        {},
        {"--grand"},
        {"--taille", "12"},
        {"--taille", "14", "--grand"},
        {"--lecture-facile"},
        {"--titre", "CE2 B", "--lecture-facile", "--taille", "14"},
    };
    // No row gives a count or names crossed grids by number, so each part has to ask for a
    // pageful. The last row is a mixed sheet and has to ask twice.
    const std::vector<std::vector<std::string>> sheets = {
        {"--fiche", "carre4", "--nombre", "120"},
        {"--fiche", "grille", "--tables", "2-9"},
        {"--fiche", "croises", "--niveau", "2"},
        {"--fiche", "carre3:50,croises:niveau=3"},
    };
    for (const auto& sheet : sheets)
        for (const auto& look : looks) {
            std::vector<std::string> args = sheet;
            args.insert(args.end(), look.begin(), look.end());
            args.insert(args.end(), {"-o", "f.pdf"});
            // Made anew for each combination and filled by the callback, so it holds the looks
            // this one parse asked about.
            std::vector<print::SheetRequest> asked;
            const auto p = print::parseCommand(
                args, [] { return 777u; },
                [&asked](Game, const print::SheetRequest& l) {
                    asked.push_back(l);
                    // Differs from the 6 and 2 that parse gives, so a count of 5 in the sections
                    // can only come from this callback.
                    return 5;
                });
            SCOPED_TRACE(args.front() + " " + args[1] + (look.empty() ? "" : " " + look.front()));
            ASSERT_EQ(p.error, "");
            const print::SheetRequest& r = p.command.request;
            // One question for each section, no more and no fewer: carre4 alone asks once, «
            // carre3:50,croises:niveau=3 » twice. The sizes are asserted first because an empty
            // list would let the loop below pass without checking a look.
            ASSERT_EQ(asked.size(), print::sectionsOf(r).size());
            for (const print::SheetRequest& l : asked) {
                EXPECT_EQ(l.large, r.large);
                EXPECT_EQ(l.title, r.title);
                EXPECT_EQ(l.textPoints, r.textPoints);
                EXPECT_EQ(l.easyReading, r.easyReading);
            }
            for (const print::SheetSection& s : print::sectionsOf(r)) EXPECT_EQ(s.count, 5);
        }
}

}  // namespace
