// The worksheet dialog's flow, which the desktop's dialog and the page's both
// draw and forward to: the fields each game and level enable, the count that
// follows the numbers and the paper, an edit clearing the code and a code
// filling the fields, the parts, the refusals, and the codes that the same
// edits give on both front ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/page_layout.h"
#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_dialog_form.h"
#include "print/logic/sheet_plan.h"

namespace {

using app::Game;
using print::FormField;
using print::SheetForm;

constexpr double kA4Width = 210, kA4Height = 297;

int gameAt(Game game) {
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == game) return static_cast<int>(i);
    ADD_FAILURE() << "no such game";
    return 0;
}

SheetForm onA4() { return SheetForm(kA4Width, kA4Height); }

std::string text(const SheetForm& form, FormField field) { return form.state(field).text; }
bool enabled(const SheetForm& form, FormField field) { return form.state(field).enabled; }

// A sheet asked for with this seed; a failure names the wrong field.
print::AskedSheet asked(SheetForm& form, std::uint32_t seed = 0) {
    const auto sheet = form.ask([seed] { return seed; });
    if (!sheet) {
        ADD_FAILURE() << "refused: " << form.error()->message;
        return {};
    }
    return *sheet;
}

int pageful(Game game, bool large = false) {
    print::SheetRequest look;
    look.large = large;
    return print::puzzlesPerPage(game, kA4Width, kA4Height, look);
}

TEST(SheetDialogForm, EachGameShowsItsOwnFields) {
    SheetForm form = onA4();
    for (const app::GameInfo& info : app::games()) {
        SCOPED_TRACE(info.cliName);
        // From another game, so that this one is chosen anew.
        form.choose(FormField::Game, gameAt(info.game == Game::Grid ? Game::Magic3 : Game::Grid));
        form.edit(FormField::Count, "2");
        form.choose(FormField::Game, gameAt(info.game));
        EXPECT_EQ(form.state(FormField::Game).index, gameAt(info.game));
        EXPECT_EQ(text(form, FormField::Prompt), print::oneLine(info.start.prompt));
        EXPECT_EQ(text(form, FormField::Number), info.start.defaultText);
        EXPECT_TRUE(enabled(form, FormField::Number));
        const bool several = print::numberFixesPuzzle(info.game);
        EXPECT_EQ(form.state(FormField::Every).shown, several);
        EXPECT_FALSE(form.state(FormField::Every).checked);
        EXPECT_EQ(form.state(FormField::Tables).shown, info.sheetChoices.tables);
        EXPECT_EQ(text(form, FormField::Tables), "");
        const print::ControlState level = form.state(FormField::Level);
        EXPECT_EQ(level.shown, info.sheetChoices.levels > 0);
        EXPECT_EQ(level.items, print::levelItems(info.game));
        if (level.shown) {
            EXPECT_EQ(level.index, print::levelItem(info.game, 0));
        }
        // A page of A4, or one of each grid listed; the typed count forgotten.
        EXPECT_EQ(text(form, FormField::Count), std::to_string(several ? 1 : pageful(info.game)));
    }
}

