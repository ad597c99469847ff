// The dialog « Imprimer des fiches »'s form as the page sees it, whose flow
// is the desktop's (print/logic/sheet_dialog_form.h), and the request of the
// sheet it asks for, with all its choices (levels, tables, further sections,
// pupils, large print).
//
//   const form = torvelin.newSheetForm(paper)      // the dialog's form (print/logic/sheet_dialog_form.h)
//   form.state()                  // {controls: {number: {text, checked, index, items, enabled, shown}, …},
//                                 //  error: null | {field, part, message}, printed}
//   form.edit(field, text); form.check(field, checked); form.choose(field, index)
//   form.addPart(); form.removePart()   // the control to give the keyboard to, or null
//   form.ask(seed)                // {request, code, version}, or null: state().error says why
//   form.clearError(); form.delete()
//   torvelin.sheetFormTexts()     // {title, controls: {number: {label, text, tip, placeholder, numbers}, …},
//                                 //  papers: ["A4", "Letter"]}, the paper box's items by name
//
// A request is {game, numbers, count, level, tables, tablesOnBothEdges, seed,
// further: [{game, numbers, count, level, tables, tablesOnBothEdges}], pupils,
// large}: its first section in the
// request itself, as in a code; what the page leaves out takes the default
// of a sheet without that choice. A control is named as in kControls:
// number, count, tables, pupils, version, code, game, prompt, every, level,
// parts, addPart, removePart, large, key, keyOnly, fullKey, notice, paper,
// preview, print, close.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_dialog_form.h"
#include "print/logic/sheet_options.h"
#include "web/bindings.h"
#include "web/sheet_requests.h"

