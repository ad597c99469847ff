#include "print/logic/sheet_code.h"

#include <limits>
#include <stdexcept>

namespace print {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kGroup = 4;
// 64 bits are 13 digits of base 32.
constexpr std::size_t kMaxDigits = 13;

int digitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    const auto at = kDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod 32 over digits, most significant first: the character that makes
// the whole sum a multiple of 32.
int checkDigit(std::string_view digits) {
    int sum = 0;
    bool doubled = true;  // the rightmost digit before the check is doubled
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = digitOf(*it);
        if (doubled) {
            d *= 2;
            d = d / kBase + d % kBase;
        }
        sum += d;
        doubled = !doubled;
    }
    return (kBase - sum % kBase) % kBase;
}

}  // namespace

std::string codeText(std::uint64_t value, int minDigits) {
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % kBase]);
        value /= kBase;
    } while (value > 0);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    digits.push_back(kDigits[static_cast<std::size_t>(checkDigit(digits))]);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % kGroup == 0) text.push_back('-');
        text.push_back(digits[i]);
    }
    return text;
}

std::optional<std::uint64_t> codeValue(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c == '-' || c == ' ' || c == '\t') continue;
        const int d = digitOf(c);
        if (d < 0) return std::nullopt;
        digits.push_back(kDigits[static_cast<std::size_t>(d)]);
    }
    if (digits.size() < 2 || digits.size() > kMaxDigits + 1) return std::nullopt;
    const std::string_view body = std::string_view(digits).substr(0, digits.size() - 1);
    if (digitOf(digits.back()) != checkDigit(body)) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : body) {
        const auto d = static_cast<std::uint64_t>(digitOf(c));
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / kBase) return std::nullopt;
        value = value * kBase + d;
    }
    return value;
}

void MixedRadix::put(std::uint64_t value, std::uint64_t radix) {
    if (radix == 0 || value >= radix) throw std::logic_error("value outside its radix");
    if (place_ > std::numeric_limits<std::uint64_t>::max() / radix)
        throw std::logic_error("packed number past 64 bits");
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