// The count follows the numbers listed, every grid, a level that draws a page
// of grids in place of the number, until the teacher types one.
TEST(SheetDialogForm, TheCountFollowsTheNumbersUntilTyped) {
    SheetForm form = onA4();
    form.choose(FormField::Game, gameAt(Game::Crossed));
    form.edit(FormField::Number, "3,8,12");
    EXPECT_EQ(text(form, FormField::Count), "3");
    form.edit(FormField::Number, "3,8,");
    EXPECT_EQ(text(form, FormField::Count), "2");
    form.edit(FormField::Number, "3,x");
    EXPECT_EQ(text(form, FormField::Count), "2") << "a wrong list leaves the count";
    form.check(FormField::Every, true);
    EXPECT_FALSE(enabled(form, FormField::Number)) << "the box stands for the number";
    EXPECT_EQ(text(form, FormField::Count), "16");
    form.check(FormField::Every, false);
    form.edit(FormField::Number, "5");
    EXPECT_EQ(text(form, FormField::Count), "1");

    form.choose(FormField::Level, 2);
    EXPECT_FALSE(enabled(form, FormField::Number)) << "the level stands for the number";
    EXPECT_FALSE(enabled(form, FormField::Every));
    EXPECT_EQ(text(form, FormField::Count), std::to_string(pageful(Game::Crossed)));
    EXPECT_EQ(form.state(FormField::Parts).items[0],
              "Calculs croisés : au hasard ; " + std::to_string(pageful(Game::Crossed)) + " exercices ; niveau 2");
    form.choose(FormField::Level, 0);
    EXPECT_TRUE(enabled(form, FormField::Number));
    EXPECT_EQ(text(form, FormField::Count), "1");

    form.edit(FormField::Count, "4");
    form.edit(FormField::Number, "1,2,3,4,5,6");
    EXPECT_EQ(text(form, FormField::Count), "4") << "typed by the teacher";
    form.choose(FormField::Level, 1);
    EXPECT_EQ(text(form, FormField::Count), "4");
}

// What stands for the number disables its field, and what is disabled or
// hidden takes no edit: a press does not reach it.
TEST(SheetDialogForm, AControlHiddenOrDisabledTakesNoEdit) {
    SheetForm form = onA4();
    form.choose(FormField::Game, gameAt(Game::Grid));
    form.edit(FormField::Tables, "6-8");
    EXPECT_FALSE(enabled(form, FormField::Number)) << "the tables stand for the number";
    form.edit(FormField::Number, "12");
    EXPECT_EQ(text(form, FormField::Number), "10");
    // Tables of white space alone are none: the number is asked for.
    form.edit(FormField::Tables, "\u00a0\n");
    EXPECT_TRUE(enabled(form, FormField::Number));
    form.edit(FormField::Number, "12");
    form.edit(FormField::Count, "1");
    EXPECT_EQ(asked(form).request.numbers, std::vector<std::int32_t>{12});

    // The grid has no "toutes les grilles"; its levels are its own.
    form.check(FormField::Every, true);
    EXPECT_FALSE(form.state(FormField::Every).checked);
    form.choose(FormField::Level, 2);
    EXPECT_EQ(asked(form).request.choices.level, 3);
    form.choose(FormField::Game, gameAt(Game::Magic3));
    form.edit(FormField::Tables, "6-8");
    EXPECT_EQ(text(form, FormField::Tables), "") << "a square has no tables";
    form.check(FormField::KeyOnly, true);
    EXPECT_FALSE(enabled(form, FormField::Key));
    form.check(FormField::Key, false);
    EXPECT_TRUE(form.state(FormField::Key).checked);
    EXPECT_EQ(form.printed(), print::Printed::CompactKey) << "a class's key is compact";
    // One pupil's key is no class's: no choice of its form.
    form.check(FormField::FullKey, true);
    EXPECT_EQ(form.printed(), print::Printed::CompactKey);
    form.edit(FormField::Pupils, "2");
    form.check(FormField::FullKey, true);
    EXPECT_EQ(form.printed(), print::Printed::Key);
    form.check(FormField::KeyOnly, false);
    form.check(FormField::Key, false);
    EXPECT_EQ(form.printed(), print::Printed::Puzzles);
}

