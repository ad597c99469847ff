/*
 * Holds what the sheet dialog's controls show and turns it into a sheet to print. A change comes
 * in through edit, check or choose, each of which first asks state() whether the control is shown,
 * enabled and really changing. The form keeps its fields and the code in step: a valid code fills
 * the fields, and a field that belongs to the sheet clears the code when changed. Counts nobody
 * typed follow the numbers or what a page holds. ask() takes the code if there is one, otherwise
 * the fields with a fresh seed, and records the first fault it meets.
 */
#include "print/logic/sheet_dialog_form.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "print/logic/paper_text.h"
#include "print/logic/sheet_options.h"

namespace print {

namespace {

// The Game list shows app::games() in table order, so this place in the table is also the item's
// index, which choose() turns back into a game.
int gameIndex(app::Game game) {
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == game) return static_cast<int>(i);
    throw std::logic_error("a game out of the table");
}

// A length in centimetres as a French ruler reads it: « 29,7 », « 21 ».
std::string centimetres(double mm) {
    // A tenth of a centimetre is a millimetre, so rounding to whole millimetres is enough: 297
    // gives 29 and 7, « 29,7 »; 210 gives 21 and 0, and the zero is dropped.
    const long tenths = std::lround(mm);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "," + std::to_string(tenths % 10);
    return text;
}

}  // namespace

// The strings stand in the order label beside the control, text on it, tip, placeholder. Prompt
// and Notice have none here, because their words depend on the form and come from state().
FieldText fieldText(FormField field) {
    switch (field) {
    case FormField::Number: return {"&Nombre :", {}, {}, {}, true};
    case FormField::Count: return {"&Exercices :", {}, {}, {}, true};
    case FormField::Tables: return {"&Tables :", {}, {}, "2-9 ou 6,7,8 ; vide : facteurs de 1 au nombre"};
    case FormField::Pupils:
        return {"É&lèves :",
                {},
                "une fiche pour chaque élève, différente de celle des autres sauf si toutes les grilles demandées y "
                "sont ; un seul corrigé",
                {},
                true};
    case FormField::Version: return {"Fiche d'un élève &seule :", {}, {}, "vide : toutes les fiches", true};
    case FormField::Code: return {"&Code de la fiche :", {}, {}, "vide : une nouvelle fiche"};
    case FormField::Game: return {"&Jeu :", {}, {}, {}};
    case FormField::Prompt: return {};
    case FormField::Every: return {{}, "toutes les grilles", {}, {}};
    case FormField::Level: return {"Ni&veau :", {}, {}, {}};
    case FormField::Parts:
        return {"&Parties de la fiche :",
                {},
                "les jeux de la fiche, chacun sur ses pages ; les champs au-dessus sont ceux du jeu choisi",
                {}};
    case FormField::AddPart:
        return {{}, "Aj&outer", "ajoute à la fiche un jeu comme celui choisi, à changer ensuite", {}};
    case FormField::RemovePart: return {{}, "&Retirer", "retire de la fiche le jeu choisi (Suppr dans la liste)", {}};
    case FormField::Large: return {{}, "en grands caractères", {}, {}};
    case FormField::Title:
        return {"Ti&tre :",
                {},
                "en tête de chaque page, gardé dans le code",
                "30 caractères au plus : lettres, chiffres, espaces et ' ’ - . , : / ( ) ! ?"};
    case FormField::TextSize: return {"Taille du te&xte :", {}, "la consigne et les textes des élèves", {}};
    case FormField::EasyReading:
        return {{}, "lecture facilitée (dys)", "une police faite pour les élèves dyslexiques, plus espacée", {}};
    case FormField::TwoSided:
        return {{},
                "pour le recto verso",
                "chaque élève commence sa fiche sur un recto : une page blanche après un nombre impair",
                {}};
    case FormField::Key: return {"Corrigé :", "ajouter le corrigé, sur des pages à part", {}, {}};
    case FormField::KeyOnly:
        return {{}, "Corrigé seul", "le corrigé sans les pages des élèves, pour l'imprimer une fois", {}};
    case FormField::FullKey:
        return {{},
                "Corrigé de chaque fiche sur ses pages",
                "sinon, pour une classe, un corrigé compact : toutes les fiches sur le moins de pages possible",
                {}};
    case FormField::Notice: return {};
    case FormField::Paper: return {"Papier :", {}, {}, {}};
    case FormField::Preview: return {{}, "&Aperçu", {}, {}};
    case FormField::Print: return {{}, "&Imprimer", {}, {}};
    case FormField::Close: return {{}, "Fermer", {}, {}};
    }
    throw std::logic_error("unknown control");
}

