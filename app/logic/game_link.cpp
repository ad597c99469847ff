/*
 * Turns the texts of a link into a checked GameLink, and a deal on the board back into one.
 * readLink goes through game, level, number and seed in that order and stops at the first fault
 * with a French message. dealOptions expects a link whose number has passed those checks, since it
 * converts the text again without catching anything.
 */
#include "app/logic/game_link.h"

#include <exception>
#include <utility>

#include "app/logic/speech.h"
#include "rt/runtime.h"

namespace app {

namespace {

std::string gameNames() {
    std::string names;
    for (const GameInfo& g : games()) names += (names.empty() ? "" : ", ") + std::string(g.cliName);
    return names;
}

const GameInfo* gameNamed(std::string_view name) {
    for (const GameInfo& g : games())
        if (g.cliName == name) return &g;
    // Null stands for an unknown name; readLink then lists the known ones through gameNames.
    return nullptr;
}

// A number as the prompt's check takes it: the conversion's fault, then the
// range's notice.
std::optional<std::int32_t> checked(std::string_view text, const GameStart& start, std::string& error) {
    std::int32_t value = 0;
    try {
        value = rt::strToInt(rt::cut(text));
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (value < start.lowest || value > start.highest) {
        error = outOfRangeNotice(start);
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> seedOf(std::string_view text) {
    // Sixteen digits is the length of kHighestLinkSeed, 9007199254740991. The limit also keeps the
    // sum below from overflowing, as 9999999999999999 fits easily in 64 bits.
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t seed = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (seed > kHighestLinkSeed) return std::nullopt;
    return seed;
}

LinkReading refused(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

LinkReading readLink(std::string_view game, std::optional<std::string_view> number,
                     std::optional<std::string_view> level, std::optional<std::string_view> seed) {
    GameLink link;
    link.game = gameNamed(game);
    if (!link.game) return refused("Jeu inconnu : '" + rt::cut(game) + "' ; les jeux sont " + gameNames() + ".");
    std::string error;
    // The level is read before the number because it decides what the number means. Without a
    // level link.level stays 0, and the number is held to the range of the game's start prompt.
    if (level) {
        if (!link.game->levels) return refused("Ce jeu n'a pas de niveaux.");
        const auto value = checked(*level, link.game->levels->start, error);
        if (!value) return refused(error);
        link.level = *value;
    }
    if (number) {
        if (link.level == 0) {
            if (!checked(*number, link.game->start, error)) return refused(error);
        } else {
            // A generated puzzle's number is the seed of its generator.
            std::int32_t value = 0;
            try {
                value = rt::strToInt(rt::cut(*number));
            } catch (const std::exception& e) {
                return refused(e.what());
            }
            if (value < 0) return refused(rt::kRangeMessage);
        }
        // The text is kept, not the value, so "007" stays "007" on the board's side.
        link.number = rt::cut(*number);
    }
    if (seed) {
        link.seed = seedOf(*seed);
        if (!link.seed)
            return refused("Graine incorrecte : '" + rt::cut(*seed) + "' ; une graine est un nombre entier de 0 à " +
                           std::to_string(kHighestLinkSeed) + ".");
        // A seed beside a level must still be well formed, but it is then dropped: level and
        // number already fix the puzzle.
        if (link.level != 0) link.seed.reset();
    }
    return {std::move(link), {}};
}

DealOptions dealOptions(const GameLink& link) {
    DealOptions options;
    options.choices.level = link.level;
    // A level without a number leaves options.seed at its default. A link's own seed is not passed
    // on here.
    if (link.level != 0 && link.number) options.seed = static_cast<std::uint64_t>(rt::strToInt(*link.number));
    return options;
}

GameLink linkOf(const GameInfo& game, const Board& board, std::optional<std::uint64_t> dealSeed) {
    GameLink link;
    link.game = &game;
    link.number = board.number;
    link.level = board.level;
    // A catalogue or chooser puzzle has level 0 and keeps its seed, which may itself be none.
    if (board.level == 0) link.seed = dealSeed;
    return link;
}

}  // namespace app
