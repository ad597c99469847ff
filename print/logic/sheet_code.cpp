/*
 * Turns base 32 digits into a sheet's printed code and back, and packs numbers into such digits.
 * Writing goes from a FieldWriter or a plain value to digits, then through codeText, which appends
 * the check character; reading runs the other way, and codeDigits hands out digits only once the
 * check agrees. The fields carry no widths of their own, so a reader must ask for the same fields
 * in the order they were written. Unreadable text gives nullopt, while a width, group or radix out
 * of range throws std::logic_error.
 */
#include "print/logic/sheet_code.h"

#include <limits>
#include <stdexcept>

namespace print {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kDigitBits = 5;
constexpr int kGroup = 4;
// 64 bits are 13 digits of base 32.
constexpr std::size_t kMaxValueDigits = 13;
constexpr std::uint32_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// Folds lower case and look-alikes before the search, so that 'o' becomes 'O' and then 0; -1 for a
// character outside the alphabet, such as U.
int digitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    const auto at = kDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod 32 over digits, most significant first: the digit that makes the
// whole sum a multiple of 32.
std::uint8_t luhnCheck(const CodeDigits& digits) {
    int sum = 0;
    bool doubled = true;  // the rightmost digit before the check is doubled
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = *it;
        if (doubled) {
            d *= 2;
            // Adds the two base 32 digits of the doubled value: 16 doubles to 32, which counts as
            // 1 + 0 = 1. For the digits 1, 16 the sum is 2 and the check 30, written Y.
            d = d / kBase + d % kBase;
        }
        sum += d;
        doubled = !doubled;
    }
    // The outer remainder turns 32 into 0 when the sum is already a multiple of 32.
    return static_cast<std::uint8_t>((kBase - sum % kBase) % kBase);
}

// x times a digit in GF(32), modulo x^5 + x^2 + 1.
std::uint8_t timesX(std::uint8_t d) {
    // A bit shifted out to x^5 comes back as x^2 + 1, or 0x05: 20 shifts to 40, keeps 8 and gives
    // 8 ^ 5 = 13.
    const int shifted = d << 1;
    return static_cast<std::uint8_t>((shifted & 0x1F) ^ ((shifted & 0x20) != 0 ? 0x05 : 0));
}

// The digit that makes the sum of every digit times x to the power of its
// place from the right, the check's own (place 0) included, zero in GF(32).
// A mistyped digit adds e x^k, a swap (a + b)(x + 1) x^k: never zero.
std::uint8_t weightedCheck(const CodeDigits& digits) {
    // Horner's scheme; the last timesX leaves place 0 to the check. In GF(32) a value is its own
    // negative, so the sum is itself the check.
    std::uint8_t sum = 0;
    for (std::uint8_t d : digits) sum = static_cast<std::uint8_t>(timesX(sum) ^ d);
    return timesX(sum);
}

// The size excludes the check character, both when codeText writes and when codeDigits verifies,
// so the two pick the same rule.
std::uint8_t checkOf(const CodeDigits& digits) {
    return digits.size() < kVersionedDigits ? luhnCheck(digits) : weightedCheck(digits);
}

}  // namespace

std::string codeText(const CodeDigits& digits) {
    std::string symbols;
    for (std::uint8_t d : digits) symbols.push_back(kDigits.at(d));
    symbols.push_back(kDigits[checkOf(digits)]);
    std::string text;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % kGroup == 0) text.push_back('-');
        text.push_back(symbols[i]);
    }
    return text;
}

std::optional<CodeDigits> codeDigits(std::string_view text) {
    CodeDigits digits;
    for (char c : text) {
        if (c == '-' || c == ' ' || c == '\t') continue;
        const int d = digitOf(c);
        if (d < 0) return std::nullopt;
        digits.push_back(static_cast<std::uint8_t>(d));
    }
    if (digits.size() < 2) return std::nullopt;
    const std::uint8_t check = digits.back();
    digits.pop_back();
    if (check != checkOf(digits)) return std::nullopt;
    return digits;
}