// The control's own text goes before its label, so Key is spoken by its long text and not as «
// Corrigé ». The & of the access letter and the closing colon go: « &Nombre : » becomes « Nombre
// ».
std::string spokenName(FormField field) {
    const FieldText t = fieldText(field);
    std::string name(t.text.empty() ? t.label : t.text);
    std::erase(name, '&');
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    return name;
}

// The placeholder serves only where there is no tip. Each spaced colon becomes a comma, so « vide
// : toutes les fiches » reads « vide, toutes les fiches ».
std::string spokenDescription(FormField field) {
    const FieldText t = fieldText(field);
    std::string about(t.tip.empty() ? t.placeholder : t.tip);
    for (std::size_t at = about.find(" : "); at != std::string::npos; at = about.find(" : ", at))
        about.replace(at, 3, ", ");
    return about;
}

std::string paperText(const Paper& paper) {
    return std::string(paper.label) + " (" + centimetres(paper.width) + " × " + centimetres(paper.height) + " cm)";
}

SheetForm::SheetForm(double paperWidth, double paperHeight) : paperWidth_(paperWidth), paperHeight_(paperHeight) {
    // gameChosen writes into the chosen part, so one must exist before it is called.
    parts_.resize(1);
    gameChosen(app::games().front().game);
}

// A page of the game as the sheet is printed now: large or not, the title's
// line, the text size and face change what a page holds.
int SheetForm::pageful(app::Game game) const {
    SheetRequest look;
    look.large = large_;
    // Blanks are tidied just as ask() does it, so that the page measured here has the title the
    // sheet will have.
    look.title = oneLine(withoutBlanks(title_));
    // textSize_ is an index in the list, where 0 is the print's own size: 1 gives kTextPoints[0],
    // 12 points, and 2 gives 14.
    look.textPoints = textSize_ == 0 ? 0 : kTextPoints[textSize_ - 1];
    look.easyReading = easy_;
    return puzzlesPerPage(game, paperWidth_, paperHeight_, look);
}

// Worked out afresh from the fields at each call, with nothing cached. edit, check and choose rely
// on it to ignore controls that are hidden or disabled, so a rule changed here also changes what
// they accept.
ControlState SheetForm::state(FormField field) const {
    const PartFields& part = chosen().fields;
    const app::GameInfo& info = app::gameInfo(part.game);
    const bool drawn = drawnAtLevel(part.game, part.level);
    const bool several = numberFixesPuzzle(part.game);
    ControlState s;
    switch (field) {
    case FormField::Number:
        s.text = part.number;
        // The box, the tables or the level stand for the number.
        s.enabled = !drawn && !(part.every && several) && blank(part.tables);
        break;
    case FormField::Count: s.text = part.count; break;
    case FormField::Tables:
        s.text = part.tables;
        s.shown = info.sheetChoices.tables;
        break;
    case FormField::Pupils: s.text = pupils_; break;
    case FormField::Version: s.text = version_; break;
    case FormField::Code: s.text = code_; break;
    case FormField::Game:
        for (const app::GameInfo& g : app::games()) s.items.emplace_back(g.caption());
        s.index = gameIndex(part.game);
        break;
    case FormField::Prompt: s.text = oneLine(info.start.prompt); break;
    case FormField::Every:
        // A game whose number fixes its puzzle's only: for any other the
        // box says nothing, even checked.
        s.checked = part.every;
        s.shown = several;
        s.enabled = several && !drawn;
        break;
    case FormField::Level:
        s.items = levelItems(part.game);
        // The level field holds an index among levelItems, not the level itself; levelItem makes
        // the one from the other.
        s.index = part.level;
        s.shown = !s.items.empty();
        break;
    case FormField::Parts:
        for (const Part& p : parts_) s.items.push_back(partText(p.fields));
        s.index = chosen_;
        break;
    case FormField::AddPart: s.enabled = parts_.size() < kMostSections; break;
    case FormField::RemovePart: s.enabled = parts_.size() > 1; break;
    case FormField::Large: s.checked = large_; break;
    case FormField::Title: s.text = title_; break;
    case FormField::TextSize:
        s.items.push_back("normale (10 et 11 points)");
        for (const int points : kTextPoints) s.items.push_back(std::to_string(points) + " points");
        s.index = textSize_;
        break;
    case FormField::EasyReading: s.checked = easy_; break;
    case FormField::TwoSided: s.checked = twoSided_; break;
    case FormField::Key:
        s.checked = key_;
        // The key alone already includes the key, so this box has no say while the other is
        // checked.
        s.enabled = !keyOnly_;
        break;
    case FormField::KeyOnly: s.checked = keyOnly_; break;
    case FormField::FullKey: {
        // A class's key, of versions that differ.
        const Asked<SheetRequest> asked = requestAsked(parts(), pupils_, large_);
        s.checked = fullKey_;
        // Fields that make no valid request leave the box disabled, as do a single pupil and
        // versions that are all alike, whose key is the same for everyone.
        s.enabled = (key_ || keyOnly_) && asked.value && asked.value->pupils > 1 && !versionsAlike(*asked.value);
        break;
    }
    case FormField::Notice: {
        const Asked<SheetRequest> asked = requestAsked(parts(), pupils_, large_);
        if (asked.value) s.text = versionsAlikeNotice(*asked.value);
        // Hidden both when the fields make no valid request and when the versions differ, since
        // the text is empty in either case.
        s.shown = !s.text.empty();
        break;
    }
    case FormField::Paper:
        // Stays -1, no item chosen, when the form's paper has the size of none in the table. The
        // match is exact, in width and height.
        s.index = -1;
        for (const Paper& paper : kPapers) {
            // The size of the list before the paper is added is the index that paper is about to
            // get.
            if (paper.width == paperWidth_ && paper.height == paperHeight_) s.index = static_cast<int>(s.items.size());
            s.items.push_back(paperText(paper));
        }
        break;
    case FormField::Preview:
    case FormField::Print:
    case FormField::Close: break;
    }
    return s;
}

