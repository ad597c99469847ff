#include "print/logic/file_name.h"

namespace print {

namespace {

// The length of the UTF-8 character that starts at i, 0 if none does there
// (a byte of another encoding, a truncated or an overlong sequence, a
// surrogate or a code point past U+10FFFF).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

void hex(std::string& out, unsigned char b) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
}

}  // namespace

std::string quotedName(std::string_view name) {
    std::string out = "« ";
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        const std::size_t length = utf8Length(name, i);
        // C1 controls, U+0080 to U+009F, steer a terminal as C0 ones do.
        const bool control =
            b < 0x20 || b == 0x7F || (length == 2 && b == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
        if (b == '\\')
            out += "\\\\";
        else if (b == '\n')
            out += "\\n";
        else if (b == '\t')
            out += "\\t";
        else if (b == '\r')
            out += "\\r";
        else if (control || length == 0) {
            for (std::size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                hex(out, static_cast<unsigned char>(name[i + k]));
        } else {
            out.append(name.substr(i, length));
        }
        i += length == 0 ? 1 : length;
    }
    return out + " »";
}

}  // namespace print
