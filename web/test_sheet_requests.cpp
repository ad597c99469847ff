// The worksheets' entry points only the tests reach, bound into the tests'
// module alone (see test_bindings.cpp): a request with all its choices to its
// code and back, which the tests hold to the desktop's codes, and how many
// puzzles a page holds.
//
//   tests.sheetCode(request)          // the code; an Error for a request no sheet is made of
//   tests.readCode(text)              // {request, newer}, request null for no sheet's code
//   tests.puzzlesPerPage(game, paper, large)   // paper "A4" or "Letter"
//
// What a request the tests write leaves out takes the default of a sheet
// without that choice.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/logic/sheet.h"
#include "print/logic/sheet_options.h"
#include "web/bindings.h"
#include "web/sheet_requests.h"

namespace web {

namespace {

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
    if (const val both = s["tablesOnBothEdges"]; !both.isUndefined())
        section.choices.tablesOnBothEdges = both.as<bool>();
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
    const auto flag = [&](const char* name, bool& into) {
        if (const val v = r[name]; !v.isUndefined()) {
            if (!v.isTrue() && !v.isFalse()) throw std::invalid_argument(std::string(name) + " must be true or false");
            into = v.isTrue();
        }
    };
    flag("large", request.large);
    flag("earlier", request.earlier);
    flag("easyReading", request.easyReading);
    flag("twoSided", request.twoSided);
    if (const val title = r["title"]; !title.isUndefined()) {
        if (!title.isString()) throw std::invalid_argument("title must be a string");
        request.title = title.as<std::string>();
    }
    if (const val points = r["textPoints"]; !points.isUndefined()) request.textPoints = capped(points, "textPoints");
    return request;
}

// The code of a request; an Error for one of which no sheet can be made.
val sheetCode(const val& request) {
    return guarded([&] { return print::sheetCode(requestFrom(request)); });
}

const Shape<print::CodeReading> kCodeReading{
    "CodeReading", {{"request", &print::CodeReading::request, kSheetRequest}, {"newer", &print::CodeReading::newer}}};

// A code as a teacher typed it: {request, newer}, the request null for a
// text that is no sheet's code, newer when it is the code of a newer
// version of the program.
val readCode(const std::string& code) {
    return guarded([&] { return kCodeReading(print::readCode(code)); });
}

val puzzlesPerPage(const std::string& game, const std::string& paper, bool large) {
    return guarded([&] {
        const print::Paper& sheet = paperNamed(paper);
        print::SheetRequest look;
        look.large = large;
        return print::puzzlesPerPage(gameNamed(game).game, sheet.width, sheet.height, look);
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_test_sheet_requests) {
    using namespace web;
    bind("sheetCode", &sheetCode);
    bind("readCode", &readCode);
    bind("puzzlesPerPage", &puzzlesPerPage);
}