// The form keeps the box for the full key, while printedOf asks for the compact one, hence the
// negation.
Printed SheetForm::printed() const { return printedOf(key_, keyOnly_, !fullKey_); }

std::vector<PartFields> SheetForm::parts() const {
    std::vector<PartFields> fields;
    for (const Part& p : parts_) fields.push_back(p.fields);
    return fields;
}

// A game's own fields: its default number, one of each grid or a page of
// puzzles.
void SheetForm::gameChosen(app::Game game) {
    Part& part = chosen();
    // Nothing of the former game is kept, whether number, tables, level or count, as it might not
    // suit the new one.
    part.fields = PartFields{};
    part.fields.game = game;
    part.fields.number = app::gameInfo(game).start.defaultText;
    if (app::gameInfo(game).sheetChoices.levels > 0) part.fields.level = levelItem(game, 0);
    // Must come before countAgain, which leaves a typed count alone.
    part.countTyped = false;
    // The 1 is what remains for a game fixed by its numbers if countAgain cannot read the default
    // number.
    part.fields.count = std::to_string(numberFixesPuzzle(game) ? 1 : pageful(game));
    countAgain();
    code_.clear();
}

// One of each grid listed, or a page of them where a level draws them,
// unless the teacher typed how many.
void SheetForm::countAgain() {
    Part& part = chosen();
    const app::Game g = part.fields.game;
    // Games whose number does not fix the puzzle are left out: their count is a page's worth,
    // which gameChosen and pagefulAgain set.
    if (part.countTyped || !numberFixesPuzzle(g)) return;
    if (drawnAtLevel(g, part.fields.level)) {
        part.fields.count = std::to_string(pageful(g));
        return;
    }
    // The box stands for the whole list of numbers. Three numbers listed make a count of 3; a
    // number that cannot be read, perhaps half typed, leaves the last count in place.
    const auto numbers = checkNumbers(g, part.fields.every ? std::string(kEveryNumber) : part.fields.number);
    if (numbers.value) part.fields.count = std::to_string(numbers.value->size());
}

// A page of each part, as large as it is now on this paper, unless the
// teacher typed how many or the numbers say.
bool SheetForm::pagefulAgain() {
    bool changed = false;
    for (Part& part : parts_) {
        const app::Game g = part.fields.game;
        if (part.countTyped || (numberFixesPuzzle(g) && !drawnAtLevel(g, part.fields.level))) continue;
        const std::string count = std::to_string(pageful(g));
        changed = changed || count != part.fields.count;
        part.fields.count = count;
    }
    return changed;
}

