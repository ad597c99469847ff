#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/logic/file_name.h"

namespace {

struct Named {
    std::string name;
    std::string shown;  // between « and »
};

TEST(FileName, AMessageShowsTheNameOnOneLineInUtf8) {
    const std::vector<Named> table{
        {"fiche.pdf", "fiche.pdf"},
        {"/tmp/mes fiches/café.pdf", "/tmp/mes fiches/café.pdf"},
        {"a\nb.pdf", "a\\nb.pdf"},
        {"a\r\nb.pdf", "a\\r\\nb.pdf"},
        {"\tfiche.pdf", "\\tfiche.pdf"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2Jfiche.pdf", "\\x1B[2Jfiche.pdf"},
        {"a\x7f.pdf", "a\\x7F.pdf"},
        // The backslash doubled, so that a name that spells \n is told apart.
        {"a\\nb.pdf", "a\\\\nb.pdf"},
        // A byte of Latin-1, and bytes that are no text.
        {"caf\xe9.pdf", "caf\\xE9.pdf"},
        {"\xff\xfe.pdf", "\\xFF\\xFE.pdf"},
        // C1 controls steer a terminal too (U+009B starts a sequence).
        {"a\xc2\x9b"
         "2J.pdf",
         "a\\xC2\\x9B2J.pdf"},
        {"a\xc2\xa0"
         "b.pdf",
         "a\xc2\xa0"
         "b.pdf"},
        // Not UTF-8: a sequence cut short, overlong, a surrogate, past U+10FFFF.
        {"a\xc3", "a\\xC3"},
        {"\xe2\x82.pdf", "\\xE2\\x82.pdf"},
        {"\xc0\xaf.pdf", "\\xC0\\xAF.pdf"},
        {"\xe0\x80\xaf.pdf", "\\xE0\\x80\\xAF.pdf"},
        {"\xed\xa0\x80.pdf", "\\xED\\xA0\\x80.pdf"},
        {"\xf4\x90\x80\x80.pdf", "\\xF4\\x90\\x80\\x80.pdf"},
        // Characters of every length kept as they are.
        {"\xe2\x82\xac\xf0\x9f\x93\x84.pdf", "\xe2\x82\xac\xf0\x9f\x93\x84.pdf"},
        {"", ""},
    };
    for (const Named& n : table) EXPECT_EQ(print::quotedName(n.name), "« " + n.shown + " »") << n.shown;
}

}  // namespace