namespace web {

// --------------------------------------------------------- requests

namespace {

const Shape<print::SheetSection> kSheetSection{
    "SheetSection",
    {{"game", [](const print::SheetSection& s) { return app::gameInfo(s.game).cliName; }},
     {"numbers", &print::SheetSection::numbers},
     {"count", &print::SheetSection::count},
     {"level", [](const print::SheetSection& s) { return s.choices.level; }},
     {"tables", [](const print::SheetSection& s) { return s.choices.tables; }},
     {"tablesOnBothEdges", [](const print::SheetSection& s) { return s.choices.tablesOnBothEdges; }}}};

}  // namespace

// Its first section in the request itself, as in a code.
const Shape<print::SheetRequest> kSheetRequest{
    "SheetRequest",
    {{"game", [](const print::SheetRequest& r) { return app::gameInfo(r.game).cliName; }},
     {"numbers", &print::SheetRequest::numbers},
     {"count", &print::SheetRequest::count},
     {"level", [](const print::SheetRequest& r) { return r.choices.level; }},
     {"tables", [](const print::SheetRequest& r) { return r.choices.tables; }},
     {"tablesOnBothEdges", [](const print::SheetRequest& r) { return r.choices.tablesOnBothEdges; }},
     {"seed", &print::SheetRequest::seed},
     {"further", &print::SheetRequest::further, kSheetSection},
     {"pupils", &print::SheetRequest::pupils},
     {"large", &print::SheetRequest::large},
     {"earlier", &print::SheetRequest::earlier},
     {"title", &print::SheetRequest::title},
     {"textPoints", &print::SheetRequest::textPoints},
     {"easyReading", &print::SheetRequest::easyReading},
     {"twoSided", &print::SheetRequest::twoSided}}};

namespace {

// A value of a table of names, both ways.
template <class T>
struct Named {
    const char* name;
    T value;
};
template <class T, std::size_t N>
const char* nameOf(const Named<T> (&table)[N], T value) {
    for (const Named<T>& n : table)
        if (n.value == value) return n.name;
    throw std::logic_error("a value without a name");
}
template <class T, std::size_t N>
T valueNamed(const Named<T> (&table)[N], const std::string& name, const char* what) {
    for (const Named<T>& n : table)
        if (name == n.name) return n.value;
    throw std::invalid_argument(std::string(what) + name);
}

constexpr Named<print::Printed> kPrinted[] = {{"puzzles", print::Printed::Puzzles},
                                              {"key", print::Printed::PuzzlesAndKey},
                                              {"keyAlone", print::Printed::Key},
                                              {"compactKey", print::Printed::PuzzlesAndCompactKey},
                                              {"compactKeyAlone", print::Printed::CompactKey}};

}  // namespace

const char* printedName(print::Printed printed) { return nameOf(kPrinted, printed); }

print::Printed printedNamed(const std::string& name) { return valueNamed(kPrinted, name, "unknown part to print: "); }

namespace {

// ------------------------------------------------------- the dialog

constexpr Named<print::FormField> kControls[] = {
    {"number", print::FormField::Number},
    {"count", print::FormField::Count},
    {"tables", print::FormField::Tables},
    {"pupils", print::FormField::Pupils},
    {"version", print::FormField::Version},
    {"code", print::FormField::Code},
    {"game", print::FormField::Game},
    {"prompt", print::FormField::Prompt},
    {"every", print::FormField::Every},
    {"level", print::FormField::Level},
    {"parts", print::FormField::Parts},
    {"addPart", print::FormField::AddPart},
    {"removePart", print::FormField::RemovePart},
    {"large", print::FormField::Large},
    {"title", print::FormField::Title},
    {"textSize", print::FormField::TextSize},
    {"easyReading", print::FormField::EasyReading},
    {"twoSided", print::FormField::TwoSided},
    {"key", print::FormField::Key},
    {"keyOnly", print::FormField::KeyOnly},
    {"fullKey", print::FormField::FullKey},
    {"notice", print::FormField::Notice},
    {"paper", print::FormField::Paper},
    {"preview", print::FormField::Preview},
    {"print", print::FormField::Print},
    {"close", print::FormField::Close},
};

const char* fieldName(print::FormField field) { return nameOf(kControls, field); }

print::FormField fieldNamed(const std::string& name) {
    return valueNamed(kControls, name, "no such control in the sheet dialog: ");
}

val focusObject(const std::optional<print::FormField>& field) { return field ? val(fieldName(*field)) : val::null(); }

// A page's text without the desktop's access key: « &Jeu : » is « Jeu : ».
std::string withoutAccessKey(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '&' || i + 1 == text.size()) shown += text[i];
    return shown;
}

const Shape<print::ControlState> kControlState{"ControlState",
                                               {{"text", &print::ControlState::text},
                                                {"checked", &print::ControlState::checked},
                                                {"index", &print::ControlState::index},
                                                {"items", &print::ControlState::items},
                                                {"enabled", &print::ControlState::enabled},
                                                {"shown", &print::ControlState::shown}}};

const Shape<print::FormError> kFormError{"FormError",
                                         {{"field", [](const print::FormError& e) { return fieldName(e.field); }},
                                          {"part", &print::FormError::part},
                                          {"message", &print::FormError::message}}};

// Every control by its name.
const Shape<print::SheetForm> kSheetFormState{
    "SheetFormState",
    {{"controls",
      [](const print::SheetForm& form) {
          val controls = val::object();
          for (const auto& c : kControls) controls.set(c.name, kControlState(form.state(c.value)));
          return controls;
      }},
     {"error", [](const print::SheetForm& f) { return kFormError(f.error()); }},
     {"printed", [](const print::SheetForm& f) { return printedName(f.printed()); }}}};

const Shape<print::AskedSheet> kAskedSheet{"AskedSheet",
                                           {{"request", &print::AskedSheet::request, kSheetRequest},
                                            {"code", &print::AskedSheet::code},
                                            {"version", &print::AskedSheet::version}}};

const Shape<print::FieldText> kControlTexts{
    "ControlTexts",
    {{"label", [](const print::FieldText& t) { return withoutAccessKey(t.label); }},
     {"text", [](const print::FieldText& t) { return withoutAccessKey(t.text); }},
     {"tip", &print::FieldText::tip},
     {"placeholder", &print::FieldText::placeholder},
     {"numbers", &print::FieldText::numbers}}};

// The dialog's texts, the logic's constants.
struct FormTexts {};
const Shape<FormTexts> kSheetFormTexts{"SheetFormTexts",
                                       {{"title", [](const FormTexts&) { return print::kSheetDialogTitle; }},
                                        {"controls",
                                         [](const FormTexts&) {
                                             val controls = val::object();
                                             for (const auto& c : kControls)
                                                 controls.set(c.name, kControlTexts(print::fieldText(c.value)));
                                             return controls;
                                         }},
                                        // The paper box's items in order, by name.
                                        {"papers", [](const FormTexts&) {
                                             val papers = val::array();
                                             for (const print::Paper& paper : print::kPapers)
                                                 papers.call<void>("push", val(paper.name));
                                             return papers;
                                         }}}};

// The form of « Imprimer des fiches », as print::SheetForm has it.
class SheetForm {
public:
    explicit SheetForm(const print::Paper& paper) : form_(paper.width, paper.height) {}

