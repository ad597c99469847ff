/*
 * Turns window texts into paper texts. paperRule flattens a rule with oneLine, cuts it into
 * sentences, drops those speaking of the screen and joins the rest. paperNotation and gameNotation
 * go through one table in opposite directions, so an operator printed on paper can be turned back
 * into the one a game compares with.
 */
#include "print/logic/paper_text.h"

#include <array>
#include <cctype>
#include <vector>

namespace print {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
bool endsSentence(char c) { return c == '.' || c == '!' || c == '?'; }

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Notation {
    std::string_view typed, written;
};
// The multiplication sign must stay first: paperNotation takes entry 0 for the corner.
constexpr std::array<Notation, 3> kNotations{{{"*", "×"}, {"/", "÷"}, {"-", "−"}}};

// Word stems of a sentence about the screen.
constexpr std::array<std::string_view, 5> kScreenWords{"cliqu", "bouton", "appuy", "souris", "écran"};

bool speaksOfTheScreen(std::string_view sentence) {
    const std::string lower = lowerAscii(sentence);
    for (std::string_view w : kScreenWords)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (isBlank(c)) {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing ones never reach the output.
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

std::string paperRule(std::string_view rule) {
    const std::string text = oneLine(rule);
    // Sentences end at a stop followed by a blank, a capital or the end
    // ("(verticalement).Inscrivez" is two sentences).
    std::vector<std::string> sentences;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current.push_back(text[i]);
        const bool last = i + 1 == text.size();
        // A stop inside a number such as 3.5 does not cut, since a digit follows it.
        if (endsSentence(text[i]) &&
            (last || text[i + 1] == ' ' || std::isupper(static_cast<unsigned char>(text[i + 1])))) {
            sentences.push_back(oneLine(current));
            current.clear();
        }
    }
    // A tail without a stop is still a sentence: "Ajoutez. Cliquez ici. Vérifiez" becomes
    // "Ajoutez. Vérifiez."
    if (!oneLine(current).empty()) sentences.push_back(oneLine(current));
    std::string out;
    for (const std::string& s : sentences) {
        if (speaksOfTheScreen(s)) continue;
        if (!out.empty()) out.push_back(' ');
        out += s;
    }
    // The rule ends as a sentence does.
    if (!out.empty() && !endsSentence(out.back())) out.push_back('.');
    return out;
}

std::string paperNotation(const app::PuzzleCell& cell, bool earlierSheet) {
    if (cell.kind == app::CellKind::Corner && !earlierSheet) return std::string(kNotations[0].written);
    if (cell.kind == app::CellKind::Operation)
        for (const Notation& n : kNotations)
            if (cell.solution == n.typed) return std::string(n.written);
    return cell.solution;
}

std::string gameNotation(std::string_view text) {
    // Only a text that is wholly one printed operator is changed; numbers and "+" come back as
    // they are.
    for (const Notation& n : kNotations)
        if (text == n.written) return std::string(n.typed);
    return std::string(text);
}

}  // namespace print
