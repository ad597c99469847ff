/*
 * Turns what is typed in the sheet form into a checked request, and a request's sections back into
 * form fields. requestAsked passes each part to sectionAsked, then checks the pupils, and stops at
 * the first mistake with its field, part and message. codeAsked and pupilAsked do the same for a
 * sheet's code and a single pupil, from the form or from a link, whose messages differ. Nothing is
 * kept between calls; the level box's items and the levels themselves are matched through
 * levelOffset alone.
 */
#include "print/logic/sheet_form.h"

#include <cstdint>
#include <string>
#include <utility>

#include "print/logic/sheet_options.h"
#include "rt/runtime.h"

namespace print {

namespace {

const app::SheetChoices& offered(app::Game game) { return app::gameInfo(game).sheetChoices; }

// The box's first item is level 1, or « aucun » when levels draw in place of
// the number.
int levelOffset(app::Game game) { return offered(game).levelInPlaceOfNumber ? 0 : 1; }

std::string trimmed(std::string_view text) { return std::string(withoutBlanks(text)); }

// Unicode's white space, as Qt's QChar::isSpace has it: the controls from
// tab to carriage return, the next line, and the space, line and paragraph
// separators.
bool whiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The character starting at `at` and its length in bytes; a byte that starts
// no UTF-8 sequence stands for itself, and is no white space.
std::pair<char32_t, std::size_t> characterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A
    // continuation byte such as 0xA0 matches none of the cases and gets 0.
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    // A sequence cut off by the end of the text also counts as one byte, so the length returned is
    // at least 1 and the loop in withoutBlanks moves on.
    if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
    // The mask leaves the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // The no-break space, C2 A0, starts as 0x02 and becomes 0x02 << 6 | 0x20 = 0xA0.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (next >> 6 != 0x2) return {0xFFFD, 1};
        c = c << 6 | (next & 0x3F);
    }
    return {c, length};
}

std::string joined(const std::vector<std::int32_t>& numbers) {
    std::string text;
    for (const std::int32_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

}  // namespace

// The result is a view into text, so it must not outlive it; trimmed makes a string of its own. A
// text of blanks alone moves first to the end and comes out empty.
std::string_view withoutBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size()) {
        const auto [c, length] = characterAt(text, first);
        if (!whiteSpace(c)) break;
        first += length;
    }
    // From the end: the start of the last character, a byte that is no
    // UTF-8 continuation.
    std::size_t end = text.size();
    while (end > first) {
        std::size_t start = end - 1;
        while (start > first && (static_cast<unsigned char>(text[start]) >> 6) == 0x2 && end - start < 4) --start;
        const auto [c, length] = characterAt(text, start);
        // The character found must end exactly at end. For a blank followed by a stray byte 0x80,
        // the step back lands on the blank, whose length 1 falls short of end: both bytes stay.
        if (start + length != end || !whiteSpace(c)) break;
        end = start;
    }
    return text.substr(first, end - first);
}

std::vector<std::string> levelItems(app::Game game) {
    const app::SheetChoices& choices = offered(game);
    std::vector<std::string> items;
    if (choices.levels == 0) return items;
    // This item takes index 0 and moves level n to index n; without it level n stands at index n -
    // 1, which is what levelOffset accounts for.
    if (choices.levelInPlaceOfNumber) items.emplace_back("aucun : les exercices du jeu, par leur numéro");
    for (int n = 1; n <= choices.levels; ++n)
        items.push_back(std::to_string(n) + " : " + std::string(choices.levelNames[static_cast<std::size_t>(n - 1)]));
    return items;
}

int levelItem(app::Game game, int level) {
    const app::SheetChoices& choices = offered(game);
    // Level 0 means the game's own level unless levels replace the number: with a gameLevel of 3
    // the box shows item 2. Where levels do replace it, 0 is « aucun », item 0.
    return (level == 0 && !choices.levelInPlaceOfNumber ? choices.gameLevel : level) - levelOffset(game);
}

// The inverse of levelItem for levels above 0. A game without levels gets 1 for item 0, so callers
// must look at its number of levels first.
int levelOfItem(app::Game game, int item) { return item + levelOffset(game); }

