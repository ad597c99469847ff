// The text form of a sheet's code: an unsigned number written in base 32
// (digits and capitals without I, L, O, U), most significant first, then one
// check character, in groups of four joined by "-", e.g. "K7QF-2MXB-P".
//
// Reading a code forgives what a teacher may type: lower case, I and L for 1,
// O for 0, blanks and dashes anywhere. The check character (Luhn mod 32)
// catches any one mistyped character and any swap of two neighbours, but
// that of 0 and Z.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace print {

// At least minDigits digits before the check character (leading zeros).
std::string codeText(std::uint64_t value, int minDigits = 6);

// The number written by a code, or nullopt for a text that is no code: an
// unknown character, too few or too many characters, a wrong check.
std::optional<std::uint64_t> codeValue(std::string_view text);

// Several small numbers in one: each value in 0 .. radix - 1, the first put
// in the lowest place. Products past 2^64 are a logic error.
class MixedRadix {
public:
    MixedRadix() = default;
    explicit MixedRadix(std::uint64_t packed) : rest_(packed) {}

    void put(std::uint64_t value, std::uint64_t radix);
    std::uint64_t packed() const { return packed_; }

    // The next value of a packed number, in the order they were put.
    std::uint64_t take(std::uint64_t radix);
    // What is left once every value was taken: zero for a well-formed number.
    std::uint64_t rest() const { return rest_; }

private:
    std::uint64_t packed_ = 0;
    std::uint64_t place_ = 1;
    std::uint64_t rest_ = 0;
};

}  // namespace print
