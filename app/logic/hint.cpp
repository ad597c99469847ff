/*
 * Holds what the games' hints are built from: strict reading of captions, and sentences composed
 * in two parallel versions, one shown and one said. Each append goes through one function that
 * extends both texts, so they stay in step.
 */
#include "app/logic/hint.h"

#include "app/logic/speech.h"

namespace app {

bool emptyCaption(std::string_view caption) { return caption.find_first_not_of(' ') == std::string_view::npos; }

// The result is a view into captions, which must outlive it.
std::string_view captionOf(const std::vector<std::string>& captions, int button) {
    if (button < 1 || static_cast<std::size_t>(button) > captions.size()) return {};
    return captions[static_cast<std::size_t>(button - 1)];
}

// Digits are gathered from the left: "407" goes 4, 40, 407, and "007" gives 7.
std::optional<std::int64_t> numberOf(std::string_view caption) {
    // Nine digits keep every sum and product of a hint inside 64 bits.
    if (caption.empty() || caption.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : caption) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Hint::said() const {
    std::string out = spoken.empty() ? text : spoken;
    const auto replaceAll = [&out](std::string_view from, std::string_view to) {
        // The search resumes after the inserted text, so a replacement is never scanned again:
        // "Ligne 2 : 8" becomes "Ligne 2, 8".
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    };
    replaceAll(" : ", ", ");
    replaceAll("« ", "");
    replaceAll(" »", "");
    return out;
}

Phrase& Phrase::operator<<(std::string_view both) { return add(both, both); }

Phrase& Phrase::add(std::string_view shownPart, std::string_view saidPart) {
    shown += shownPart;
    said += saidPart;
    return *this;
}

// A symbol without a word of its own is said as it was passed in.
Phrase& Phrase::operation(std::string_view symbol) {
    const std::string_view word = operationWord(symbol);
    return add(writtenOperation(symbol), word.empty() ? symbol : word);
}

Phrase& Phrase::equals() { return add("=", "égale"); }

Phrase& Phrase::unknownNumber() { return add("?", "combien"); }

Phrase& Phrase::unknownOperation() { return add("?", "quelle opération"); }

std::string lineName(bool row, int index) { return (row ? "Ligne " : "Colonne ") + std::to_string(index); }

std::string unreadableLine(bool row, int index, std::string_view what) {
    return lineName(row, index) + " : avec ce qui est écrit, " + std::string(what) + " ne tombe pas juste.";
}

}  // namespace app