bool drawnAtLevel(app::Game game, int item) {
    return offered(game).levelInPlaceOfNumber && levelOfItem(game, item) != 0;
}

// Works on the fields as typed, before any check. The later assignments win: tables over a level's
// random draw, and that over the number, the same precedence as in sectionAsked.
std::string partText(const PartFields& part) {
    const app::GameInfo& info = app::gameInfo(part.game);
    const bool drawn = drawnAtLevel(part.game, part.level);
    std::string asked = part.every && numberFixesPuzzle(part.game) ? "toutes les grilles" : part.number;
    if (drawn) asked = "au hasard";
    if (info.sheetChoices.tables && !trimmed(part.tables).empty()) asked = "tables " + trimmed(part.tables);
    const std::string count = trimmed(part.count);
    std::string text = std::string(info.caption()) + " : " + trimmed(asked) + " ; " + count +
                       (count == "1" ? " exercice" : " exercices");
    if (info.sheetChoices.levels > 0 && (drawn || !info.sheetChoices.levelInPlaceOfNumber))
        text += " ; niveau " + std::to_string(levelOfItem(part.game, part.level));
    return text;
}

PartFields fieldsOf(const SheetSection& section) {
    const app::GameStart& start = app::gameInfo(section.game).start;
    PartFields part;
    part.game = section.game;
    // The numbers are counted, not compared, which relies on their being distinct and within the
    // game's range: for a range of 1 to 90, 90 of them mean every grid.
    part.every = numberFixesPuzzle(section.game) &&
                 static_cast<std::int32_t>(section.numbers.size()) == start.highest - start.lowest + 1;
    part.number = part.every ? std::string(start.defaultText) : joined(section.numbers);
    part.tables = joined(section.choices.tables);
    part.tablesOnBothEdges = section.choices.tablesOnBothEdges;
    if (offered(section.game).levels > 0) part.level = levelItem(section.game, section.choices.level);
    part.count = std::to_string(section.count);
    return part;
}

// Filled tables come first, then a level that draws the exercises, then the number. A number field
// that is passed over is not checked, and the section's numbers stay empty.
Asked<SheetSection> sectionAsked(const PartFields& part) {
    Asked<SheetSection> asked;
    // The value is set only at the end of sectionAsked, so what this returns holds an error and no
    // value.
    const auto wrong = [&asked](FormField field, std::string error) {
        asked.field = field;
        asked.error = std::move(error);
        return asked;
    };
    const app::Game g = part.game;
    const app::SheetChoices& choices = offered(g);
    SheetSection section;
    section.game = g;
    const std::string tablesText = trimmed(part.tables);
    if (choices.tables && !tablesText.empty()) {
        auto checked = checkTables(g, tablesText);
        if (!checked.value) return wrong(FormField::Tables, std::move(checked.error));
        section.choices.tables = *checked.value;
        section.choices.tablesOnBothEdges = part.tablesOnBothEdges;
    } else if (!drawnAtLevel(g, part.level)) {
        // The tick for every number counts only where the number fixes the puzzle; for other games
        // it is ignored and the number field is read.
        const bool everyOne = part.every && numberFixesPuzzle(g);
        auto numbers = checkNumbers(g, everyOne ? std::string(kEveryNumber) : part.number);
        if (!numbers.value) return wrong(FormField::Number, std::move(numbers.error));
        section.numbers = *numbers.value;
    }
    // This check needs how many numbers were asked, so it follows theirs; with tables or a random
    // draw it is given 0.
    auto howMany = checkCount(g, section.numbers.size(), part.count);
    if (!howMany.value) return wrong(FormField::Count, std::move(howMany.error));
    section.count = *howMany.value;
    if (const int chosen = levelOfItem(g, part.level); choices.levels > 0 && chosen != 0)
        section.choices.level = *checkLevel(g, std::to_string(chosen)).value;
    asked.value = std::move(section);
    return asked;
}

