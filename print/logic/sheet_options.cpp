/*
 * Each check turns one typed text into a Checked result: a value when the text passes, otherwise a
 * French message and no value. They convert through integer(), which catches the runtime's
 * conversion exception, then compare the number with a range from the game's table entry, a
 * constant or an argument. The two list checks gather their numbers in a std::set, which is what
 * makes their results ascending and free of duplicates. Nothing is kept between calls, but
 * checkCount and checkVersion need a bound the caller has already established.
 */
#include "print/logic/sheet_options.h"

#include <algorithm>
#include <set>

#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "rt/runtime.h"

namespace print {

namespace {

// The error is written only when the conversion throws, so a caller that passes out.error can
// return out at once: no value, message filled in.
std::optional<std::int32_t> integer(std::string_view text, std::string& error) {
    try {
        return rt::strToInt(text);
    } catch (const rt::ConvertError& e) {
        error = e.what();
        return std::nullopt;
    }
}

bool isEvery(std::string_view text) {
    const std::string t = oneLine(text);
    std::string lower;
    // Only A to Z are lowered, which is enough for the two accepted phrases since neither has an
    // accent: "TOUTES" becomes "toutes".
    for (char c : t) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return lower == kEveryNumber || lower == "toutes les grilles";
}

}  // namespace

Checked<std::vector<std::int32_t>> checkNumbers(app::Game game, std::string_view text) {
    const app::GameStart& start = app::gameInfo(game).start;
    const bool several = numberFixesPuzzle(game);
    Checked<std::vector<std::int32_t>> out;
    if (several && isEvery(text)) {
        std::vector<std::int32_t> all;
        for (std::int32_t n = start.lowest; n <= start.highest; ++n) all.push_back(n);
        out.value = std::move(all);
        return out;
    }
    std::vector<std::string> items;
    if (several) {
        std::string item;
        for (char c : text) {
            // Empty pieces between separators are dropped, so "5, 3;3" gives the items 5, 3 and 3,
            // which the set below reduces to 3, 5.
            if (c == ',' || c == ';' || c == ' ') {
                if (!item.empty()) items.push_back(item);
                item.clear();
            } else {
                item.push_back(c);
            }
        }
        if (!item.empty()) items.push_back(item);
        // A text of separators alone still gives one empty item, so that the conversion judges it
        // instead of an empty list passing as a value.
        if (items.empty()) items.emplace_back();
    } else {
        items.emplace_back(text);
    }
    std::set<std::int32_t> numbers;
    for (const std::string& item : items) {
        const auto n = integer(item, out.error);
        if (!n) return out;
        if (*n < start.lowest || *n > start.highest) {
            out.error = std::string(start.prompt);
            return out;
        }
        numbers.insert(*n);
    }
    out.value = std::vector<std::int32_t>(numbers.begin(), numbers.end());
    return out;
}

std::string countPrompt(int most) {
    return "Donnez le nombre d'exercices à imprimer\r(de 1 à " + rt::intToStr(most) + ").";
}

Checked<int> checkCount(app::Game game, std::size_t numbers, std::string_view text) {
    Checked<int> out;
    const auto n = integer(text, out.error);
    if (!n) return out;
    // The upper bound depends on how many numbers were asked for, so those have to be settled
    // first.
    const int most = mostPuzzles(game, numbers);
    if (*n < 1 || *n > most) {
        out.error = countPrompt(most);
        return out;
    }
    out.value = *n;
    return out;
}

Checked<std::vector<std::int32_t>> checkTables(app::Game game, std::string_view text) {
    const app::GameStart& start = app::gameInfo(game).start;
    Checked<std::vector<std::int32_t>> out;
    const std::string prompt = "Donnez les tables, de " + rt::intToStr(start.lowest) + " à " +
                               rt::intToStr(start.highest) + " : 2-9, ou une liste comme 6,7,8.";
    std::set<std::int32_t> tables;
    std::string item;
    const auto take = [&]() -> bool {
        const std::string t = oneLine(item);
        item.clear();
        if (t.empty()) return true;
        // "2-9" splits at index 1 into 2 and 9; "-3" has no dash after its sign, so both ends are
        // -3.
        const auto dash = t.find('-', 1);  // a leading minus is a sign
        const auto from = integer(t.substr(0, dash), out.error);
        if (!from) return false;
        const auto to = dash == std::string::npos ? from : integer(t.substr(dash + 1), out.error);
        if (!to) return false;
        // Three comparisons hold the whole span in range: from is not below the lowest, to is not
        // above the highest, and from does not exceed to. "9-2" is therefore refused, not
        // reversed.
        if (*from < start.lowest || *to > start.highest || *from > *to) {
            out.error = prompt;
            return false;
        }
        for (std::int32_t n = *from; n <= *to; ++n) tables.insert(n);
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ';') {
            if (!take()) return out;
        } else {
            item.push_back(c);
        }
    }
    // The last item has no separator after it, so it is taken here.
    if (!take()) return out;
    if (tables.empty()) {
        out.error = prompt;
        return out;
    }
    out.value = std::vector<std::int32_t>(tables.begin(), tables.end());
    return out;
}

Checked<int> checkLevel(app::Game game, std::string_view text) {
    const app::SheetChoices& offered = app::gameInfo(game).sheetChoices;
    Checked<int> out;
    const auto n = integer(text, out.error);
    if (!n) return out;
    // A game without levels has 0 as its upper bound, so whatever integer is typed lands here and
    // gets the first message.
    if (*n < 1 || *n > offered.levels) {
        if (offered.levels == 0) {
            out.error = "Ce jeu n'a pas de niveaux.";
            return out;
        }
        out.error = "Donnez un niveau de 1 à " + rt::intToStr(offered.levels) + " (";
        for (int level = 1; level <= offered.levels; ++level)
            out.error += (level > 1 ? " ; " : "") + rt::intToStr(level) + " : " +
                         std::string(offered.levelNames[static_cast<std::size_t>(level - 1)]);
        out.error += ").";
        return out;
    }
    // With a gameLevel of 2, "2" gives 0 while "3" stays 3.
    out.value = *n == offered.gameLevel ? 0 : *n;
    return out;
}

Checked<int> checkPupils(std::string_view text) {
    Checked<int> out;
    const auto n = integer(text, out.error);
    if (!n) return out;
    if (*n < 1 || *n > kMostPupils) {
        out.error = "Donnez le nombre d'élèves, de 1 à " + rt::intToStr(kMostPupils) + ".";
        return out;
    }
    out.value = *n;
    return out;
}

Checked<int> checkVersion(int pupils, std::string_view text) {
    Checked<int> out;
    const auto n = integer(text, out.error);
    if (!n) return out;
    if (*n < 1 || *n > pupils) {
        out.error = "Donnez le numéro de la fiche d'un élève, de 1 à " + rt::intToStr(pupils) + ".";
        return out;
    }
    out.value = *n;
    return out;
}

}  // namespace print
