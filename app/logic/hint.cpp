/*
 * Builds a hint's text in two forms, one to show and one to say, from a calculation with one
 * unknown, and reads the captions of cells. hintOf writes both forms in step through a Phrase,
 * then keeps the calculation beside them in the Hint. Hint::said drops the punctuation only when
 * asked, so the stored texts keep theirs.
 */
#include "app/logic/hint.h"

#include <utility>

#include "app/logic/speech.h"

namespace app {

namespace {

// A text written two ways, as shown and as said.
struct Phrase {
    std::string shown, said;

    Phrase& operator<<(std::string_view both) { return add(both, both); }
    Phrase& add(std::string_view shownPart, std::string_view saidPart) {
        shown += shownPart;
        said += saidPart;
        return *this;
    }
};

}  // namespace

bool emptyCaption(std::string_view caption) { return caption.find_first_not_of(' ') == std::string_view::npos; }

// The view points into captions and must not outlive it. Button 0 has to be refused here, as 0 - 1
// cast to size_t would index far past the end.
std::string_view captionOf(const std::vector<std::string>& captions, int button) {
    if (button < 1 || static_cast<std::size_t>(button) > captions.size()) return {};
    return captions[static_cast<std::size_t>(button - 1)];
}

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
        // The search resumes after the inserted text, so a replacement is never scanned again and
        // the loop ends.
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    };
    replaceAll(" : ", ", ");
    replaceAll("« ", "");
    replaceAll(" »", "");
    return out;
}

Hint hintOf(Calculation calculation) {
    Phrase text;
    text << calculation.of << " : ";
    const auto unknownNumber = [&text] { text.add("?", "combien"); };
    const auto operation = [&] {
        text << " ";
        if (calculation.unknown == Unknown::Operator) {
            text.add("?", "quelle opération");
        } else {
            const std::string_view typed(&calculation.op, 1);
            const std::string_view word = operationWord(typed);
            // An operator without a word is said as its sign.
            text.add(writtenOperation(typed), word.empty() ? typed : word);
        }
        text << " ";
    };
    // The operator goes before each operand but the first: 200 and an unknown at index 1, with
    // '/', give "200", the sign, then "?". The unknown's own Term is never read.
    for (std::size_t i = 0; i < calculation.operands.size(); ++i) {
        if (i > 0) operation();
        if (calculation.unknown == Unknown::Operand && i == calculation.unknownOperand)
            unknownNumber();
        else
            text << calculation.operands[i].written;
    }
    text.add(" = ", " égale ");
    if (calculation.unknown == Unknown::Result)
        unknownNumber();
    else
        text << calculation.result.written;
    // fits is taken as the caller set it; nothing is calculated here.
    if (!calculation.fits)
        text << " : " << (calculation.unknown == Unknown::Operator ? "aucune opération" : "aucun nombre")
             << " ne convient, ce calcul ne tombe pas juste.";
    const int button = calculation.button;
    return {std::move(text.shown), button, std::move(text.said), std::move(calculation)};
}

std::string lineName(bool row, int index) { return (row ? "Ligne " : "Colonne ") + std::to_string(index); }

std::string unreadableLine(bool row, int index, std::string_view what) {
    return lineName(row, index) + " : avec ce qui est écrit, " + std::string(what) + " ne tombe pas juste.";
}

}  // namespace app
