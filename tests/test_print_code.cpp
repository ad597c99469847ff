#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "print/logic/sheet_code.h"

namespace {

using print::codeText;
using print::codeValue;

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

std::string withoutDashes(const std::string& code) {
    std::string s;
    for (char c : code)
        if (c != '-') s.push_back(c);
    return s;
}

TEST(SheetCode, ReadsBackWhatItWrites) {
    for (std::uint64_t v :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{31}, std::uint64_t{32}, std::uint64_t{1} << 30,
          (std::uint64_t{1} << 49) + 12345, std::numeric_limits<std::uint64_t>::max()}) {
        const std::string code = codeText(v);
        EXPECT_EQ(codeValue(code), v) << code;
    }
}

TEST(SheetCode, IsWrittenInGroupsOfFour) {
    EXPECT_EQ(codeText(0), "0000-000");  // six digits at least, then the check
    const std::string code = codeText((std::uint64_t{1} << 40) - 1);
    ASSERT_EQ(code.size(), 11u) << code;  // eight digits and the check, in groups of four
    EXPECT_EQ(code[4], '-');
    EXPECT_EQ(code[9], '-');
    for (char c : withoutDashes(code)) EXPECT_NE(kDigits.find(c), std::string_view::npos) << code;
}

TEST(SheetCode, ForgivesHowATeacherTypesIt) {
    const std::uint64_t v = 0x2F0A1B10C1ull;  // digits 0 and 1 in its code
    const std::string code = codeText(v);
    std::string typed;
    for (char c : withoutDashes(code)) {
        if (c == '0')
            typed += 'o';
        else if (c == '1')
            typed += 'l';
        else
            typed += static_cast<char>(std::tolower(c));
        typed += ' ';
    }
    EXPECT_EQ(codeValue(typed), v) << typed;
    EXPECT_EQ(codeValue("  " + code + "  "), v);
}

TEST(SheetCode, RefusesAnyOneMistypedCharacter) {
    const std::string code = withoutDashes(codeText(0x1D2C3B4A59ull));
    for (std::size_t i = 0; i < code.size(); ++i)
        for (char c : kDigits) {
            if (c == code[i]) continue;
            std::string wrong = code;
            wrong[i] = c;
            EXPECT_FALSE(codeValue(wrong)) << wrong << " read as a code";
        }
}

TEST(SheetCode, RefusesSwappedNeighboursButZeroAndZ) {
    // Every pair of digits side by side, at every place of a nine-digit code.
    int caught = 0;
    for (char a : kDigits)
        for (char b : kDigits) {
            if (a == b) continue;
            for (std::size_t i = 0; i + 1 < 9; ++i) {
                std::string body = "7K3M9QX2P";
                body[i] = a;
                body[i + 1] = b;
                // The right check for this body, then the swap.
                std::string good;
                for (char check : kDigits)
                    if (codeValue(body + check)) good = body + check;
                ASSERT_FALSE(good.empty()) << body;
                std::swap(good[i], good[i + 1]);
                const bool zeroAndZ = (a == '0' && b == 'Z') || (a == 'Z' && b == '0');
                if (zeroAndZ) continue;
                EXPECT_FALSE(codeValue(good)) << good;
                ++caught;
            }
        }
    EXPECT_GT(caught, 7000);
}

TEST(SheetCode, RefusesWhatIsNoCode) {
    for (const char* text : {"", "-", "7", "K7QF*2MX", "K7QU-2MXB", "é", "0000-0000-0000-000"})
        EXPECT_FALSE(codeValue(text)) << text;
}

TEST(MixedRadix, TakesBackWhatWasPut) {
    print::MixedRadix packer;
    packer.put(5, 6);
    packer.put(990, 991);
    packer.put(0, 60);
    packer.put(1048575, 1048576);
    print::MixedRadix reader(packer.packed());
    EXPECT_EQ(reader.take(6), 5u);
    EXPECT_EQ(reader.take(991), 990u);
    EXPECT_EQ(reader.take(60), 0u);
    EXPECT_EQ(reader.take(1048576), 1048575u);
    EXPECT_EQ(reader.rest(), 0u);
}

TEST(MixedRadix, RefusesAValueOutsideItsRadixOrPast64Bits) {
    print::MixedRadix packer;
    EXPECT_THROW(packer.put(6, 6), std::logic_error);
    packer.put(0, std::uint64_t{1} << 40);
    EXPECT_THROW(packer.put(0, std::uint64_t{1} << 30), std::logic_error);
}

}  // namespace
