#include "print/logic/sheet_options.h"

#include <algorithm>
#include <set>

#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "rt/runtime.h"

namespace print {

namespace {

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
            if (c == ',' || c == ';' || c == ' ') {
                if (!item.empty()) items.push_back(item);
                item.clear();
            } else {
                item.push_back(c);
            }
        }
        if (!item.empty()) items.push_back(item);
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
    const int most = mostPuzzles(game, numbers);
    if (*n < 1 || *n > most) {
        out.error = countPrompt(most);
        return out;
    }
    out.value = *n;
    return out;
}

}  // namespace print