// A field of the sheet changed asks for another sheet: the code goes. What
// is printed, one pupil's version and the paper are no part of the code.
TEST(SheetDialogForm, AnEditClearsTheCodeAndACodeFillsTheFields) {
    print::SheetRequest coded{Game::Magic4, {70}, 2, 4242};
    coded.choices.level = 3;
    coded.pupils = 4;
    coded.large = true;
    coded.further = {{Game::Crossed, {5}, 1, {}}};
    const std::string code = print::sheetCode(coded);
    SheetForm form = onA4();
    form.edit(FormField::Code, " " + code + "\u00a0");
    const print::ControlState parts = form.state(FormField::Parts);
    EXPECT_EQ(parts.items, (std::vector<std::string>{"Carré magique 16 cases : 70 ; 2 exercices ; niveau 3",
                                                     "Calculs croisés : 5 ; 1 exercice"}));
    EXPECT_EQ(parts.index, 0) << "the fields show the first part";
    EXPECT_EQ(form.state(FormField::Game).index, gameAt(Game::Magic4));
    EXPECT_EQ(form.state(FormField::Level).index, 2);
    EXPECT_EQ(text(form, FormField::Pupils), "4");
    EXPECT_TRUE(form.state(FormField::Large).checked);
    EXPECT_EQ(text(form, FormField::Code), " " + code + "\u00a0") << "the code stays as typed";

    const std::vector<std::pair<const char*, std::function<void(SheetForm&)>>> keep = {
        {"the version", [](SheetForm& f) { f.edit(FormField::Version, "3"); }},
        {"the key", [](SheetForm& f) { f.check(FormField::Key, false); }},
        {"the key alone", [](SheetForm& f) { f.check(FormField::KeyOnly, true); }},
        {"another part chosen", [](SheetForm& f) { f.choose(FormField::Parts, 1); }},
        {"the paper, the counts all typed", [](SheetForm& f) { f.choose(FormField::Paper, 1); }},
        {"a number as it was", [](SheetForm& f) { f.edit(FormField::Number, "70"); }},
    };
    for (const auto& [what, edit] : keep) {
        SheetForm kept = form;
        edit(kept);
        EXPECT_NE(text(kept, FormField::Code), "") << what;
    }
    const std::vector<std::pair<const char*, std::function<void(SheetForm&)>>> clear = {
        {"the number", [](SheetForm& f) { f.edit(FormField::Number, "71"); }},
        {"the count", [](SheetForm& f) { f.edit(FormField::Count, "3"); }},
        {"the level", [](SheetForm& f) { f.choose(FormField::Level, 0); }},
        {"the game", [](SheetForm& f) { f.choose(FormField::Game, gameAt(Game::Magic3)); }},
        {"the pupils", [](SheetForm& f) { f.edit(FormField::Pupils, "5"); }},
        {"large print", [](SheetForm& f) { f.check(FormField::Large, false); }},
        {"a part added", [](SheetForm& f) { f.addPart(); }},
        {"a part taken away", [](SheetForm& f) { f.removePart(); }},
        {"the second part's number",
         [](SheetForm& f) {
             f.choose(FormField::Parts, 1);
             f.edit(FormField::Number, "6");
         }},
    };
    for (const auto& [what, edit] : clear) {
        SheetForm cleared = form;
        edit(cleared);
        EXPECT_EQ(text(cleared, FormField::Code), "") << what;
        EXPECT_GE(cleared.state(FormField::Parts).items.size(), 1u) << what;
    }
    // A code of no sheet, mistyped or half typed, leaves the fields.
    form.edit(FormField::Code, code.substr(0, code.size() - 1));
    EXPECT_EQ(form.state(FormField::Parts).items.size(), 2u);
    EXPECT_EQ(text(form, FormField::Pupils), "4");
}

