// The width of a text in Liberation Sans as the logic measures it for the
// sheets, for the chooser drawn into index.html at build time, where no
// browser measures it (web/tools/prerender.mjs).
//
//   torvelin.textWidth("Grille chiffrée", 10.5, true);  // millimetres, at 10.5 points, bold
#include <string>

#include "print/logic/sheet_face.h"
#include "web/bindings.h"

namespace web {

namespace {

val textWidth(const std::string& text, double points, bool bold) {
    return guarded([&] { return print::textWidth(text, points, bold); });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_text_width) { web::bind("textWidth", &web::textWidth); }