    // {controls: {number: {text, checked, index, items, enabled, shown}, …},
    // error: null or {field, part, message}, printed: "puzzles" | "key" |
    // "keyAlone"}.
    val state() {
        return guarded([&] { return kSheetFormState(form_); });
    }
    val edit(const std::string& field, const std::string& text) {
        return guarded([&] {
            form_.edit(fieldNamed(field), text);
            return val::undefined();
        });
    }
    val check(const std::string& field, bool checked) {
        return guarded([&] {
            form_.check(fieldNamed(field), checked);
            return val::undefined();
        });
    }
    val choose(const std::string& field, int index) {
        return guarded([&] {
            form_.choose(fieldNamed(field), index);
            return val::undefined();
        });
    }
    // The control to give the keyboard to, or null.
    val addPart() {
        return guarded([&] { return focusObject(form_.addPart()); });
    }
    val removePart() {
        return guarded([&] { return focusObject(form_.removePart()); });
    }
    val clearError() {
        return guarded([&] {
            form_.clearError();
            return val::undefined();
        });
    }
    // The sheet asked for, with the seed the page drew for fields without a
    // code: {request, code, version}; null when a field is wrong, which
    // state().error names.
    val ask(double seed) {
        return guarded([&] {
            const std::uint64_t drawn = seedFrom(seed);
            if (drawn >= print::kSeeds)
                throw std::invalid_argument("a sheet's seed is a whole number from 0 to 2^20 - 1");
            return kAskedSheet(form_.ask([drawn] { return static_cast<std::uint32_t>(drawn); }));
        });
    }

private:
    print::SheetForm form_;
};

// A form on the paper named, "A4" or "Letter"; the page must delete() it.
val newSheetForm(const std::string& paper) {
    return guarded([&] { return val(std::make_unique<SheetForm>(paperNamed(paper))); });
}

// The dialog's French texts: {title, controls: {number: {label, text, tip,
// placeholder}, …}}, without the desktop's access keys.
val sheetFormTexts() {
    return guarded([] { return kSheetFormTexts(FormTexts{}); });
}

template <class... Args>
void method(emscripten::class_<SheetForm>& form, const char* name, val (SheetForm::*entry)(Args...)) {
    boundNames().push_back(std::string("SheetForm.") + name);
    form.function(name, entry);
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_sheet_requests) {
    using namespace web;
    emscripten::class_<SheetForm> form("SheetForm");
    method(form, "state", &SheetForm::state);
    method(form, "edit", &SheetForm::edit);
    method(form, "check", &SheetForm::check);
    method(form, "choose", &SheetForm::choose);
    method(form, "addPart", &SheetForm::addPart);
    method(form, "removePart", &SheetForm::removePart);
    method(form, "clearError", &SheetForm::clearError);
    method(form, "ask", &SheetForm::ask);
    bind("newSheetForm", &newSheetForm);
    bind("sheetFormTexts", &sheetFormTexts);
}
