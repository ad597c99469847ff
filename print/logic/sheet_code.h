// The text form of a sheet's code, and the fields written in it.
//
// A code is digits of base 32 (digits and capitals without I, L, O, U),
// most significant first, then one check character, in groups of four
// joined by "-", e.g. "K7QF-2MXB-P". Reading a code forgives what a teacher
// may type: lower case, I and L for 1, O for 0, blanks and dashes anywhere.
//
// The length tells the two formats apart:
// - up to 9 digits, the codes printed before the versioned format: one
//   number, with a Luhn mod 32 check, which catches any one mistyped
//   character and any swap of two neighbours but that of 0 and Z, but no
//   swap of two characters two apart;
// - from kVersionedDigits digits on, the versioned format: bit fields, with
//   a check over GF(32) (each digit weighted by a power of x, modulo
//   x^5 + x^2 + 1), which catches any one mistyped character and any swap of
//   two characters one or two apart, the check character's included. A
//   character left out or typed twice is caught by the code's length, which
//   the fields of the codes written now hold (sheet_fields.cpp).
// The codes printed before, of either format, are read as they were written:
// a character left out of one, or typed twice, may make another of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr std::size_t kVersionedDigits = 10;

// Digits of base 32, each 0 .. 31, most significant first.
using CodeDigits = std::vector<std::uint8_t>;

// The code of digits, its check character added by the rule of its length.
std::string codeText(const CodeDigits& digits);
// The digits of a code, without its check character, or nullopt for a text
// that is no code: an unknown character, no digit before the check, a
// wrong check.
std::optional<CodeDigits> codeDigits(std::string_view text);

// A number as a code of at least minDigits digits (leading zeros), and the
// number of a code; nullopt past 64 bits.
std::string codeText(std::uint64_t value, int minDigits = 6);
std::optional<std::uint64_t> codeValue(std::string_view text);

// Fields one after the other, most significant bit first, as digits.
class FieldWriter {
public:
    // value in 0 .. 2^width - 1, width in 1 .. 32.
    void bits(std::uint32_t value, int width);
    // Any value up to 2^31 - 1 in groups of `group` bits, most significant
    // first, each after one bit that says whether another group follows:
    // small values take few bits.
    void number(std::uint32_t value, int group);

    // Zero bits added up to a whole digit and at least `least` digits.
    CodeDigits digits(std::size_t least) const;

private:
    std::vector<bool> bits_;
};

// What a FieldWriter wrote, read back in the same order. Every read is
// nullopt past the last digit.
class FieldReader {
public:
    explicit FieldReader(const CodeDigits& digits);

    std::optional<std::uint32_t> bits(int width);
    // Also nullopt for a value past 2^31 - 1.
    std::optional<std::uint32_t> number(int group);
    // Whether every bit left is zero: the padding after the last field.
    bool restIsZero() const;

private:
    std::vector<bool> bits_;
    std::size_t at_ = 0;
};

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
