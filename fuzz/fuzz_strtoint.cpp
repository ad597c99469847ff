// rt::strToInt on any bytes: it returns or throws rt::ConvertError with the
// whole offending text in its message, and agrees with a reference parser written
// here from the accepted syntax (blanks, sign, "$" and hex digits or decimal
// digits, up to the end; decimal within the signed 32-bit range, hex any
// 32-bit pattern).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "rt/runtime.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "strToInt: %s for \"", what);
    for (unsigned char c : text) std::fprintf(stderr, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02X", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool isDec(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDec(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Splits the text into its parts first, then judges the digits by their
// count once leading zeros are gone, and only then computes the value.
std::optional<std::int32_t> reference(std::string_view s) {
    const std::size_t blanks = s.find_first_not_of(' ');
    if (blanks == std::string_view::npos) return std::nullopt;
    s.remove_prefix(blanks);
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    bool hex = false;
    if (!s.empty() && s.front() == '$') {
        hex = true;
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (hex ? !isHex(c) : !isDec(c)) return std::nullopt;

    const std::size_t first = s.find_first_not_of('0');
    const std::string_view digits = first == std::string_view::npos ? std::string_view{} : s.substr(first);
    if (digits.size() > (hex ? 8u : 10u)) return std::nullopt;
    const std::uint64_t magnitude = digits.empty() ? 0 : std::stoull(std::string(digits), nullptr, hex ? 16 : 10);

    if (hex) {
        // Two's complement of a 32-bit pattern, negated modulo 2^32.
        const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        const std::uint32_t signedBits = negative ? ~bits + 1u : bits;
        return static_cast<std::int32_t>(static_cast<std::int64_t>(signedBits) -
                                         (signedBits >= 0x80000000u ? 0x100000000ll : 0));
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);

    std::optional<std::int32_t> got;
    try {
        got = rt::strToInt(text);
    } catch (const rt::ConvertError& e) {
        // The message is read as a C string: it quotes the whole text, its
        // control characters (but the tab) as their symbols U+2400 + c.
        std::string quoted;
        for (unsigned char c : text) {
            if (c < 0x20 && c != '\t')
                quoted += std::string{'\xE2', '\x90', static_cast<char>(0x80 + c)};
            else
                quoted += static_cast<char>(c);
        }
        const std::string message = "'" + quoted + "' n'est pas une valeur entière correcte";
        if (std::string_view(e.what()) != message) fail("wrong conversion message", text);
    } catch (...) {
        fail("an exception other than ConvertError", text);
    }

    if (got.has_value() != expected.has_value())
        fail(got ? "accepted what the syntax refuses" : "refused a valid text", text);
    if (got && *got != *expected) fail("a different value", text);

    // The decimal text of a value reads back as the same value.
    if (got) {
        try {
            if (rt::strToInt(rt::intToStr(*got)) != *got) fail("intToStr does not read back", text);
        } catch (...) {
            fail("intToStr's text is refused", text);
        }
    }
    return 0;
}
