// The sheet dialog's fields, which the desktop's dialog and the browser's
// share: a code's sections fill the fields that ask for them again, and a
// wrong field is named with its part and message.
#include <gtest/gtest.h>

#include <utility>

#include "app/logic/games.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_form.h"

namespace {

using app::Game;
using print::CodeFrom;
using print::FormField;
using print::PartFields;
using print::SheetSection;

// Sections as codes hold them: their fields, typed back, ask for them again.
// The level box's items are offset differently for a game whose levels
// stand in place of its number, and the game's own level is written 0.
TEST(SheetForm, TheFieldsOfASectionAskForItAgain) {
    const std::vector<std::pair<SheetSection, std::string>> cases = {
        {{Game::Magic3, {50}, 2, {}}, "Carré magique 9 cases : 50 ; 2 exercices ; niveau 2"},
        {{Game::Magic4, {34}, 3, {.level = 3, .tables = {}}}, "Carré magique 16 cases : 34 ; 3 exercices ; niveau 3"},
        {{Game::Magic5, {200}, 1, {.level = 1, .tables = {}}}, "Carré magique 25 cases : 200 ; 1 exercice ; niveau 1"},
        {{Game::Crossed, {1, 5, 14}, 3, {}}, "Calculs croisés : 1,5,14 ; 3 exercices"},
        {{Game::Crossed, {}, 4, {.level = 2, .tables = {}}}, "Calculs croisés : au hasard ; 4 exercices ; niveau 2"},
        {{Game::Grid, {}, 2, {.tables = {6, 7, 8}}}, "Grille chiffrée : tables 6,7,8 ; 2 exercices ; niveau 1"},
        {{Game::Grid, {}, 2, {.level = 3, .tables = {7}}}, "Grille chiffrée : tables 7 ; 2 exercices ; niveau 3"},
        {{Game::Grid, {9}, 1, {}}, "Grille chiffrée : 9 ; 1 exercice ; niveau 1"},
    };
    for (const auto& [section, text] : cases) {
        const PartFields fields = print::fieldsOf(section);
        EXPECT_EQ(print::partText(fields), text);
        const auto asked = print::sectionAsked(fields);
        ASSERT_TRUE(asked.value) << text << ": " << asked.error;
        EXPECT_EQ(*asked.value, section) << text;
    }
    // Every grid of the catalogue: the box, not a list of sixteen numbers.
    const app::GameStart& start = app::gameInfo(Game::Crossed).start;
    SheetSection every{Game::Crossed, {}, 2, {}};
    for (std::int32_t n = start.lowest; n <= start.highest; ++n) every.numbers.push_back(n);
    const PartFields fields = print::fieldsOf(every);
    EXPECT_TRUE(fields.every);
    EXPECT_EQ(print::partText(fields), "Calculs croisés : toutes les grilles ; 2 exercices");
    EXPECT_EQ(*print::sectionAsked(fields).value, every);
}

TEST(SheetForm, TheLevelBoxListsTheTablesNamesAfterAucunWhereALevelStandsForTheNumber) {
    EXPECT_EQ(print::levelItems(Game::Grid).size(), 3u);
    const auto squares = print::levelItems(Game::Magic3);
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[0].substr(0, 4), "1 : ");
    const auto crossed = print::levelItems(Game::Crossed);
    ASSERT_EQ(crossed.size(), static_cast<std::size_t>(app::gameInfo(Game::Crossed).sheetChoices.levels) + 1);
    EXPECT_EQ(crossed[0], "aucun : les exercices du jeu, par leur numéro");
    EXPECT_EQ(crossed[1].substr(0, 4), "1 : ");
    EXPECT_FALSE(print::drawnAtLevel(Game::Crossed, 0));
    EXPECT_TRUE(print::drawnAtLevel(Game::Crossed, 1));
    EXPECT_FALSE(print::drawnAtLevel(Game::Magic3, 2)) << "a square's level does not stand for its number";
}

