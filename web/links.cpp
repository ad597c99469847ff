// The reading of a link for the page:
//   torvelin.readLink("carre4", "100", null, "42")  // {game: "carre4", number: "100", level: 0, seed: 42}
// null for a part the link leaves out; a link the logic refuses throws its
// French message. A session deals it with session.dealLink(link) (session.cpp).
#include "web/links.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace web {

namespace {

using app::GameLink;

const Shape<GameLink> kLink{
    "Link",
    {{"game", [](const GameLink& l) { return l.game->cliName; }},
     {"number", &GameLink::number},
     {"level", &GameLink::level},
     // A double, as JavaScript counts: below 2^53, whole.
     {"seed", [](const GameLink& l) { return l.seed ? std::optional(static_cast<double>(*l.seed)) : std::nullopt; }}}};

std::optional<std::string> part(const val& text) {
    if (text.isNull() || text.isUndefined()) return std::nullopt;
    return text.as<std::string>();
}

GameLink linkRead(const std::string& game, const val& number, const val& level, const val& seed) {
    const app::LinkReading reading = app::readLink(game, part(number), part(level), part(seed));
    if (!reading.link) throw std::invalid_argument(reading.error);
    return *reading.link;
}

val readLink(const std::string& game, const val& number, const val& level, const val& seed) {
    return guarded([&] { return kLink(linkRead(game, number, level, seed)); });
}

}  // namespace

val linkObject(const GameLink& link) { return kLink(link); }

GameLink linkFrom(const val& link) {
    const val level = link["level"], seed = link["seed"];
    return linkRead(link["game"].as<std::string>(), link["number"],
                    level.as<int>() ? val(std::to_string(level.as<int>())) : val::null(),
                    seed.isNull() ? val::null() : val(std::to_string(seedFrom(seed.as<double>()))));
}

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_links) { web::bind("readLink", &web::readLink); }
