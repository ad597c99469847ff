// What the bindings' files share (embind): how an entry point hands a fault
// back, and the plain JavaScript values the logic's types go out as.
//
// Every entry point runs under `guarded`: a C++ fault would reach JavaScript
// as a bare number, so each std::exception is caught and its what() handed
// back, French for the player where the logic says it so, as the answer
// {torvelinFault: what}; guard.js, run by the loader, turns that answer into
// a thrown Error. Throwing from here instead would leave the C++ frames
// without unwinding them, and every argument of the call unfreed. Entry
// points are bound through `bind`, which lists them for guard.js.
// embind takes no std::string_view: texts come in as std::string. Values go
// out as the shapes of shape.h.
#pragma once

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/puzzle.h"
#include "layout/colours.h"
#include "print/logic/page_layout.h"
#include "web/shape.h"

namespace web {

using emscripten::val;

val faultOf(std::string what);

template <class F>
val guarded(F&& f) {
    try {
        return val(std::forward<F>(f)());
    } catch (const std::exception& e) {
        return faultOf(e.what());
    } catch (...) {
        return faultOf("unknown fault");
    }
}

// The entry points bound so far, as "name" or "Class.method", for guard.js,
// which keeps them as the module's boundNames.
std::vector<std::string>& boundNames();

template <class... Args>
void bind(const char* name, val (*entry)(Args...)) {
    boundNames().emplace_back(name);
    emscripten::function(name, entry);
}

inline val text(std::string_view s) { return val(std::string(s)); }

template <class T>
val arrayOf(const std::vector<T>& values) {
    val array = val::array();
    for (const T& v : values) array.call<void>("push", v);
    return array;
}

template <class T>
std::vector<T> vectorOf(const val& array, const char* what) {
    if (!array.isArray()) throw std::invalid_argument(std::string(what) + " must be an array");
    return emscripten::vecFromJSArray<T>(array);
}

// A game by its short name, "carre3" … "grille"; std::invalid_argument for
// another name.
const app::GameInfo& gameNamed(const std::string& name);

// A paper of print::kPapers by its name, "A4" or "Letter";
// std::invalid_argument, in French, for another.
const print::Paper& paperNamed(const std::string& name);

// A seed from the page: a whole number below 2^53, as JavaScript counts
// exactly; std::invalid_argument otherwise.
std::uint64_t seedFrom(double seed);

// "#rrggbb", as a style sheet takes it.
std::string cssColour(layouts::Colour colour);

// "number", "operation", "equals", "factor", "corner".
const char* cellKindName(app::CellKind kind);

}  // namespace web