Asked<SheetRequest> requestAsked(const std::vector<PartFields>& parts, std::string_view pupils, bool large) {
    Asked<SheetRequest> asked;
    SheetRequest request;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Asked<SheetSection> section = sectionAsked(parts[i]);
        if (!section.value) {
            asked.field = section.field;
            asked.part = static_cast<int>(i);
            asked.error = std::move(section.error);
            return asked;
        }
        // Three parts give the request's first section and two further ones, in the form's order.
        if (i == 0)
            setFirstSection(request, *section.value);
        else
            request.further.push_back(*section.value);
    }
    // The pupils belong to the whole sheet, so an error here leaves asked.part as it was.
    auto inClass = checkPupils(pupils);
    if (!inClass.value) {
        asked.field = FormField::Pupils;
        asked.error = std::move(inClass.error);
        return asked;
    }
    request.pupils = *inClass.value;
    request.large = large;
    asked.value = std::move(request);
    return asked;
}

namespace {

// Why a code gives no sheet, and what to do: clear the field for a new
// sheet, or, for a link, which has no field, check it or make a new sheet.
std::string noSheetMessage(const std::string& code, CodeFrom from) {
    if (from == CodeFrom::Field)
        return "Ce code ne correspond à aucune fiche :\rvérifiez-le, ou effacez-le pour une nouvelle fiche.";
    if (code.empty())
        return "Ce lien ne donne pas de code de fiche :\rfaites une fiche depuis les jeux, par « Imprimer des fiches "
               "».";
    return "Le code de ce lien ne correspond à aucune fiche :\r"
           "vérifiez qu'il a été recopié en entier, ou faites une nouvelle fiche depuis les jeux.";
}

// Why a link's pupil has no version of the sheet, and what to do: give the
// link a number the sheet has, or leave it out for every pupil's version.
std::string noPupilMessage(int pupils, const std::string& pupil) {
    bool number = true;
    try {
        // The value is dropped: only whether the text converts matters. With 5 pupils, « 7 » is
        // told that the sheet is made for 5, « abc » that it is no whole number.
        rt::strToInt(pupil);
    } catch (const rt::ConvertError&) {
        number = false;
    }
    const std::string why = number ? "Ce lien demande la fiche de l'élève " + pupil +
                                         ", mais cette fiche est faite pour " +
                                         (pupils > 1 ? rt::intToStr(pupils) + " élèves" : std::string("un seul élève"))
                                   : "Le numéro d'élève de ce lien, « " + pupil + " », n'est pas un nombre entier";
    if (pupils == 1) return why + " :\renlevez « eleve=" + pupil + " » du lien pour l'imprimer.";
    return why + " :\rdonnez après « eleve= » un numéro de 1 à " + rt::intToStr(pupils) +
           ", ou enlevez-le pour imprimer les fiches de tous les élèves.";
}

}  // namespace

// A blank pupil is no mistake: it gives 0, every pupil's version, where a single one is 1 to
// pupils.
Checked<int> pupilAsked(int pupils, std::string_view pupil, CodeFrom from) {
    if (blank(pupil)) return {0, {}};
    if (from == CodeFrom::Field) return checkVersion(pupils, pupil);
    // A link's blanks around it forgiven, as around its code.
    const std::string given = trimmed(pupil);
    Checked<int> asked = checkVersion(pupils, given);
    if (!asked.value) asked.error = noPupilMessage(pupils, given);
    return asked;
}

Asked<SheetRequest> codeAsked(std::string_view code, CodeFrom from) {
    Asked<SheetRequest> asked;
    asked.field = FormField::Code;
    const std::string typed = trimmed(code);
    CodeReading reading = readCode(typed);
    // This test comes first because a newer code has no request either, and would otherwise be
    // reported as matching no sheet.
    if (reading.newer)
        asked.error =
            "Ce code vient d'une version plus récente de Torvélin :\r"
            "celle-ci ne connaît pas le jeu ou l'option qu'il demande.";
    else if (!reading.request)
        asked.error = noSheetMessage(typed, from);
    // In both error cases the request is empty, so the answer holds either a value or an error.
    asked.value = std::move(reading.request);
    return asked;
}

}  // namespace print
