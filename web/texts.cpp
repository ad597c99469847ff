// The words the page shares with the desktop that belong to no game, from
// app/logic/texts.h and speech.h, as one object:
//   torvelin.texts()  // {program, captions: {warning, error, information, confirmation},
//                     //  buttons: {ok, cancel, yes, no, print}, grid}
// "&" marks a button's access key, as in the menus' texts.
#include <initializer_list>
#include <string_view>

#include "app/logic/speech.h"
#include "app/logic/texts.h"
#include "web/bindings.h"

namespace web {

namespace {

struct Named {
    const char* name;
    std::string_view text;
};

val objectOf(std::initializer_list<Named> texts) {
    val v = val::object();
    for (const Named& t : texts) v.set(t.name, text(t.text));
    return v;
}

val texts() {
    return guarded([] {
        val v = val::object();
        v.set("program", text(app::kProgramName));
        v.set("captions", objectOf({{"warning", app::kWarningCaption},
                                    {"error", app::kErrorCaption},
                                    {"information", app::kInformationCaption},
                                    {"confirmation", app::kConfirmationCaption}}));
        v.set("buttons", objectOf({{"ok", app::kOkButton},
                                   {"cancel", app::kCancelButton},
                                   {"yes", app::kYesButton},
                                   {"no", app::kNoButton},
                                   {"print", app::kPrintButton}}));
        v.set("grid", text(app::kGridName));
        return v;
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_texts) { web::bind("texts", &web::texts); }
