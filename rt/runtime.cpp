#include "rt/runtime.h"

#include <limits>

namespace rt {

namespace {

// The text as the message quotes it. what() is read up to its first NUL and
// a CR or LF would break the message box's lines, so the control characters
// (but the tab) are shown as their visible symbols, U+2400 to U+241F: the
// whole text appears, on the lines the box gives it.
std::string quoted(std::string_view text) {
    std::string shown;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t') {
            shown += "\xE2\x90";
            shown += static_cast<char>(0x80 + u);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

ConvertError::ConvertError(std::string_view text)
    : Fault("'" + quoted(text) + "' n'est pas une valeur entière correcte") {}
OverflowError::OverflowError() : Fault(kOverflowMessage) {}
RangeError::RangeError() : Fault(kRangeMessage) {}

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset where character number n (from 0) starts, or size() past the end.
std::size_t offsetOf(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return n == 0 ? i : s.size();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string cut(std::string_view s) { return std::string(s.substr(0, offsetOf(s, kMaxText))); }

std::string concat(std::string_view a, std::string_view b) {
    std::string all(a);
    all.append(b);
    return cut(all);
}

std::string charAt(std::string_view s, std::size_t n) {
    if (n == 0) return {};
    const std::size_t from = offsetOf(s, n - 1);
    if (from >= s.size()) return {};
    return std::string(s.substr(from, offsetOf(s, n) - from));
}

std::int32_t strToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    if (i == text.size()) throw ConvertError(text);

    // Hexadecimal texts may name any 32-bit pattern ("$FFFFFFFF" is -1);
    // decimal texts must lie within the signed 32-bit range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const int d = hex ? hexValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) throw ConvertError(text);
        v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        if (v > limit) throw ConvertError(text);
    }
    const auto bits = static_cast<std::uint32_t>(v);
    const auto value = static_cast<std::int32_t>(bits);
    if (!negative) return value;
    return static_cast<std::int32_t>(0u - bits);
}

std::int16_t to16(std::int64_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw RangeError();
    return static_cast<std::int16_t>(v);
}

namespace {
std::int16_t checked(std::int32_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw OverflowError();
    return static_cast<std::int16_t>(v);
}
}  // namespace

std::int16_t add16(std::int16_t a, std::int16_t b) { return checked(std::int32_t{a} + b); }
std::int16_t sub16(std::int16_t a, std::int16_t b) { return checked(std::int32_t{a} - b); }
std::int16_t mul16(std::int16_t a, std::int16_t b) { return checked(std::int32_t{a} * b); }

std::string intToStr(std::int64_t v) { return std::to_string(v); }

}  // namespace rt
