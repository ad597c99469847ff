// The answer a pupil works out from the text of a hint, with the tests' own
// arithmetic.
#pragma once

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The answer a pupil works out from a hint, or nullopt when the hint is no
// calculation with one "?". Any operator that fits will do.
inline std::optional<std::string> answerOf(const std::string& text) {
    std::smatch m;
    static const std::regex magic("^(Ligne|Colonne) \\d : (\\d+)((?: − \\d+)+) = \\?$");
    static const std::regex crossed("^(Ligne|Colonne) \\d : (\\S+) (\\S+) (\\S+) = (\\S+)$");
    static const std::regex grid("^Ligne \\d+, colonne \\d+ : (\\d+) × (\\d+) = \\?$");
    if (std::regex_match(text, m, magic)) {
        long rest = std::stol(m[2]);
        const std::string terms = m[3];
        static const std::regex term("− (\\d+)");
        for (std::sregex_iterator it(terms.begin(), terms.end(), term), end; it != end; ++it)
            rest -= std::stol((*it)[1]);
        return std::to_string(rest);
    }
    if (std::regex_match(text, m, grid)) return std::to_string(std::stol(m[1]) * std::stol(m[2]));
    if (!std::regex_match(text, m, crossed)) return std::nullopt;
    const std::string a = m[2], b = m[4], c = m[5];
    // The operator as the grid types it.
    const std::map<std::string, std::string> typed{{"+", "+"}, {"−", "-"}, {"×", "*"}, {"÷", "/"}, {"?", "?"}};
    const std::string op = typed.at(m[3]);
    const auto calc = [](long x, char o, long y) -> std::optional<long> {
        if (o == '+') return x + y;
        if (o == '-') return x - y;
        if (o == '*') return x * y;
        if (y != 0 && x % y == 0) return x / y;
        return std::nullopt;
    };
    if (c == "?") return std::to_string(*calc(std::stol(a), op[0], std::stol(b)));
    if (op == "?") {
        std::vector<std::string> fits;
        for (char o : std::string("+-*/"))
            if (calc(std::stol(a), o, std::stol(b)) == std::stol(c)) fits.push_back(std::string(1, o));
        if (fits.empty()) return std::nullopt;
        return fits.back();  // x ? 1 = x: "/" as well as "*" makes it hold
    }
    // a or b: the operation undone.
    const long known = std::stol(a == "?" ? b : a), result = std::stol(c);
    if (op == "+") return std::to_string(result - known);
    if (op == "*") return std::to_string(result / known);
    if (op == "-") return std::to_string(a == "?" ? result + known : known - result);
    return std::to_string(a == "?" ? result * known : known / result);
}

}  // namespace testing_support