void SheetForm::fill(const SheetRequest& request) {
    parts_.clear();
    // The counts are marked as typed, so that a later change of paper or text size does not
    // replace those the code gave. The seed has no field: once the code is cleared, ask() draws
    // another.
    for (const SheetSection& section : sectionsOf(request)) parts_.push_back({fieldsOf(section), true});
    chosen_ = 0;
    pupils_ = std::to_string(request.pupils);
    large_ = request.large;
    title_ = request.title;
    const auto size = std::find(std::begin(kTextPoints), std::end(kTextPoints), request.textPoints);
    // Back from points to the list's index: 14 is found at place 1 and gives item 2, while 0 is
    // not found and gives item 0, the print's own size.
    textSize_ = size == std::end(kTextPoints) ? 0 : static_cast<int>(size - std::begin(kTextPoints)) + 1;
    easy_ = request.easyReading;
    twoSided_ = request.twoSided;
}

void SheetForm::edit(FormField field, std::string_view text) {
    const ControlState now = state(field);
    // Text equal to what the field already holds is no change, so it neither clears the code nor
    // marks the count as typed.
    if (!now.shown || !now.enabled || now.text == text) return;
    // Only the error of the field being edited goes; one on another field stays until that field
    // is edited or the sheet is asked for again.
    if (error_ && error_->field == field) error_.reset();
    Part& part = chosen();
    switch (field) {
    case FormField::Number:
        part.fields.number = text;
        countAgain();
        break;
    case FormField::Count:
        part.fields.count = text;
        part.countTyped = true;
        break;
    case FormField::Tables:
        part.fields.tables = text;
        // The flag went with the tables held before; newly typed ones start without it.
        part.fields.tablesOnBothEdges = false;
        break;
    case FormField::Pupils: pupils_ = text; break;
    case FormField::Title:
        title_ = text;
        pagefulAgain();
        break;
    // Which version to print is no part of the code.
    case FormField::Version: version_ = text; return;
    // However the code got there (typed, pasted, set whole), the fields
    // follow a valid one, and keep it.
    case FormField::Code:
        // The text is kept even when it is no valid code. The fields then stay as they were, and
        // ask() reports the fault.
        code_ = text;
        if (const auto request = requestOf(withoutBlanks(text))) fill(*request);
        return;
    default: throw std::invalid_argument("no line edit");
    }
    // A field changed by the teacher asks for another sheet than the code's.
    code_.clear();
}

void SheetForm::check(FormField field, bool checked) {
    const ControlState now = state(field);
    if (!now.shown || !now.enabled || now.checked == checked) return;
    switch (field) {
    case FormField::Every:
        chosen().fields.every = checked;
        countAgain();
        break;
    case FormField::Large:
        large_ = checked;
        pagefulAgain();
        break;
    case FormField::EasyReading:
        easy_ = checked;
        pagefulAgain();
        break;
    // Needs no new count: it adds blank pages between pupils but does not change what a page
    // holds.
    case FormField::TwoSided: twoSided_ = checked; break;
    // What is printed is no part of the code.
    case FormField::Key: key_ = checked; return;
    case FormField::KeyOnly: keyOnly_ = checked; return;
    case FormField::FullKey: fullKey_ = checked; return;
    default: throw std::invalid_argument("no box");
    }
    code_.clear();
}

void SheetForm::choose(FormField field, int index) {
    const ControlState now = state(field);
    // This comes before the range check, so choosing -1 again while no paper matches is simply
    // ignored, whereas -1 on a list with an item chosen throws.
    if (!now.shown || !now.enabled || now.index == index) return;
    if (index < 0 || index >= static_cast<int>(now.items.size())) throw std::invalid_argument("no such item");
    switch (field) {
    // gameChosen clears the code itself.
    case FormField::Game: gameChosen(app::games()[static_cast<std::size_t>(index)].game); break;
    case FormField::Level:
        chosen().fields.level = index;
        countAgain();
        code_.clear();
        break;
    // Only changes which part the fields show; the sheet is the same, so the code stays.
    case FormField::Parts: chosen_ = index; break;
    case FormField::TextSize:
        textSize_ = index;
        pagefulAgain();
        code_.clear();
        break;
    case FormField::Paper: {
        const Paper& paper = kPapers[static_cast<std::size_t>(index)];
        // Whether the code survives is left to setPaper.
        setPaper(paper.width, paper.height);
        break;
    }
    default: throw std::invalid_argument("no list");
    }
}