// Large print and another paper count a page again of each part that asks
// for a page's worth; a count typed, or one of each number listed, stays.
TEST(SheetDialogForm, LargePrintAndThePaperCountThePagesAgain) {
    SheetForm form = onA4();
    form.choose(FormField::Game, gameAt(Game::Magic6));
    form.addPart();
    form.choose(FormField::Game, gameAt(Game::Crossed));
    form.choose(FormField::Level, 1);  // drawn: a page of them
    form.addPart();
    form.choose(FormField::Level, 0);
    form.edit(FormField::Number, "4,5");  // one of each
    form.addPart();
    form.choose(FormField::Game, gameAt(Game::Grid));
    form.edit(FormField::Count, "7");  // typed
    const auto counts = [&form] {
        std::vector<std::string> all;
        for (const print::PartFields& part : form.parts()) all.push_back(part.count);
        return all;
    };
    ASSERT_EQ(counts(), (std::vector<std::string>{std::to_string(pageful(Game::Magic6)),
                                                  std::to_string(pageful(Game::Crossed)), "2", "7"}));
    form.check(FormField::Large, true);
    EXPECT_EQ(counts(), (std::vector<std::string>{std::to_string(pageful(Game::Magic6, true)),
                                                  std::to_string(pageful(Game::Crossed, true)), "2", "7"}));
    EXPECT_EQ(text(form, FormField::Count), "7") << "the chosen part's field";
    form.check(FormField::Large, false);
    const print::Paper& letter = print::kPapers[1];
    form.choose(FormField::Paper, 1);
    EXPECT_EQ(form.state(FormField::Paper).index, 1);
    EXPECT_EQ(form.parts()[0].count, std::to_string(print::puzzlesPerPage(Game::Magic6, letter.width, letter.height)));
    EXPECT_EQ(form.state(FormField::Paper).items,
              (std::vector<std::string>{"A4 (21 × 29,7 cm)", "Lettre US (21,6 × 27,9 cm)"}));
}

// « Ajouter » adds a copy of the chosen part once it is right, « Retirer »
// takes the chosen one away; one part at least, six at most.
TEST(SheetDialogForm, PartsAreAddedCheckedAndTakenAway) {
    SheetForm form = onA4();
    EXPECT_FALSE(enabled(form, FormField::RemovePart)) << "a sheet has a part at least";
    EXPECT_EQ(form.removePart(), std::nullopt);
    form.edit(FormField::Number, "50");
    form.edit(FormField::Count, "2");
    EXPECT_EQ(form.addPart(), FormField::Game) << "the copy's game is what to change first";
    EXPECT_EQ(form.state(FormField::Parts).index, 1);
    EXPECT_EQ(form.state(FormField::Parts).items[1], "Carré magique 9 cases : 50 ; 2 exercices ; niveau 2");
    form.choose(FormField::Game, gameAt(Game::Crossed));
    form.edit(FormField::Number, "40");
    // A wrong part is not added: its field is shown with its message.
    EXPECT_EQ(form.addPart(), FormField::Number);
    ASSERT_TRUE(form.error());
    EXPECT_EQ(*form.error(),
              (print::FormError{FormField::Number, 1, std::string(app::gameInfo(Game::Crossed).start.prompt)}));
    EXPECT_EQ(form.state(FormField::Parts).items.size(), 2u);
    form.edit(FormField::Count, "1");
    EXPECT_TRUE(form.error()) << "another field edited: the message stays";
    form.edit(FormField::Number, "4");
    EXPECT_FALSE(form.error()) << "the wrong field edited: the message goes";
    for (int more = 3; more <= 6; ++more) EXPECT_EQ(form.addPart(), FormField::Game);
    EXPECT_FALSE(enabled(form, FormField::AddPart));
    EXPECT_EQ(form.addPart(), std::nullopt);
    EXPECT_EQ(form.state(FormField::Parts).items.size(), 6u);

    // The first part chosen again: its fields come back.
    form.choose(FormField::Parts, 0);
    EXPECT_EQ(text(form, FormField::Number), "50");
    EXPECT_EQ(text(form, FormField::Count), "2");
    form.choose(FormField::Parts, 1);
    EXPECT_EQ(form.removePart(), FormField::Parts);
    EXPECT_EQ(form.state(FormField::Parts).index, 1) << "the next part chosen";
    EXPECT_TRUE(enabled(form, FormField::AddPart));
    form.choose(FormField::Parts, 4);
    form.removePart();
    EXPECT_EQ(form.state(FormField::Parts).index, 3) << "the last part taken away: the one before it";
}

