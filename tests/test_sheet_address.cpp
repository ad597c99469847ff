// A sheet's addresses in the browser edition: the pupils' link never shows
// the key; the teacher's preview, which does, is an address of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "print/logic/sheet_address.h"

namespace {

using print::Printed;
using print::Query;

bool names(const Query& q, const std::string& name) {
    return std::any_of(q.begin(), q.end(), [&](const auto& p) { return p.first == name; });
}

// The address shared with families: the code, its paper, a pupil's version,
// and nothing of the key.
TEST(SheetAddress, ThePupilsLinkShowsNoKey) {
    for (const Query& q :
         {Query{{"fiche", "B9B1-GB2H-R0Z"}}, Query{{"fiche", "B9B1-GB2H-R0Z"}, {"papier", "A4"}},
          Query{{"fiche", "AMS0-0S1H-D0R3"}, {"eleve", "2"}}, Query{{"fiche", "AMS0-0S1H-D0R3"}, {"corrige", "non"}}}) {
        const print::AddressReading read = print::readSheetAddress(q);
        ASSERT_TRUE(read.address) << read.error;
        EXPECT_EQ(read.address->printed, Printed::Puzzles);
        EXPECT_FALSE(print::showsKey(*read.address));
    }
}

// Every choice of what is printed makes an address that reads back as it;
// the key's carry « corrige= », and their pupils' link is the same sheet
// without it.
TEST(SheetAddress, ThePreviewWithTheKeyIsAnAddressOfItsOwn) {
    for (const Printed printed :
         {Printed::Puzzles, Printed::PuzzlesAndKey, Printed::Key, Printed::PuzzlesAndCompactKey, Printed::CompactKey}) {
        const print::SheetAddress a{"AMS0-0S1H-D0R3", "Letter", printed, "3"};
        const Query q = print::sheetQuery(a);
        EXPECT_EQ(q.front(), (std::pair<std::string, std::string>{"fiche", "AMS0-0S1H-D0R3"}));
        EXPECT_EQ(names(q, "corrige"), print::printsKey(printed));
        const print::AddressReading read = print::readSheetAddress(q);
        ASSERT_TRUE(read.address) << read.error;
        EXPECT_EQ(*read.address, a);
        EXPECT_EQ(print::showsKey(a), print::printsKey(printed));
        const Query pupils = print::sheetQuery(print::pupilsAddress(a));
        EXPECT_FALSE(names(pupils, "corrige"));
        EXPECT_TRUE(names(pupils, "papier") && names(pupils, "eleve"));
        EXPECT_EQ(print::readSheetAddress(pupils).address->printed, Printed::Puzzles);
    }
}

TEST(SheetAddress, AnUnknownKeyValueIsSaidWithTheValuesThereAre) {
    for (const std::string value : {"peut-être", "__proto__", "constructor", ""}) {
        const print::AddressReading read = print::readSheetAddress({{"fiche", "B9B1-GB2H-R0Z"}, {"corrige", value}});
        EXPECT_FALSE(read.address);
        EXPECT_EQ(read.error, "corrige=" + value + " : « non », « oui », « seul », « complet » ou « seul-complet ».");
    }
    // The first value of a name, as the page reads a query.
    const auto twice = print::readSheetAddress({{"fiche", "A"}, {"corrige", "non"}, {"corrige", "oui"}});
    EXPECT_EQ(twice.address->printed, Printed::Puzzles);
}

}  // namespace