// Returns the control the teacher should turn to next: the faulty field of the chosen part, or the
// new part's game. A sheet already full gives nullopt and keeps any error as it was.
std::optional<FormField> SheetForm::addPart() {
    if (parts_.size() >= kMostSections) return std::nullopt;
    error_.reset();
    // The part is checked as it is added, while the teacher has it in mind.
    const Asked<SheetSection> section = sectionAsked(chosen().fields);
    if (!section.value) {
        error_ = FormError{section.field, chosen_, section.error};
        return section.field;
    }
    const Part copy = chosen();
    // The copy goes right after its model and becomes the chosen part: with parts A and B and A
    // chosen, the list becomes A, A, B with the second chosen. It also keeps whether its count was
    // typed.
    parts_.insert(parts_.begin() + chosen_ + 1, copy);
    ++chosen_;
    code_.clear();
    // The new part is the chosen one's copy: its game is what to change first.
    return FormField::Game;
}

std::optional<FormField> SheetForm::removePart() {
    if (parts_.size() <= 1) return std::nullopt;
    parts_.erase(parts_.begin() + chosen_);
    // The same index now shows the part that followed. Only when the last one went does the choice
    // move back: of three parts with index 2 removed, two are left and the choice becomes 1.
    chosen_ = std::min(chosen_, static_cast<int>(parts_.size()) - 1);
    code_.clear();
    return FormField::Parts;
}

void SheetForm::setPaper(double width, double height) {
    paperWidth_ = width;
    paperHeight_ = height;
    // The paper is no part of the code: it goes only with a count changed.
    if (pagefulAgain()) code_.clear();
}

// The seed is drawn only once everything else has been accepted, so a refused request does not
// call drawSeed. A sheet asked by its code never calls it, as the code holds its seed.
std::optional<AskedSheet> SheetForm::ask(const std::function<std::uint32_t()>& drawSeed) {
    error_.reset();
    // Records the error and gives the nullopt that ask() returns, so each fault can be reported
    // and left in one statement.
    const auto wrong = [this](FormField field, int part, std::string message) {
        error_ = FormError{field, part, std::move(message)};
        return std::nullopt;
    };
    AskedSheet sheet;
    const bool typed = !blank(code_);
    if (typed) {
        // A code wins over the fields: parts, pupils, title and look all come from it, and only
        // the version to print is still read from the form.
        Asked<SheetRequest> request = codeAsked(code_);
        if (!request.value) return wrong(FormField::Code, 0, std::move(request.error));
        sheet.request = std::move(*request.value);
    } else {
        Asked<SheetRequest> request = requestAsked(parts(), pupils_, large_);
        if (!request.value) {
            // The wrong part chosen, so that the teacher sees which.
            if (request.field != FormField::Pupils) chosen_ = request.part;
            return wrong(request.field, request.part, std::move(request.error));
        }
        sheet.request = std::move(*request.value);
        // How it is printed: a title on one line, as the page shows it.
        sheet.request.title = oneLine(withoutBlanks(title_));
        // Checked after the blanks are tidied, since a title a code holds has single blanks, and
        // only between words.
        if (const auto fault = titleFault(sheet.request.title)) {
            std::string message = "Titre : " + *fault;
            return wrong(FormField::Title, 0, std::move(message));
        }
        sheet.request.textPoints = textSize_ == 0 ? 0 : kTextPoints[textSize_ - 1];
        sheet.request.easyReading = easy_;
        sheet.request.twoSided = twoSided_;
    }
    // Checked against the pupils of the request just settled, so that with a code it is the code's
    // class that counts, not the form's.
    const Checked<int> version = pupilAsked(sheet.request.pupils, version_);
    if (!version.value) return wrong(FormField::Version, 0, version.error);
    sheet.version = *version.value;
    // The remainder brings any draw into 0 .. kSeeds - 1, the range makeable asks for: 1048577
    // becomes 1.
    if (!typed) sheet.request.seed = drawSeed() % kSeeds;
    // Written from the request even when a code was typed, so the sheet carries the code as
    // sheetCode writes it, while the field keeps what was typed.
    sheet.code = sheetCode(sheet.request);
    // The code shown is the sheet's: asked again, the same sheet.
    if (!typed) code_ = sheet.code;
    return sheet;
}

}  // namespace print