struct Refused {
    const char* what;
    std::function<void(SheetForm&)> fill;
    FormField field;
    int part;
    std::string message;
};

const std::string kMagic(app::gameInfo(Game::Magic3).start.prompt);
const std::string kCrossed(app::gameInfo(Game::Crossed).start.prompt);
const std::string kGrid(app::gameInfo(Game::Grid).start.prompt);

// A game, its number and its count typed.
std::function<void(SheetForm&)> typed(Game game, std::string number, std::string count) {
    return [=](SheetForm& f) {
        f.choose(FormField::Game, gameAt(game));
        f.edit(FormField::Number, number);
        f.edit(FormField::Count, count);
    };
}

// Every field's refusal, with the chooser's messages: the field, its part,
// and nothing drawn nor shown as a code.
TEST(SheetDialogForm, AWrongFieldIsShownWithItsPartAndMessage) {
    const auto then = [](std::function<void(SheetForm&)> first, std::function<void(SheetForm&)> next) {
        return [=](SheetForm& f) {
            first(f);
            next(f);
        };
    };
    const std::vector<Refused> cases = {
        {"a square's number", typed(Game::Magic3, "9", "6"), FormField::Number, 0, kMagic},
        {"past its numbers", typed(Game::Magic5, "1001", "6"), FormField::Number, 0, kMagic},
        {"no number", typed(Game::Magic4, "abc", "6"), FormField::Number, 0,
         "'abc' n'est pas une valeur entière correcte"},
        {"a crossed grid's", typed(Game::Crossed, "17", "1"), FormField::Number, 0, kCrossed},
        {"more than the grids", typed(Game::Crossed, "1,2", "3"), FormField::Count, 0,
         "Donnez le nombre d'exercices à imprimer\r(de 1 à 2)."},
        {"the grid's", typed(Game::Grid, "0", "1"), FormField::Number, 0, kGrid},
        {"too many", typed(Game::Grid, "90", "61"), FormField::Count, 0,
         "Donnez le nombre d'exercices à imprimer\r(de 1 à 60)."},
        {"no count", typed(Game::Magic6, "100", "deux"), FormField::Count, 0,
         "'deux' n'est pas une valeur entière correcte"},
        {"a code of no sheet", [](SheetForm& f) { f.edit(FormField::Code, "K7QF-2MXB-P"); }, FormField::Code, 0,
         "Ce code ne correspond à aucune fiche :\rvérifiez-le, ou effacez-le pour une nouvelle fiche."},
        {"a newer code", [](SheetForm& f) { f.edit(FormField::Code, "VG0C-4GP5-3G07"); }, FormField::Code, 0,
         "Ce code vient d'une version plus récente de Torvélin :\r"
         "celle-ci ne connaît pas le jeu ou l'option qu'il demande."},
        {"the tables", then(typed(Game::Grid, "10", "1"), [](SheetForm& f) { f.edit(FormField::Tables, "0-4"); }),
         FormField::Tables, 0, "Donnez les tables, de 1 à 90 : 2-9, ou une liste comme 6,7,8."},
        {"the pupils", [](SheetForm& f) { f.edit(FormField::Pupils, "41"); }, FormField::Pupils, 0,
         "Donnez le nombre d'élèves, de 1 à 40."},
        {"blank pupils", [](SheetForm& f) { f.edit(FormField::Pupils, "\u00a0"); }, FormField::Pupils, 0,
         "'\u00a0' n'est pas une valeur entière correcte"},
        {"a version past the class",
         [](SheetForm& f) {
             f.edit(FormField::Pupils, "3");
             f.edit(FormField::Version, "4");
         },
         FormField::Version, 0, "Donnez le numéro de la fiche d'un élève, de 1 à 3."},
        {"the second part, the first chosen",
         then(then(typed(Game::Magic3, "100", "6"), [](SheetForm& f) { f.addPart(); }),
              then(typed(Game::Crossed, "40", "1"), [](SheetForm& f) { f.choose(FormField::Parts, 0); })),
         FormField::Number, 1, kCrossed},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        SheetForm form = onA4();
        c.fill(form);
        const std::string code = text(form, FormField::Code);
        bool drawn = false;
        EXPECT_FALSE(form.ask([&drawn] {
            drawn = true;
            return 0u;
        }));
        ASSERT_TRUE(form.error());
        EXPECT_EQ(*form.error(), (print::FormError{c.field, c.part, c.message}));
        EXPECT_EQ(form.state(FormField::Parts).index, c.part) << "the wrong part chosen";
        EXPECT_FALSE(drawn) << "no seed drawn";
        EXPECT_EQ(text(form, FormField::Code), code) << "no code shown";
    }
}