// The first wrong field of the sheet: its part, the field and its message.
TEST(SheetForm, AWrongFieldIsNamedWithItsPart) {
    const PartFields good{Game::Magic3, "100", "6", ""};
    struct Case {
        PartFields second;
        std::string pupils;
        FormField field;
        int part;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{Game::Crossed, "17", "1", ""},
         "1",
         FormField::Number,
         1,
         std::string(app::gameInfo(Game::Crossed).start.prompt)},
        {{Game::Crossed, "1,2", "3", ""},
         "1",
         FormField::Count,
         1,
         "Donnez le nombre d'exercices à imprimer\r(de 1 à 2)."},
        {{Game::Grid, "10", "1", "0-4"},
         "1",
         FormField::Tables,
         1,
         "Donnez les tables, de 1 à 90 : 2-9, ou une liste comme 6,7,8."},
        {{Game::Magic6, "100", "deux", ""}, "1", FormField::Count, 1, "'deux' n'est pas une valeur entière correcte"},
        {{Game::Grid, "90", "1", ""}, "41", FormField::Pupils, 0, "Donnez le nombre d'élèves, de 1 à 40."},
    };
    for (const Case& c : cases) {
        const auto asked = print::requestAsked({good, c.second}, c.pupils, false);
        EXPECT_FALSE(asked.value) << c.error;
        EXPECT_EQ(asked.field, c.field) << c.error;
        EXPECT_EQ(asked.part, c.part) << c.error;
        EXPECT_EQ(asked.error, c.error);
    }
    const auto fine = print::requestAsked({good, {Game::Grid, "90", "1", ""}}, "3", true);
    ASSERT_TRUE(fine.value) << fine.error;
    EXPECT_EQ(fine.value->further.size(), 1u);
    EXPECT_EQ(fine.value->pupils, 3);
    EXPECT_TRUE(fine.value->large);
}

TEST(SheetForm, ATypedCodeIsReadOrRefusedWithItsMessage) {
    print::SheetRequest request{Game::Magic4, {100}, 6, 12345};
    request.pupils = 4;
    const auto read = print::codeAsked("  " + print::sheetCode(request) + " \t");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(*read.value, request);
    const auto none = print::codeAsked("K7QF-2MXB-P");
    EXPECT_FALSE(none.value);
    EXPECT_EQ(none.field, FormField::Code);
    EXPECT_EQ(none.error,
              "Ce code ne correspond à aucune fiche :\rvérifiez-le, ou effacez-le pour une nouvelle fiche.");
    EXPECT_EQ(print::codeAsked("VG0C-4GP5-3G07").error,
              "Ce code vient d'une version plus récente de Torvélin :\r"
              "celle-ci ne connaît pas le jeu ou l'option qu'il demande.");
}

// A code in a link has no field to clear: its message says what to do with
// the link. It reads as a typed code does.
TEST(SheetForm, ACodeInALinkIsReadAsTypedOneAndRefusedInWordsOfItsOwn) {
    print::SheetRequest request{Game::Grid, {7}, 4, 99};
    const auto read = print::codeAsked(" " + print::sheetCode(request), print::CodeFrom::Link);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(*read.value, request);
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"K7QF-2MXB-P",
         "Le code de ce lien ne correspond à aucune fiche :\r"
         "vérifiez qu'il a été recopié en entier, ou faites une nouvelle fiche depuis les jeux."},
        {"  ",
         "Ce lien ne donne pas de code de fiche :\r"
         "faites une fiche depuis les jeux, par « Imprimer des fiches »."},
        {"VG0C-4GP5-3G07",
         "Ce code vient d'une version plus récente de Torvélin :\r"
         "celle-ci ne connaît pas le jeu ou l'option qu'il demande."},
    };
    for (const auto& c : cases) {
        const auto refused = print::codeAsked(c.code, print::CodeFrom::Link);
        EXPECT_FALSE(refused.value) << c.code;
        EXPECT_EQ(refused.error, c.error) << c.code;
    }
}

// A pupil's number read from a link has no field to type in: its message
// says what to do with the link; typed in the dialog, it keeps the field's.
TEST(SheetForm, APupilInALinkIsReadAsTypedOneAndRefusedInWordsOfItsOwn) {
    for (const auto& [from, pupil] : {std::pair{CodeFrom::Field, "3"}, std::pair{CodeFrom::Link, " 3 "}}) {
        const auto read = print::pupilAsked(4, pupil, from);
        ASSERT_TRUE(read.value) << read.error;
        EXPECT_EQ(*read.value, 3);
    }
    EXPECT_EQ(print::pupilAsked(4, "5").error, "Donnez le numéro de la fiche d'un élève, de 1 à 4.");
    const struct {
        int pupils;
        const char* pupil;
        const char* error;
    } cases[] = {
        {4, "5",
         "Ce lien demande la fiche de l'élève 5, mais cette fiche est faite pour 4 élèves :\r"
         "donnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."},
        {4, "0",
         "Ce lien demande la fiche de l'élève 0, mais cette fiche est faite pour 4 élèves :\r"
         "donnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."},
        {4, "deux",
         "Le numéro d'élève de ce lien, « deux », n'est pas un nombre entier :\r"
         "donnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."},
        {1, " 2",
         "Ce lien demande la fiche de l'élève 2, mais cette fiche est faite pour un seul élève :\r"
         "enlevez « eleve=2 » du lien pour l'imprimer."},
    };
    for (const auto& c : cases) {
        const auto refused = print::pupilAsked(c.pupils, c.pupil, CodeFrom::Link);
        EXPECT_FALSE(refused.value) << c.pupil;
        EXPECT_EQ(refused.error, c.error) << c.pupil;
    }
}

}  // namespace
