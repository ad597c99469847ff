// The worksheets' requests as the page sees them: a request with all its
// choices (levels, tables, further sections, pupils, large print) to its
// code and back, and the dialog « Imprimer des fiches »'s fields checked by
// the logic with the desktop's messages (print/logic/sheet_form.h).
//
//   torvelin.sheetCode(request)          // the code; an Error for a request no sheet is made of
//   torvelin.readCode(text)              // {request, newer}, request null for no sheet's code
//   torvelin.sheetForm()                 // {mostSections, mostPupils, games: [...]}
//   torvelin.puzzlesPerPage(game, paper, large)   // paper "A4" or "Letter"
//   torvelin.numbersAsked(game, text)    // {value: [ascending numbers]} or {field, error}
//   torvelin.partText(part)              // « Calculs croisés : 7 ; 1 exercice »
//   torvelin.partAsked(part)             // {section} or {field, error}
//   torvelin.requestAsked(parts, pupils, large, seed)  // {request, code} or {field, part, error}
//   torvelin.codeAsked(text)             // {request, code, parts, pupils, large} or {field, error}
//   torvelin.versionAsked(pupils, text)  // {value} (0: every version) or {field, error}
//
// A request is {game, numbers, count, level, tables, seed, further: [{game,
// numbers, count, level, tables}], pupils, large}: its first section in the
// request itself, as in a code; what the page leaves out takes the default
// of a sheet without that choice. A part is the dialog's fields {game,
// number, count, tables, every, level}, level an index of its game's
// levelItems.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_form.h"
#include "print/logic/sheet_options.h"
#include "web/bindings.h"