// A field that holds nothing but white space is blank, the no-break space and
// a line break too: « Fiche d'un élève seule » then prints every pupil's
// version, as from a link.
TEST(SheetDialogForm, AVersionOfWhiteSpaceAloneIsEveryPupils) {
    for (const char* blank : {"", " ", "\u00a0", "\n", " \t\r\n", "\u2003\u202f", "\u3000"}) {
        SheetForm form = onA4();
        form.edit(FormField::Pupils, "3");
        form.edit(FormField::Version, blank);
        EXPECT_EQ(asked(form).version, 0) << "« " << blank << " »";
        for (const auto from : {print::CodeFrom::Field, print::CodeFrom::Link})
            EXPECT_EQ(print::pupilAsked(3, blank, from).value, 0) << "« " << blank << " »";
    }
    SheetForm form = onA4();
    form.edit(FormField::Pupils, "3");
    form.edit(FormField::Version, "2");
    EXPECT_EQ(asked(form).version, 2);
}

TEST(SheetDialogForm, WhiteSpaceIsUnicodesAroundAText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"  12 ", "12"},
        {"\u00a0F4M2\u00a0", "F4M2"},
        {"\u2028\u2029\u205f\u0085a b\u1680", "a b"},
        {"\t\v\f\r\n7", "7"},
        {"\u200b7", "\u200b7"},  // a zero-width space is no white space
        {"é\u00a0", "é"},        // the last letter's bytes kept whole
        {"\xa0"
         "7",
         "\xa0"
         "7"},  // a byte of no UTF-8 stays
        {"7\xc2", "7\xc2"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(print::withoutBlanks(text), trimmed) << text;
    EXPECT_TRUE(print::blank("\u00a0\n\u3000"));
    EXPECT_FALSE(print::blank("\u00a0x"));
}

