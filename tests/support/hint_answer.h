// What a pupil works out from a hint's calculation, read from its data,
// with the tests' own arithmetic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/logic/hint.h"

namespace testing_support {

// a op b as a pupil counts: whole numbers from zero, exact division only.
inline std::optional<std::int64_t> counted(std::int64_t a, char op, std::int64_t b) {
    switch (op) {
    case '+': return a + b;
    case '-': return a >= b ? std::optional<std::int64_t>(a - b) : std::nullopt;
    case '*': return a * b;
    case '/': return b != 0 && a % b == 0 ? std::optional<std::int64_t>(a / b) : std::nullopt;
    default: return std::nullopt;
    }
}

// Whether the calculation holds with text in its unknown's place: a whole
// number, or an operator as typed (+ - * /).
inline bool holdsWith(const app::Calculation& c, const std::string& text) {
    const auto number = [&]() -> std::optional<std::int64_t> {
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoll(text);
    };
    char op = c.op;
    if (c.unknown == app::Unknown::Operator) {
        if (text.size() != 1) return false;
        op = text[0];
    }
    std::optional<std::int64_t> value;
    for (std::size_t i = 0; i < c.operands.size(); ++i) {
        const std::optional<std::int64_t> operand =
            c.unknown == app::Unknown::Operand && i == c.unknownOperand ? number() : c.operands[i].value;
        if (!operand) return false;
        value = i == 0 ? operand : value ? counted(*value, op, *operand) : std::nullopt;
    }
    const std::optional<std::int64_t> result = c.unknown == app::Unknown::Result ? number() : c.result.value;
    return value && result && *value == *result;
}

// The answer a pupil works out from a hint: the number or operator that
// makes its calculation hold, the operation undone for an operand; nullopt
// for a hint of no calculation, or one that nothing fits. Any operator
// that fits will do.
inline std::optional<std::string> answerOf(const app::Hint& hint) {
    if (!hint.calculation || !hint.calculation->fits) return std::nullopt;
    const app::Calculation& c = *hint.calculation;
    std::optional<std::string> answer;
    switch (c.unknown) {
    case app::Unknown::Result: {
        std::optional<std::int64_t> value = c.operands.at(0).value;
        for (std::size_t i = 1; i < c.operands.size() && value; ++i) value = counted(*value, c.op, c.operands[i].value);
        if (value) answer = std::to_string(*value);
        break;
    }
    case app::Unknown::Operator:
        // x ? 1 = x: "/" as well as "*" makes it hold; the last one that does.
        for (const char o : std::string_view("+-*/"))
            if (holdsWith(c, std::string(1, o))) answer = std::string(1, o);
        break;
    case app::Unknown::Operand: {
        if (c.operands.size() != 2) return std::nullopt;
        const bool left = c.unknownOperand == 0;
        const std::int64_t known = c.operands[left ? 1 : 0].value, result = c.result.value;
        switch (c.op) {
        case '+': answer = std::to_string(result - known); break;
        case '*': answer = known == 0 ? "1" : std::to_string(result / known); break;
        case '-': answer = std::to_string(left ? result + known : known - result); break;
        case '/': answer = std::to_string(left ? result * known : result == 0 ? 0 : known / result); break;
        default: break;
        }
        break;
    }
    }
    if (answer && !holdsWith(c, *answer)) return std::nullopt;
    return answer;
}

}  // namespace testing_support