namespace web {

namespace {

const char* fieldName(print::FormField field) {
    switch (field) {
    case print::FormField::Number: return "number";
    case print::FormField::Count: return "count";
    case print::FormField::Tables: return "tables";
    case print::FormField::Pupils: return "pupils";
    case print::FormField::Version: return "version";
    case print::FormField::Code: return "code";
    }
    throw std::logic_error("unknown field");
}

// --------------------------------------------------------- requests

void setSection(val& s, const print::SheetSection& section) {
    s.set("game", text(app::gameInfo(section.game).cliName));
    s.set("numbers", arrayOf(section.numbers));
    s.set("count", section.count);
    s.set("level", section.choices.level);
    s.set("tables", arrayOf(section.choices.tables));
}

val requestObject(const print::SheetRequest& request) {
    val r = val::object();
    setSection(r, print::sectionsOf(request).front());
    r.set("seed", request.seed);
    val further = val::array();
    for (const print::SheetSection& section : request.further) {
        val s = val::object();
        setSection(s, section);
        further.call<void>("push", s);
    }
    r.set("further", further);
    r.set("pupils", request.pupils);
    r.set("large", request.large);
    return r;
}

// A whole number from the page, within what the field holds.
std::uint32_t wholeNumber(const val& value, const char* what) {
    const double n = value.isNumber() ? value.as<double>() : -1;
    if (!(n >= 0 && n <= 4294967295.0) || std::floor(n) != n)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to 2^32 - 1");
    return static_cast<std::uint32_t>(n);
}

// Numbers and counts past any game's are capped where they stay ints, and
// refused there as such by makeable.
std::int32_t capped(const val& value, const char* what) {
    static constexpr std::uint32_t kPastAnyGame = 1'000'000;
    return static_cast<std::int32_t>(std::min(wholeNumber(value, what), kPastAnyGame));
}

std::vector<std::int32_t> numbersFrom(const val& numbers, const char* what) {
    if (!numbers.isArray()) throw std::invalid_argument(std::string(what) + " must be an array");
    std::vector<std::int32_t> out;
    for (int i = 0, n = numbers["length"].as<int>(); i < n; ++i) out.push_back(capped(numbers[i], what));
    return out;
}

print::SheetSection sectionFrom(const val& s) {
    if (s.typeOf().as<std::string>() != "object" || s.isNull()) throw std::invalid_argument("no section");
    print::SheetSection section;
    section.game = gameNamed(s["game"].as<std::string>()).game;
    section.numbers = numbersFrom(s["numbers"], "a number");
    section.count = capped(s["count"], "count");
    if (const val level = s["level"]; !level.isUndefined()) section.choices.level = capped(level, "level");
    if (const val tables = s["tables"]; !tables.isUndefined()) section.choices.tables = numbersFrom(tables, "a table");
    return section;
}

print::SheetRequest requestFrom(const val& r) {
    print::SheetRequest request;
    print::setFirstSection(request, sectionFrom(r));
    request.seed = wholeNumber(r["seed"], "seed");
    if (const val further = r["further"]; !further.isUndefined()) {
        if (!further.isArray()) throw std::invalid_argument("further must be an array");
        for (int i = 0, n = further["length"].as<int>(); i < n; ++i) request.further.push_back(sectionFrom(further[i]));
    }
    if (const val pupils = r["pupils"]; !pupils.isUndefined()) request.pupils = capped(pupils, "pupils");
    if (const val large = r["large"]; !large.isUndefined()) {
        if (!large.isTrue() && !large.isFalse()) throw std::invalid_argument("large must be true or false");
        request.large = large.isTrue();
    }
    return request;
}

// The code of a request; an Error for one of which no sheet can be made.
val sheetCode(const val& request) {
    return guarded([&] { return print::sheetCode(requestFrom(request)); });
}

// A code as a teacher typed it: {request, newer}, the request null for a
// text that is no sheet's code, newer when it is the code of a newer
// version of the program.
val readCode(const std::string& code) {
    return guarded([&] {
        const print::CodeReading reading = print::readCode(code);
        val v = val::object();
        v.set("request", reading.request ? requestObject(*reading.request) : val::null());
        v.set("newer", reading.newer);
        return v;
    });
}

// ------------------------------------------------------- the dialog

// What the dialog offers for each game, from the table.
val sheetForm() {
    return guarded([] {
        val games = val::array();
        for (const app::GameInfo& info : app::games()) {
            val g = val::object();
            g.set("name", text(info.cliName));
            g.set("caption", text(info.caption()));
            // Above the number's field, on one line.
            g.set("promptLine", print::oneLine(info.start.prompt));
            g.set("defaultText", text(info.start.defaultText));
            // Several numbers, or every one, on one sheet.
            g.set("severalNumbers", print::numberFixesPuzzle(info.game));
            g.set("tables", info.sheetChoices.tables);
            g.set("levelItems", arrayOf(print::levelItems(info.game)));
            g.set("ownLevelItem", info.sheetChoices.levels > 0 ? print::levelItem(info.game, 0) : 0);
            // Which items draw puzzles in place of the number.
            val draws = val::array();
            for (int item = 0; item < static_cast<int>(print::levelItems(info.game).size()); ++item)
                draws.call<void>("push", print::drawnAtLevel(info.game, item));
            g.set("levelDraws", draws);
            games.call<void>("push", g);
        }
        val form = val::object();
        form.set("games", games);
        form.set("mostSections", static_cast<int>(print::kMostSections));
        form.set("mostPupils", print::kMostPupils);
        return form;
    });
}

val puzzlesPerPage(const std::string& game, const std::string& paper, bool large) {
    return guarded([&] {
        const print::Paper& sheet = paperNamed(paper);
        return print::puzzlesPerPage(gameNamed(game).game, sheet.width, sheet.height, large);
    });
}

std::string textOf(const val& object, const char* name) {
    const val v = object[name];
    if (v.isUndefined() || v.isNull()) return {};
    if (!v.isString()) throw std::invalid_argument(std::string(name) + " must be a text");
    return v.as<std::string>();
}

print::PartFields partFrom(const val& p) {
    if (p.typeOf().as<std::string>() != "object" || p.isNull()) throw std::invalid_argument("no part");
    print::PartFields part;
    part.game = gameNamed(p["game"].as<std::string>()).game;
    part.number = textOf(p, "number");
    part.count = textOf(p, "count");
    part.tables = textOf(p, "tables");
    part.every = p["every"].isTrue();
    const int items = static_cast<int>(print::levelItems(part.game).size());
    const val level = p["level"];
    part.level = level.isUndefined() ? 0 : static_cast<int>(wholeNumber(level, "level"));
    if (part.level > 0 && part.level >= items) throw std::invalid_argument("level must be an item of the level box");
    return part;
}

val partObject(const print::PartFields& part) {
    val p = val::object();
    p.set("game", text(app::gameInfo(part.game).cliName));
    p.set("number", part.number);
    p.set("count", part.count);
    p.set("tables", part.tables);
    p.set("every", part.every);
    p.set("level", part.level);
    return p;
}

template <typename T>
val faultObject(const print::Asked<T>& asked) {
    val v = val::object();
    v.set("field", val(fieldName(asked.field)));
    v.set("part", asked.part);
    v.set("error", asked.error);
    return v;
}

// The numbers typed for a game, as the sheet reads them: {value: [...]} or
// {field, error}.
val numbersAsked(const std::string& game, const std::string& typed) {
    return guarded([&] {
        const print::Checked<std::vector<std::int32_t>> checked = print::checkNumbers(gameNamed(game).game, typed);
        val v = val::object();
        if (checked.value) {
            v.set("value", arrayOf(*checked.value));
            return v;
        }
        v.set("field", val("number"));
        v.set("error", checked.error);
        return v;
    });
}

val partText(const val& part) {
    return guarded([&] { return print::partText(partFrom(part)); });
}

val partAsked(const val& part) {
    return guarded([&] {
        const print::Asked<print::SheetSection> asked = print::sectionAsked(partFrom(part));
        if (!asked.value) return faultObject(asked);
        val v = val::object();
        print::SheetRequest alone;
        print::setFirstSection(alone, *asked.value);
        v.set("section", requestObject(alone));
        return v;
    });
}

// The request the dialog's fields ask for, with the seed the page drew, and
// its code.
val requestAsked(const val& parts, const std::string& pupils, bool large, double seed) {
    return guarded([&] {
        if (!parts.isArray()) throw std::invalid_argument("parts must be an array");
        std::vector<print::PartFields> fields;
        for (int i = 0, n = parts["length"].as<int>(); i < n; ++i) fields.push_back(partFrom(parts[i]));
        if (fields.empty() || fields.size() > print::kMostSections)
            throw std::invalid_argument("a sheet has 1 to " + std::to_string(print::kMostSections) + " parts");
        print::Asked<print::SheetRequest> asked = print::requestAsked(fields, pupils, large);
        if (!asked.value) return faultObject(asked);
        const std::uint64_t drawn = seedFrom(seed);
        if (drawn >= print::kSeeds) throw std::invalid_argument("a sheet's seed is a whole number from 0 to 2^20 - 1");
        asked.value->seed = static_cast<std::uint32_t>(drawn);
        val v = val::object();
        v.set("request", requestObject(*asked.value));
        v.set("code", print::sheetCode(*asked.value));
        return v;
    });
}

// A typed code: its request, its code as the sheet prints it, and the fields
// that ask for it, part by part; or the code's message.
val codeAsked(const std::string& code) {
    return guarded([&] {
        const print::Asked<print::SheetRequest> asked = print::codeAsked(code);
        if (!asked.value) return faultObject(asked);
        val v = val::object();
        v.set("request", requestObject(*asked.value));
        v.set("code", print::sheetCode(*asked.value));
        val parts = val::array();
        for (const print::SheetSection& section : print::sectionsOf(*asked.value))
            parts.call<void>("push", partObject(print::fieldsOf(section)));
        v.set("parts", parts);
        v.set("pupils", asked.value->pupils);
        v.set("large", asked.value->large);
        return v;
    });
}

// One pupil's version of a sheet of so many pupils; empty, every one (0).
val versionAsked(int pupils, const std::string& typed) {
    return guarded([&] {
        val v = val::object();
        if (typed.find_first_not_of(" \t") == std::string::npos) {
            v.set("value", 0);
            return v;
        }
        const print::Checked<int> checked = print::checkVersion(pupils, typed);
        if (checked.value) {
            v.set("value", *checked.value);
            return v;
        }
        v.set("field", val("version"));
        v.set("error", checked.error);
        return v;
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_sheet_requests) {
    using namespace web;
    bind("sheetCode", &sheetCode);
    bind("readCode", &readCode);
    bind("sheetForm", &sheetForm);
    bind("puzzlesPerPage", &puzzlesPerPage);
    bind("numbersAsked", &numbersAsked);
    bind("partText", &partText);
    bind("partAsked", &partAsked);
    bind("requestAsked", &requestAsked);
    bind("codeAsked", &codeAsked);
    bind("versionAsked", &versionAsked);
}
