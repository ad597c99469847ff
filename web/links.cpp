// The reading of a link for the page:
//   torvelin.readLink("carre4", "100", null, "42")  // {game: "carre4", number: "100", level: 0, seed: 42}
// null for a part the link leaves out; a link the logic refuses throws its
// French message. A session deals it with session.dealLink(link) (session.cpp).
#include "web/links.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace web {

val linkObject(const app::GameLink& link) {
    val v = val::object();
    v.set("game", text(link.game->cliName));
    v.set("number", link.number ? val(*link.number) : val::null());
    v.set("level", link.level);
    v.set("seed", link.seed ? val(static_cast<double>(*link.seed)) : val::null());
    return v;
}

namespace {

std::optional<std::string> part(const val& text) {
    if (text.isNull() || text.isUndefined()) return std::nullopt;
    return text.as<std::string>();
}

val readLink(const std::string& game, const val& number, const val& level, const val& seed) {
    return guarded([&] {
        const auto n = part(number);
        const auto l = part(level);
        const auto s = part(seed);
        const app::LinkReading reading = app::readLink(game, n, l, s);
        if (!reading.link) throw std::invalid_argument(reading.error);
        return linkObject(*reading.link);
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_links) { web::bind("readLink", &web::readLink); }
