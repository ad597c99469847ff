#include "crossed/logic/hint.h"

#include <array>
#include <optional>

#include "crossed/logic/catalogue.h"

namespace crossed {

namespace {

using Number = std::int64_t;

// a op b as the grid counts: whole numbers from zero, exact division only.
std::optional<Number> apply(Number a, char op, Number b) {
    switch (op) {
    case '+': return a + b;
    case '-': return a >= b ? std::optional<Number>(a - b) : std::nullopt;
    case '*': return a * b;
    case '/': return b != 0 && a % b == 0 ? std::optional<Number>(a / b) : std::nullopt;
    default: return std::nullopt;
    }
}

bool holds(Number a, char op, Number b, Number c) { return apply(a, op, b) == c; }

// Whether some whole number x makes "x op b = c" (left) or "a op x = c"
// hold, known being the other operand. Every solution, when there is one,
// is among these candidates (0 * 0 = 0 and 0 / x = 0 hold for any x, 1
// among them).
bool operandExists(bool left, Number known, char op, Number c) {
    std::array<std::optional<Number>, 7> candidates{c - known, c + known,    known - c,   c * known,
                                                    1,         std::nullopt, std::nullopt};
    if (known != 0) candidates[5] = c / known;
    if (c != 0) candidates[6] = known / c;
    for (const auto& x : candidates)
        if (x && *x >= 0 && (left ? holds(*x, op, known, c) : holds(known, op, *x, c))) return true;
    return false;
}

std::optional<char> operatorOf(std::string_view caption) {
    if (caption.size() == 1 && std::string_view("+-*/").find(caption[0]) != std::string_view::npos) return caption[0];
    return std::nullopt;
}

// The calculation along row or column index (1, 3 or 5) whose only empty
// cell is at place (0 a, 1 op, 2 b, 3 c).
app::Hint lineHint(bool row, int index, const std::array<int, 4>& buttons, int place,
                   const std::vector<std::string>& captions) {
    std::array<std::string_view, 4> shown;
    for (int i = 0; i < 4; ++i) shown[i] = app::captionOf(captions, buttons[i]);
    std::array<std::optional<Number>, 4> number{};
    std::optional<char> op;
    for (int i = 0; i < 4; ++i) {
        if (i == place) continue;
        const bool readable =
            i == 1 ? (op = operatorOf(shown[i])).has_value() : (number[i] = app::numberOf(shown[i])).has_value();
        if (!readable) return {app::unreadableLine(row, index, "ce calcul"), buttons[place]};
    }

    bool possible = false;
    if (place == 1) {
        // Where two operators fit (x * 1 = x / 1) the check takes either.
        for (const char o : std::string_view("+-*/"))
            possible = possible || holds(*number[0], o, *number[2], *number[3]);
    } else if (place == 3) {
        possible = apply(*number[0], *op, *number[2]).has_value();
    } else {
        possible = operandExists(place == 0, *number[place == 0 ? 2 : 0], *op, *number[3]);
    }
    // "200 ÷ ? = 50": a op b = c, the empty cell's part the unknown.
    const auto term = [&](int i) { return i == place ? app::Term{} : app::Term{std::string(shown[i]), *number[i]}; };
    return app::hintOf({.of = app::lineName(row, index),
                        .operands = {term(0), term(2)},
                        .op = op.value_or(0),
                        .result = term(3),
                        .unknown = place == 1   ? app::Unknown::Operator
                                   : place == 3 ? app::Unknown::Result
                                                : app::Unknown::Operand,
                        .unknownOperand = place == 2 ? 1u : 0u,
                        .button = buttons[place],
                        .fits = possible});
}

}  // namespace

// The captions alone tell the calculations; the grid behind them is not read,
// so a hint never says whether an entry is right.
app::Hint hint(const app::Board&, const std::vector<std::string>& captions) {
    bool anyEmpty = false;
    // Rows 1, 3, 5 first, then columns 1, 3, 5.
    for (const Calculation& c : calculations()) {
        int count = 0, place = 0;
        for (int i = 0; i < 4; ++i) {
            if (app::emptyCaption(app::captionOf(captions, c.buttons[i]))) {
                ++count;
                place = i;
            }
        }
        anyEmpty = anyEmpty || count > 0;
        if (count == 1) return lineHint(c.row, c.index, c.buttons, place, captions);
    }
    return {std::string(anyEmpty ? app::kHintNoLine : app::kHintFull), 0};
}

}  // namespace crossed