// The same edits give the same codes in either front end, which only forward
// them: codes printed by the program, pinned here, made again by the form
// with their seed.
TEST(SheetDialogForm, TheEditsOfASheetGiveItsCode) {
    const auto seedOf = [](const std::string& code) { return print::requestOf(code)->seed; };
    const std::vector<std::pair<std::string, std::function<void(SheetForm&)>>> cases = {
        // --fiche carre3 --nombre 100 --combien 8
        {"VE98-5GP5-3G0Y", typed(Game::Magic3, "100", "8")},
        // --fiche croises --niveau 2 --combien 4
        {"V90Y-B401-MG0A",
         [](SheetForm& f) {
             f.choose(FormField::Game, gameAt(Game::Crossed));
             f.choose(FormField::Level, 2);
             f.edit(FormField::Count, "4");
         }},
        // --fiche carre4:34:combien=3:niveau=3,croises:5,grille:tables=6,7,8:combien=2 --eleves 3 --grand
        {"V303-H1J3-14X0-N6MA-300A-01NK-1C06",
         [](SheetForm& f) {
             typed(Game::Magic4, "34", "3")(f);
             f.choose(FormField::Level, 2);
             f.addPart();
             f.choose(FormField::Game, gameAt(Game::Crossed));
             f.edit(FormField::Number, "5");
             f.addPart();
             f.choose(FormField::Game, gameAt(Game::Grid));
             f.edit(FormField::Tables, "6,7,8");
             f.edit(FormField::Count, "2");
             f.edit(FormField::Pupils, "3");
             f.check(FormField::Large, true);
         }},
    };
    for (const auto& [code, fill] : cases) {
        SheetForm form = onA4();
        fill(form);
        EXPECT_EQ(asked(form, seedOf(code)).code, code);
        EXPECT_EQ(text(form, FormField::Code), code) << "shown, to print the same sheet again";
        // Asked again, the code shown gives the same sheet, no seed drawn.
        const auto again = form.ask([] {
            ADD_FAILURE() << "a seed drawn for a code";
            return 0u;
        });
        ASSERT_TRUE(again);
        EXPECT_EQ(again->code, code);
        // Typed into a new form, it fills the fields that give it again.
        SheetForm typedIn = onA4();
        typedIn.edit(FormField::Code, code);
        EXPECT_EQ(typedIn.state(FormField::Parts).items, form.state(FormField::Parts).items) << code;
        typedIn.edit(FormField::Code, "");
        EXPECT_EQ(asked(typedIn, seedOf(code)).code, code);
    }
}

}  // namespace

namespace {

// How the sheet is printed: the title, the text size, easy reading and both
// sides go into the request, and its code fills them again; a title no code
// holds is refused at its field; an earlier code fills them at their
// defaults and prints as before.
TEST(SheetDialogForm, HowTheSheetIsPrintedGoesIntoItsCode) {
    SheetForm form = onA4();
    EXPECT_EQ(form.state(FormField::TextSize).items,
              (std::vector<std::string>{"normale (10 et 11 points)", "12 points", "14 points"}));
    form.edit(FormField::Title, "  Évaluation  du 12 mars ");
    form.choose(FormField::TextSize, 2);
    form.check(FormField::EasyReading, true);
    form.check(FormField::TwoSided, true);
    const print::AskedSheet sheet = asked(form, 77);
    EXPECT_EQ(sheet.request.title, "Évaluation du 12 mars");
    EXPECT_EQ(sheet.request.textPoints, 14);
    EXPECT_TRUE(sheet.request.easyReading);
    EXPECT_TRUE(sheet.request.twoSided);
    EXPECT_FALSE(sheet.request.earlier);

    SheetForm typed = onA4();
    typed.edit(FormField::Code, sheet.code);
    EXPECT_EQ(text(typed, FormField::Title), "Évaluation du 12 mars");
    EXPECT_EQ(typed.state(FormField::TextSize).index, 2);
    EXPECT_TRUE(typed.state(FormField::EasyReading).checked);
    EXPECT_TRUE(typed.state(FormField::TwoSided).checked);
    // A change of how it is printed is another sheet: the code is cleared.
    typed.check(FormField::TwoSided, false);
    EXPECT_EQ(text(typed, FormField::Code), "");

    SheetForm wrong = onA4();
    wrong.edit(FormField::Title, "CE2 & CM1");
    EXPECT_FALSE(wrong.ask([] { return 1u; }));
    ASSERT_TRUE(wrong.error());
    EXPECT_EQ(wrong.error()->field, FormField::Title);
    EXPECT_NE(wrong.error()->message.find("« & »"), std::string::npos) << wrong.error()->message;

    SheetForm earlier = onA4();
    earlier.edit(FormField::Code, "9Q4P-4XHT-J");
    EXPECT_EQ(text(earlier, FormField::Title), "");
    EXPECT_EQ(earlier.state(FormField::TextSize).index, 0);
    EXPECT_TRUE(asked(earlier).request.earlier);
}

TEST(SheetDialogForm, EveryControlIsSpokenByANameThatReadsWellAndItsPlaceholder) {
    for (int f = 0; f <= static_cast<int>(FormField::Close); ++f) {
        const auto field = static_cast<FormField>(f);
        const print::FieldText t = print::fieldText(field);
        const std::string name = print::spokenName(field);
        SCOPED_TRACE(name);
        EXPECT_EQ(name.empty(), t.label.empty() && t.text.empty());
        EXPECT_EQ(name.find('&'), std::string::npos);
        EXPECT_TRUE(name.empty() || (name.back() != ':' && name.back() != ' '));
        const std::string about = print::spokenDescription(field);
        EXPECT_EQ(about.empty(), t.placeholder.empty() && t.tip.empty());
        EXPECT_EQ(about.find(':'), std::string::npos) << about;
    }
    EXPECT_EQ(print::spokenName(FormField::Version), "Fiche d'un élève seule");
    EXPECT_EQ(print::spokenName(FormField::Game), "Jeu");
    EXPECT_EQ(print::spokenName(FormField::Key), "ajouter le corrigé, sur des pages à part");
    EXPECT_EQ(print::spokenDescription(FormField::Code), "vide, une nouvelle fiche");
}

}  // namespace

