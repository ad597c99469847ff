// Run-time pieces that every window relies on and that need no window:
// faults, text-to-integer conversion, checked signed 16-bit arithmetic,
// the 255-character text limit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// A fault raised inside an event handler. The error report shows what()
// (UTF-8) in the modal error box; the handler is abandoned.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ConvertError : Fault {
    explicit ConvertError(std::string_view text);
};
struct OverflowError : Fault {
    OverflowError();
};
struct RangeError : Fault {
    RangeError();
};

inline constexpr const char* kOverflowMessage = "Débordement d'entier";
inline constexpr const char* kRangeMessage = "Erreur de vérification d'étendue";

// Longest text a caption, a shared variable or an edit box holds.
inline constexpr std::size_t kMaxText = 255;

// Number of characters (code points) of a UTF-8 text.
std::size_t length(std::string_view utf8);
// The text cut after its 255th character.
std::string cut(std::string_view utf8);
// a + b, cut at 255 characters.
std::string concat(std::string_view a, std::string_view b);
// Character number n (from 1) of a UTF-8 text, or empty past its end.
std::string charAt(std::string_view utf8, std::size_t n);

// Text to signed 32-bit integer: optional leading blanks, an optional "+" or
// "-", then decimal digits or "$" and hexadecimal digits, up to the end.
// Anything else throws ConvertError("'<text>' n'est pas une valeur entière correcte"),
// the text's control characters but the tab shown as their symbols (NUL as U+2400).
std::int32_t strToInt(std::string_view text);

// Signed 16-bit arithmetic with overflow checking.
std::int16_t add16(std::int16_t a, std::int16_t b);
std::int16_t sub16(std::int16_t a, std::int16_t b);
std::int16_t mul16(std::int16_t a, std::int16_t b);
// Range check of an assignment to a signed 16-bit variable.
std::int16_t to16(std::int64_t v);

// Decimal text of a number: no blanks, no leading zeros, "-" only when negative.
std::string intToStr(std::int64_t v);

}  // namespace rt
