// A crossed grid's numbers and calculations read as a pupil reads them, with
// the tests' own arithmetic.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testing_support {

// A positive whole number written as the window writes numbers: digits only,
// no leading zero.
inline std::optional<long> number(std::string_view text) {
    if (text.empty() || text[0] == '0') return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Whether "a op b = result" holds, with exact division only.
inline ::testing::AssertionResult holds(std::string_view a, std::string_view op, std::string_view b,
                                        std::string_view result) {
    const auto x = number(a), y = number(b), z = number(result);
    const std::string shown =
        std::string(a) + " " + std::string(op) + " " + std::string(b) + " = " + std::string(result);
    if (!x || !y || !z) return ::testing::AssertionFailure() << shown << ": not a number";
    long value = 0;
    if (op == "+")
        value = *x + *y;
    else if (op == "-")
        value = *x - *y;
    else if (op == "*")
        value = *x * *y;
    else if (op == "/") {
        if (*x % *y != 0) return ::testing::AssertionFailure() << shown << ": inexact division";
        value = *x / *y;
    } else {
        return ::testing::AssertionFailure() << shown << ": unknown operator";
    }
    if (value != *z) return ::testing::AssertionFailure() << shown << ": gives " << value;
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
