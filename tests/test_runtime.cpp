/*
 * Checks the runtime's conversions, 16-bit arithmetic and text helpers at the edges of their
 * ranges. Bad input or a result that does not fit is reported by throwing, and the exact French
 * message is part of what is tested. Texts are UTF-8, with positions and lengths counted in
 * characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/runtime.h"

namespace {

struct Conversion {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: refused
};

class StrToInt : public ::testing::TestWithParam<Conversion> {};

TEST_P(StrToInt, AcceptsExactlyTheIntegerForms) {
    const Conversion& c = GetParam();
    // One table serves both outcomes: a value must be returned, while nullopt must end in a
    // ConvertError whose message quotes the input unchanged.
    if (c.value) {
        EXPECT_EQ(rt::strToInt(c.text), *c.value) << '"' << c.text << '"';
    } else {
        try {
            rt::strToInt(c.text);
            ADD_FAILURE() << '"' << c.text << "\" was accepted";
        } catch (const rt::ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + c.text + "' n'est pas une valeur entière correcte");
        }
    }
}

// Blanks may lead but not follow, and a tab is no blank. "$" marks hexadecimal and may use all 32
// bits, so $FFFFFFFF is -1, whereas decimal 2147483648 is refused. Leading zeros do not count
// towards the limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToInt,
    ::testing::Values(Conversion{"10", 10}, Conversion{"   12", 12}, Conversion{"+12", 12}, Conversion{"-12", -12},
                      Conversion{"012", 12}, Conversion{"$C", 12}, Conversion{"$c", 12}, Conversion{"-$C", -12},
                      Conversion{"2147483647", 2147483647}, Conversion{"-2147483648", INT32_MIN},
                      Conversion{"$7FFFFFFF", 2147483647}, Conversion{"$FFFFFFFF", -1},
                      Conversion{"0000000000000000000042", 42}, Conversion{"", std::nullopt},
                      Conversion{"   ", std::nullopt}, Conversion{"12 ", std::nullopt}, Conversion{"1 2", std::nullopt},
                      Conversion{"+", std::nullopt}, Conversion{"$", std::nullopt}, Conversion{"+-1", std::nullopt},
                      Conversion{"\t12", std::nullopt}, Conversion{"0x10", std::nullopt},
                      Conversion{"$G", std::nullopt}, Conversion{"2147483648", std::nullopt},
                      Conversion{"-2147483649", std::nullopt}, Conversion{"$100000000", std::nullopt},
                      Conversion{"abc", std::nullopt}, Conversion{"%s%s%n", std::nullopt},
                      Conversion{"12%d", std::nullopt}, Conversion{"１２", std::nullopt}));

TEST(StrToInt, MessageQuotesTheTextAsPlainText) {
    // A text holding format directives comes back verbatim, never expanded.
    try {
        rt::strToInt("%s %n %x {}");
        FAIL();
    } catch (const rt::Fault& e) {
        EXPECT_STREQ(e.what(), "'%s %n %x {}' n'est pas une valeur entière correcte");
    }
}

// A control character is shown as the sign at U+2400 plus its code: return (0D) becomes U+240D,
// line feed (0A) U+240A. A raw NUL would end the message for a reader of C strings.
TEST(StrToInt, MessageShowsControlCharactersAndEverythingAfterThem) {
    // The texts with a NUL are built from characters or a count, since a std::string made from a
    // plain literal stops at the first NUL.
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string{'1', '\0', '2'}, "1\u24002"},
        {std::string(1, '\0'), "\u2400"},
        {std::string{'\0', '\0', 'x'}, "\u2400\u2400x"},
        // Line breaks stay on the message's one line; the tab stays a tab.
        {"1\r\n2", "1\u240D\u240A2"},
        {"\x01\x1F", "\u2401\u241F"},
        {"1\t2", "1\t2"},
    };
    for (const auto& [typed, shown] : cases) {
        try {
            rt::strToInt(typed);
            ADD_FAILURE() << "accepted";
        } catch (const rt::Fault& e) {
            // The report reads what() as a C string: all of it must be there.
            EXPECT_EQ(std::string(e.what()), "'" + shown + "' n'est pas une valeur entière correcte");
        }
    }
}

// A sum, difference or product outside -32768 to 32767 is an OverflowError; narrowing a larger
// integer is a RangeError. 181 x 181 = 32761 still fits, 182 x 181 = 32942 does not, and -32768 x
// -1 misses by one.
TEST(Checked16, OverflowAndRangeAreFaults) {
    EXPECT_EQ(rt::add16(32766, 1), 32767);
    EXPECT_EQ(rt::sub16(-32767, 1), -32768);
    EXPECT_EQ(rt::mul16(90, 90), 8100);
    EXPECT_EQ(rt::mul16(181, 181), 32761);
    EXPECT_THROW(rt::add16(32767, 1), rt::OverflowError);
    EXPECT_THROW(rt::sub16(-32768, 1), rt::OverflowError);
    EXPECT_THROW(rt::mul16(182, 181), rt::OverflowError);
    EXPECT_THROW(rt::mul16(-32768, -1), rt::OverflowError);
    EXPECT_EQ(rt::to16(-32768), -32768);
    EXPECT_THROW(rt::to16(32768), rt::RangeError);
    EXPECT_THROW(rt::to16(-32769), rt::RangeError);
    // The types are settled above; these two blocks read the message through the common base
    // Fault.
    try {
        rt::add16(32767, 1);
    } catch (const rt::Fault& e) {
        EXPECT_STREQ(e.what(), "Débordement d'entier");
    }
    try {
        rt::to16(70000);
    } catch (const rt::Fault& e) {
        EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
    }
}

TEST(Texts, CutAtTwoHundredFiftyFiveCharactersNotBytes) {
    const std::string e300(300, 'e');
    EXPECT_EQ(rt::cut(e300).size(), 255u);
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += "é";
    // "é" takes two bytes, so 255 characters are 510 bytes. A cut at byte 255 would leave half a
    // character at the end.
    const std::string cut = rt::cut(accents);
    EXPECT_EQ(rt::length(cut), 255u);
    EXPECT_EQ(cut.size(), 510u) << "a character was split";
    // 250 and 9 characters make 259; the last four are dropped without a fault.
    EXPECT_EQ(rt::concat(std::string(250, 'a'), "bcdefghij"), std::string(250, 'a') + "bcdef");
    // Positions start at 1 and count characters: "d" is the third, though the fourth byte.
    // Position 0 or one past the end gives an empty text.
    EXPECT_EQ(rt::charAt("à droite", 1), "à");
    EXPECT_EQ(rt::charAt("à droite", 3), "d");
    EXPECT_EQ(rt::charAt("ab", 3), "");
    EXPECT_EQ(rt::charAt("ab", 0), "");
}

}  // namespace