namespace {

// The pupils' pages and the key's of a sheet, on paper of width x height.
struct PagesOf {
    std::vector<int> pupils;  // each version's pages, version 1 first
    int key = 0;
};
PagesOf pagesOf(const print::AskedSheet& asked, double width, double height) {
    const print::Sheet sheet = print::makeSheet(asked.request);
    const print::SheetLayout layout =
        print::layOut(sheet, print::Printed::PuzzlesAndKey, 0, width - 2 * print::kMargin, height - 2 * print::kMargin);
    PagesOf pages;
    pages.pupils.assign(static_cast<std::size_t>(asked.request.pupils), 0);
    for (const print::SheetPage& page : layout.pages)
        page.key ? ++pages.key : ++pages.pupils[static_cast<std::size_t>(page.version - 1)];
    return pages;
}

// A sheet of a page's worth for each pupil, as it is printed: the title's
// line, the larger text and the easy-reading face make the header taller,
// so that a page holds fewer grids, and the count follows them, on each
// paper and each game, a level that draws its grids too.
TEST(SheetDialogForm, ADefaultSheetIsOnePagePerPupilHoweverItIsPrinted) {
    for (std::size_t paper = 0; paper < std::size(print::kPapers); ++paper)
        for (const app::GameInfo& info : app::games())
            for (const bool large : {false, true})
                for (int size = 0; size <= static_cast<int>(std::size(print::kTextPoints)); ++size)
                    for (const bool easy : {false, true})
                        for (const std::string title : {"", "Évaluation du 12 mars"}) {
                            SCOPED_TRACE(std::string(info.cliName) + " " + print::kPapers[paper].name +
                                         (large ? " large" : "") + " size " + std::to_string(size) +
                                         (easy ? " easy" : "") + " «" + title + "»");
                            SheetForm form = onA4();
                            form.choose(FormField::Paper, static_cast<int>(paper));
                            form.choose(FormField::Game, gameAt(info.game));
                            // The grids a level draws come a page at a time.
                            if (info.sheetChoices.levelInPlaceOfNumber)
                                form.choose(FormField::Level, info.sheetChoices.levels);
                            form.edit(FormField::Pupils, "2");
                            form.check(FormField::Large, large);
                            form.choose(FormField::TextSize, size);
                            form.check(FormField::EasyReading, easy);
                            form.edit(FormField::Title, title);
                            const PagesOf pages =
                                pagesOf(asked(form), print::kPapers[paper].width, print::kPapers[paper].height);
                            EXPECT_EQ(pages.pupils, (std::vector<int>{1, 1}));
                            EXPECT_EQ(pages.key, 2);
                        }
}

}  // namespace