std::string codeText(std::uint64_t value, int minDigits) {
    CodeDigits digits;
    // Runs at least once, so that 0 still gets a digit.
    do {
        digits.insert(digits.begin(), static_cast<std::uint8_t>(value % kBase));
        value /= kBase;
    } while (value > 0);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), 0);
    return codeText(digits);
}

std::optional<std::uint64_t> codeValue(std::string_view text) {
    const auto digits = codeDigits(text);
    if (!digits || digits->size() > kMaxValueDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (std::uint8_t d : *digits) {
        // 13 digits can hold 65 bits, so the size test alone is not enough; this one stops before
        // the product would wrap.
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / kBase) return std::nullopt;
        value = value * kBase + d;
    }
    return value;
}

void FieldWriter::bits(std::uint32_t value, int width) {
    // Widened to 64 bits because shifting a 32-bit value by 32 is undefined.
    if (width < 1 || width > 32 || std::uint64_t{value} >> width != 0)
        throw std::logic_error("value outside its width");
    for (int i = width - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
}

void FieldWriter::number(std::uint32_t value, int group) {
    if (group < 1 || group > 8 || value > kLargestNumber) throw std::logic_error("number outside a code");
    int groups = 1;
    while (groups * group < 32 && value >> (groups * group) != 0) ++groups;
    // 20 in groups of 4 takes two groups, written 1 0001 0 0100.
    for (int g = groups - 1; g >= 0; --g) {
        bits_.push_back(g > 0);
        bits((value >> (g * group)) & ((1u << group) - 1), group);
    }
}

CodeDigits FieldWriter::digits(std::size_t least) const {
    CodeDigits digits;
    // Bits past the end read as zero: 12 bits with least 10 give ten digits, the last 38 bits
    // being padding.
    for (std::size_t at = 0; at < bits_.size() || digits.size() < least; at += kDigitBits) {
        std::uint8_t d = 0;
        for (std::size_t i = at; i < at + kDigitBits; ++i)
            d = static_cast<std::uint8_t>(d << 1 | (i < bits_.size() && bits_[i] ? 1 : 0));
        digits.push_back(d);
    }
    return digits;
}

FieldReader::FieldReader(const CodeDigits& digits) {
    for (std::uint8_t d : digits)
        for (int i = kDigitBits - 1; i >= 0; --i) bits_.push_back(((d >> i) & 1u) != 0);
}

std::optional<std::uint32_t> FieldReader::bits(int width) {
    if (width < 1 || width > 32) throw std::logic_error("width outside a field");
    // at_ never passes the size, so the subtraction cannot wrap; a refused read leaves at_ where
    // it was.
    if (bits_.size() - at_ < static_cast<std::size_t>(width)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 1 | (bits_[at_++] ? 1u : 0u);
    return value;
}

std::optional<std::uint32_t> FieldReader::number(int group) {
    if (group < 1 || group > 8) throw std::logic_error("group outside a number");
    std::uint32_t value = 0;
    for (;;) {
        const auto more = bits(1);
        const auto part = bits(group);
        if (!more || !part) return std::nullopt;
        // Tested before the shift, so that the value with its new group stays within 2^31 - 1.
        if (value > kLargestNumber >> group) return std::nullopt;
        value = value << group | *part;
        if (*more == 0) return value;
    }
}

bool FieldReader::restIsZero() const {
    for (std::size_t i = at_; i < bits_.size(); ++i)
        if (bits_[i]) return false;
    return true;
}

void MixedRadix::put(std::uint64_t value, std::uint64_t radix) {
    if (radix == 0 || value >= radix) throw std::logic_error("value outside its radix");
    if (place_ > std::numeric_limits<std::uint64_t>::max() / radix)
        throw std::logic_error("packed number past 64 bits");
    // put(2, 5) then put(3, 7) packs 2 + 3 * 5 = 17; a MixedRadix built from 17 gives back take(5)
    // = 2 and take(7) = 3, with rest 0.
    packed_ += value * place_;
    place_ *= radix;
}

std::uint64_t MixedRadix::take(std::uint64_t radix) {
    if (radix == 0) throw std::logic_error("radix zero");
    const std::uint64_t value = rest_ % radix;
    rest_ /= radix;
    return value;
}

}  // namespace print
