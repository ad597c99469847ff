#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_code.h"
#include "rt/random_source.h"

namespace {

using print::codeDigits;
using print::codeText;
using print::codeValue;

// A character's place here is its digit's value, 0 to 31, so each carries five bits. I, L, O and U
// are left out.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Without dashes, an index into the text is the index of a digit, with the check character last.
std::string withoutDashes(const std::string& code) {
    std::string s;
    for (char c : code)
        if (c != '-') s.push_back(c);
    return s;
}

TEST(SheetCode, ReadsBackWhatItWrites) {
    // Several values sit where the number of digits changes: 31 is the last to fit one digit, 32
    // the first to need two, and 1 << 30 the first past six. The maximum uses all 64 bits.
    for (std::uint64_t v :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{31}, std::uint64_t{32}, std::uint64_t{1} << 30,
          (std::uint64_t{1} << 49) + 12345, std::numeric_limits<std::uint64_t>::max()}) {
        const std::string code = codeText(v);
        EXPECT_EQ(codeValue(code), v) << code;
    }
}

TEST(SheetCode, IsWrittenInGroupsOfFour) {
    EXPECT_EQ(codeText(0), "0000-000");  // six digits at least, then the check
    // 40 bits fill eight digits exactly; the check makes nine characters, and two dashes bring the
    // text to eleven.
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
    // The typed copy is in lower case, with a blank after each character and no dashes. O and L
    // are not in kDigits, so a typed o or l can only mean 0 or 1.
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
    // Each place is tried with the 31 other digits, the check character at the end included.
    for (std::size_t i = 0; i < code.size(); ++i)
        for (char c : kDigits) {
            if (c == code[i]) continue;
            std::string wrong = code;
            wrong[i] = c;
            EXPECT_FALSE(codeValue(wrong)) << wrong << " read as a code";
        }
}

// Codes made of a body with each pair of unequal digits side by side at each
// of its places, each with its right check, then those neighbours swapped.
struct Swapped {
    // The text after the swap, without dashes.
    std::string code;
    bool zeroAndZ;  // the pair swapped is 0 and Z
};

std::vector<Swapped> swappedNeighbours(const std::string& base) {
    std::vector<Swapped> swapped;
    for (char a : kDigits)
        for (char b : kDigits) {
            if (a == b) continue;
            // Stopping one short of the end keeps both swapped digits in the body, so the check
            // character stays where it is.
            for (std::size_t i = 0; i + 1 < base.size(); ++i) {
                print::CodeDigits digits;
                for (char c : base) digits.push_back(static_cast<std::uint8_t>(kDigits.find(c)));
                digits[i] = static_cast<std::uint8_t>(kDigits.find(a));
                digits[i + 1] = static_cast<std::uint8_t>(kDigits.find(b));
                // The check is worked out before the swap, so the swapped text carries the check
                // of a different body.
                std::string code = withoutDashes(codeText(digits));
                std::swap(code[i], code[i + 1]);
                swapped.push_back({code, (a == '0' && b == 'Z') || (a == 'Z' && b == '0')});
            }
        }
    return swapped;
}

TEST(SheetCode, RefusesSwappedNeighboursButZeroAndZ) {
    // At every place of a nine-digit code: the codes printed before the
    // versioned format.
    int caught = 0;
    for (const Swapped& s : swappedNeighbours("7K3M9QX2P")) {
        // Codes of this length are not expected to catch 0 and Z changing places; the versioned
        // ones are, and are tested for it below.
        if (s.zeroAndZ) continue;
        EXPECT_FALSE(codeValue(s.code)) << s.code;
        ++caught;
    }
    // Guards against a loop that tested nothing: 32 * 31 ordered pairs at 8 places are 7936, and
    // leaving out 2 * 8 for 0 and Z gives 7920.
    EXPECT_GT(caught, 7000);
}

TEST(SheetCode, RefusesWhatIsNoCode) {
    // The texts differ in what is wrong: nothing to read, too few characters, one outside the
    // alphabet (* or U), one beyond ASCII, and fifteen characters where the largest 64-bit value
    // needs only thirteen digits and a check.
    for (const char* text : {"", "-", "7", "K7QF*2MX", "K7QU-2MXB", "é", "0000-0000-0000-000"})
        EXPECT_FALSE(codeValue(text)) << text;
}

// The reader has to take with the same radixes in the same order as they were put. Three of the
// values are the largest their radix allows, such as 990 for 991, where a slip by one would show.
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
    // The limit goes by the radixes, not the values: 40 bits and 30 more make 70, so the second
    // put is refused although both values are 0.
    EXPECT_THROW(packer.put(0, std::uint64_t{1} << 30), std::logic_error);
}

// The text of digits with a wrong character at i, or two neighbours swapped.
std::vector<std::string> mistypings(const std::string& code) {
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (char c : kDigits) {
            if (c == code[i]) continue;
            wrong.push_back(code);
            wrong.back()[i] = c;
        }
        // Swapping two equal neighbours would give back the right code, so they are passed over.
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            wrong.push_back(code);
            std::swap(wrong.back()[i], wrong.back()[i + 1]);
        }
    }
    return wrong;
}

// One slip of the hand in typing a code.
enum class SlipKind { Wrong, LeftOut, Added, Swapped, SwappedTwoApart };
constexpr std::array<std::string_view, 5> kSlipNames{"a character mistyped", "a character left out",
                                                     "a character added", "neighbours swapped",
                                                     "characters two apart swapped"};
struct Slip {
    SlipKind kind;
    std::string text;
};

// Every text a code's characters (without dashes) make with one slip: each
// character typed as any other, left out, any character added anywhere, two
// unequal characters one or two apart swapped.
std::vector<Slip> slipsOf(const std::string& code) {
    const std::string c = withoutDashes(code);
    std::vector<Slip> slips;
    for (std::size_t i = 0; i <= c.size(); ++i) {
        for (char d : kDigits) slips.push_back({SlipKind::Added, c.substr(0, i) + d + c.substr(i)});
        if (i == c.size()) break;
        for (char d : kDigits)
            if (d != c[i]) slips.push_back({SlipKind::Wrong, c.substr(0, i) + d + c.substr(i + 1)});
        slips.push_back({SlipKind::LeftOut, c.substr(0, i) + c.substr(i + 1)});
        for (std::size_t apart : {1u, 2u}) {
            if (i + apart >= c.size() || c[i] == c[i + apart]) continue;
            std::string swapped = c;
            std::swap(swapped[i], swapped[i + apart]);
            slips.push_back({apart == 1 ? SlipKind::Swapped : SlipKind::SwappedTwoApart, swapped});
        }
    }
    return slips;
}

TEST(VersionedCode, RefusesAnyOneMistypedCharacterAndAnySwapOfNeighbours) {
    // At every place of a twelve-digit code, 0 and Z too; then every mistyping
    // of random codes, the check character's own and its swap with the last
    // digit among them.
    const std::vector<Swapped> swapped = swappedNeighbours("7K3M9QX2P0ZD");
    // 992 ordered pairs at the 11 neighbouring places of twelve digits make 10912 codes; the count
    // shows that none was left out.
    EXPECT_EQ(swapped.size(), 32u * 31u * 11u);
    for (const Swapped& s : swapped) EXPECT_FALSE(codeDigits(s.code)) << s.code;

    rt::ClockRandom rng;
    // A fixed seed gives the same 200 codes on each run, so a failure can be repeated.
    rng.seedWith(5);
    for (int n = 0; n < 200; ++n) {
        // draw(8) gives 0 to 7, so the bodies run from the shortest versioned length to seven
        // digits more.
        print::CodeDigits digits(print::kVersionedDigits + rng.draw(8));
        for (auto& d : digits) d = static_cast<std::uint8_t>(rng.draw(32));
        const std::string code = withoutDashes(print::codeText(digits));
        // The right code must be read first; if it were refused too, the refusals below would
        // prove nothing.
        ASSERT_EQ(codeDigits(code), digits) << code;
        for (const std::string& wrong : mistypings(code)) EXPECT_FALSE(codeDigits(wrong)) << code << " as " << wrong;
    }
}

// bits() writes a fixed width. number(value, k) writes as many groups as the value needs, each a
// flag bit that says whether another follows and then k bits of the value. The reader has to ask
// for the same widths in the same order.
TEST(VersionedCode, FieldsReadBackAsTheyWereWritten) {
    print::FieldWriter out;
    out.bits(1, 1);
    out.number(0, 4);
    out.bits(0xABCDE, 20);
    out.number(1000, 4);
    out.number(std::numeric_limits<std::int32_t>::max(), 3);
    out.bits(0xFFFFFFFFu, 32);
    out.number(5, 2);
    const print::CodeDigits digits = out.digits(3);
    // 0 takes one group of 1 + 4 bits and 1000 three of them; the 31-bit maximum takes eleven
    // groups of 1 + 3, and 5 takes two of 1 + 2. With the plain bits that is 123, and adding 4
    // before dividing by 5 rounds up to 25 digits.
    EXPECT_EQ(digits.size(), (1 + 5 + 20 + 15 + 44 + 32 + 6 + 4) / 5u) << "numbers take as many groups as they need";

    print::FieldReader in(digits);
    EXPECT_EQ(in.bits(1), 1u);
    EXPECT_EQ(in.number(4), 0u);
    EXPECT_EQ(in.bits(20), 0xABCDEu);
    EXPECT_EQ(in.number(4), 1000u);
    EXPECT_EQ(in.number(3), static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(in.bits(32), 0xFFFFFFFFu);
    EXPECT_FALSE(in.restIsZero());
    EXPECT_EQ(in.number(2), 5u);
    // Only padding is left: 25 digits hold 125 bits, two more than were written.
    EXPECT_TRUE(in.restIsZero());
    EXPECT_EQ(in.bits(2), 0u) << "the padding up to a whole digit";
    EXPECT_FALSE(in.bits(1)) << "past the last digit";

    // The argument is a least length, filled up with zero digits; digits(3) above still gave 25. A
    // value too wide for its field, such as 8 in three bits, is refused on writing instead of
    // being cut off.
    EXPECT_EQ(print::FieldWriter().digits(10), print::CodeDigits(10, 0));
    EXPECT_THROW(print::FieldWriter().bits(8, 3), std::logic_error);
    EXPECT_THROW(print::FieldWriter().number(std::uint32_t{1} << 31, 4), std::logic_error);
}

TEST(VersionedCode, RefusesANumberPast31BitsOrCutShort) {
    print::FieldWriter out;
    // With the ninth group the number would have 36 bits, so the reader has to give no value
    // instead of a truncated one.
    for (int group = 0; group < 8; ++group) out.bits(0b11111, 5);  // 32 bits, and more to come
    out.bits(0b01111, 5);
    EXPECT_FALSE(print::FieldReader(out.digits(0)).number(4));

    print::FieldWriter cut;
    // Five bits are exactly one digit, so no padding follows that could pass for a further group.
    cut.bits(0b10101, 5);  // a group that says another follows, then nothing
    EXPECT_FALSE(print::FieldReader(cut.digits(0)).number(4));
}

// The requests and puzzles of tests/data/sheet_codes.txt.
struct Pinned {
    print::SheetRequest request;
    std::vector<std::string> codes;
    std::vector<std::string> puzzles;
};

// The result is compared with the file's lines character by character: number, size, then the
// cells, with those not given in parentheses. A changed solution or a different choice of given
// cells therefore shows.
std::string puzzleLine(const app::Puzzle& p) {
    std::string line = "puzzle " + p.number + " " + std::to_string(p.rows) + "x" + std::to_string(p.cols);
    for (const app::PuzzleCell& c : p.cells) line += c.given ? " " + c.solution : " (" + c.solution + ")";
    return line;
}

std::vector<Pinned> pinnedSheets() {
    std::ifstream file(TORVELIN_TEST_DATA "/sheet_codes.txt");
    std::vector<Pinned> pinned;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "sheet") {
            std::string game, numbers, countWord, seedWord;
            pinned.emplace_back();
            print::SheetRequest& r = pinned.back().request;
            words >> game >> what >> numbers >> countWord >> r.count >> seedWord >> r.seed;
            // "level N": the first ladder's, on a sheet printed before today's
            // version; "level N classes": the classes', whose one code is of
            // today's. Every other code pinned was printed before it.
            r.earlier = true;
            if (words >> what) {
                words >> r.choices.level;
                r.earlier = !(words >> what && what == "classes");
                r.choices.ladder = r.earlier ? app::Ladder::First : app::Ladder::Classes;
            }
            for (const app::GameInfo& info : app::games())
                if (info.cliName == game) r.game = info.game;
            std::istringstream list(numbers);
            for (std::string n; numbers != "-" && std::getline(list, n, ',');) r.numbers.push_back(std::stoi(n));
        } else if (what == "code") {
            words >> what;
            pinned.back().codes.push_back(what);
        } else if (what == "puzzle") {
            pinned.back().puzzles.push_back(line);
        }
    }
    return pinned;
}

TEST(SheetCodes, GiveTheSheetsTheyAlwaysGave) {
    const std::vector<Pinned> pinned = pinnedSheets();
    ASSERT_GE(pinned.size(), 15u);
    std::set<std::string> games;
    int printedBefore = 0;
    for (const Pinned& p : pinned) {
        ASSERT_FALSE(p.codes.empty());
        for (const std::string& code : p.codes) {
            SCOPED_TRACE(code);
            const auto request = print::requestOf(code);
            ASSERT_TRUE(request);
            EXPECT_EQ(*request, p.request);
            std::vector<std::string> puzzles;
            for (const print::SheetPuzzle& s : print::makeSheet(*request).puzzles)
                puzzles.push_back(puzzleLine(s.puzzle));
            EXPECT_EQ(puzzles, p.puzzles);
            if (withoutDashes(code).size() <= print::kVersionedDigits) ++printedBefore;
        }
        EXPECT_EQ(print::sheetCode(p.request), p.codes.back()) << "the last code is the one written";
        // The classes' levels came with version 3, its one code.
        const bool classes = p.request.choices.level != 0 && p.request.choices.ladder == app::Ladder::Classes;
        EXPECT_EQ(std::count_if(p.codes.begin(), p.codes.end(),
                                [](const std::string& c) { return withoutDashes(c).size() > print::kVersionedDigits; }),
                  classes ? 1 : 2)
            << "a versioned code of each version";
        games.insert(std::string(app::gameInfo(p.request.game).cliName));
    }
    EXPECT_EQ(printedBefore, std::count_if(pinned.begin(), pinned.end(),
                                           [](const Pinned& p) { return p.request.choices == app::PuzzleChoices{}; }))
        << "each sheet of the six games' own puzzles by its first code as well";
    EXPECT_EQ(games.size(), 6u) << "a sheet of each of the six games";
}

// A versioned code written field by field, as the format lays them out, so
// that it can say what no request says.
struct Written {
    // 4 for a later version than this program's: 3 and the bit that says so.
    std::uint32_t version = 3;
    std::uint32_t game = 0;  // a code id
    std::uint32_t firstPlusOne = 101;
    std::uint32_t countLessOne = 7;
    std::function<void(print::FieldWriter&)> tagged = {};
    // At least; 0 for the fewest the version writes: the first's 10, the others' 11.
    std::size_t digits = 0;
    // From the second version on, the length written: that of the digits
    // before the check modulo 8, or this one.
    std::optional<std::uint32_t> length = {};

    print::CodeDigits write(std::uint32_t lengthWritten) const {
        print::FieldWriter out;
        out.bits(std::min(version, 3u), 2);
        if (version != 1) out.bits(lengthWritten, 3);
        if (version >= 3) out.bits(version > 3 ? 1 : 0, 1);
        out.bits(777, 20);
        out.number(game, 3);
        out.number(firstPlusOne, 4);
        out.bits(countLessOne, 6);
        if (tagged) tagged(out);
        return out.digits(digits != 0 ? digits : version == 1 ? 10 : 11);
    }
    std::string code() const {
        return print::codeText(write(length.value_or(static_cast<std::uint32_t>(write(0).size() % 8))));
    }
};

std::uint32_t codeIdOf(app::Game game) { return app::gameInfo(game).codeId; }

// Another set of crossed grids: tag 1, how far past the first number they
// reach, then one bit for each number after the first.
auto furtherNumbers(std::uint32_t span, std::vector<bool> listed) {
    // Both values are captured by copy because the returned function runs after furtherNumbers has
    // ended.
    return [span, listed](print::FieldWriter& out) {
        out.number(1, 2);
        out.number(span, 4);
        for (bool b : listed) out.bits(b, 1);
    };
}

TEST(VersionedCode, IsLaidOutAsWritten) {
    // The helper writes what the program writes, so that the codes below say
    // what they mean to.
    const print::SheetRequest square{app::Game::Magic3, {100}, 8, 777};
    EXPECT_EQ(Written{}.code(), print::sheetCode(square));
    const std::uint32_t crossed = codeIdOf(app::Game::Crossed);
    EXPECT_EQ((Written{3, crossed, 2, 2, furtherNumbers(4, {0, 1, 0, 1})}.code()),
              print::sheetCode({app::Game::Crossed, {1, 3, 5}, 3, 777}));
    // The first version's codes, the same fields without the length, as the
    // program printed them then.
    print::SheetRequest earlier = square;
    earlier.earlier = true;
    EXPECT_EQ(Written{1}.code(), "8062-8B2H-R0M");
    EXPECT_EQ(print::requestOf("8062-8B2H-R0M"), earlier);
    // The second version's, still written for the sheets they print.
    EXPECT_EQ(Written{2}.code(), print::sheetCode(earlier));
    EXPECT_EQ(print::requestOf(Written{2}.code()), earlier);
}

TEST(VersionedCode, NamesEachGameByAnIdOfItsOwn) {
    std::set<std::uint32_t> ids;
    // insert() gives false in second for an id already taken, which would make two games share
    // their codes.
    for (const app::GameInfo& info : app::games()) EXPECT_TRUE(ids.insert(info.codeId).second) << info.cliName;
}

// One past the largest id in the list, so it stays unknown when games are added.
std::uint32_t unknownGame() {
    std::uint32_t id = 0;
    for (const app::GameInfo& info : app::games()) id = std::max(id, info.codeId + 1);
    return id;
}

TEST(VersionedCode, OfANewerVersionIsRefusedAsSuch) {
    const std::uint32_t crossed = codeIdOf(app::Game::Crossed);
    const auto unknownTag = [](print::FieldWriter& out) {
        out.number(500, 2);
        out.bits(1, 1);
    };
    for (const Written& w : {
             Written{4},
             Written{4, 0, 101, 7, {}, 14},
             Written{3, unknownGame()},
             Written{3, 0, 101, 7, unknownTag},
             Written{2, unknownGame()},
             Written{2, 0, 101, 7, unknownTag},
             Written{2, crossed, 2, 2,
                     [&](print::FieldWriter& out) {
                         furtherNumbers(2, {0, 1})(out);
                         unknownTag(out);
                     }},
         }) {
        const std::string code = w.code();
        const print::CodeReading reading = print::readCode(code);
        EXPECT_FALSE(reading.request) << code;
        EXPECT_TRUE(reading.newer) << code;
        // Mistyped, it is no code at all.
        for (const Slip& slip : slipsOf(code)) {
            const print::CodeReading misread = print::readCode(slip.text);
            ASSERT_FALSE(misread.request) << slip.text;
            ASSERT_FALSE(misread.newer) << slip.text;
        }
    }
    // A later version's first digit holds its length too, and it has 11
    // digits at least; the first version is written no more, so that what
    // it does not know it never held.
    for (const Written& w : {
             Written{4, 0, 101, 7, {}, 0, 2},
             Written{3, 0, 101, 7, {}, 0, 2},
             Written{2, unknownGame(), 101, 7, {}, 0, 4},
             Written{4, 0, 101, 7, {}, 10, 2},
             Written{1, unknownGame()},
             Written{1, 0, 101, 7, unknownTag},
         }) {
        const std::string code = w.code();
        const print::CodeReading reading = print::readCode(code);
        EXPECT_FALSE(reading.request) << code;
        EXPECT_FALSE(reading.newer) << code;
    }
}

TEST(VersionedCode, SaysNoMoreThanOneRequest) {
    // Each is refused as no sheet's code; the first is the right one.
    const std::uint32_t magic = codeIdOf(app::Game::Magic3);
    const std::uint32_t crossed = codeIdOf(app::Game::Crossed);
    ASSERT_TRUE(print::requestOf(Written{}.code()));
    for (const Written& w : {
             Written{0},                                            // no version
             Written{1, magic, 0},                                  // no number
             Written{1, magic, 10},                                 // 9: below the game's range
             Written{1, magic, 1002},                               // 1001: above it
             Written{1, magic, 101, 60},                            // 61 puzzles
             Written{1, crossed, 2, 2, furtherNumbers(1, {1})},     // 3 grids of 2
             Written{1, magic, 101, 1, furtherNumbers(1, {1})},     // several numbers of a square
             Written{1, crossed, 2, 0, furtherNumbers(0, {})},      // no further number
             Written{1, crossed, 2, 0, furtherNumbers(2, {1, 0})},  // bits past the last number
             Written{1, crossed, 2, 0,
                     [](print::FieldWriter& out) {
                         furtherNumbers(1, {1})(out);
                         furtherNumbers(1, {1})(out);
                     }},                                                                  // a field twice
             Written{2, magic, 101, 7, {}, 12},                                           // a digit too many
             Written{2, magic, 101, 7, [](print::FieldWriter& out) { out.bits(1, 3); }},  // tag 0, then a bit
             Written{1, magic, 101, 7, {}, 11},  // a digit too many, in the first version
         }) {
        const std::string code = w.code();
        const print::CodeReading reading = print::readCode(code);
        EXPECT_FALSE(reading.request) << code;
        EXPECT_FALSE(reading.newer) << code;
    }
    // A number written with a group more than it needs, in the first version.
    print::FieldWriter out;
    out.bits(1, 2);
    out.bits(777, 20);
    out.bits(0b1000, 4);
    out.number(magic, 3);
    out.number(101, 4);
    out.bits(7, 6);
    EXPECT_FALSE(print::requestOf(print::codeText(out.digits(print::kVersionedDigits))));
}

}  // namespace

namespace {

// Requests, each a base with one change.
struct Requests {
    std::vector<print::SheetRequest> all;
    // r is taken by value, so a base request can be used again unchanged for the next entry.
    void with(print::SheetRequest r, const std::function<void(print::SheetRequest&)>& change) {
        change(r);
        all.push_back(std::move(r));
    }
};

// Requests with each choice a sheet may make beyond the game, the numbers
// and the count; the default of each leaves the code as it was.
std::vector<print::SheetRequest> requestsWithChoices() {
    using app::Game;
    Requests made;
    const auto with = [&](print::SheetRequest r, auto change) { made.with(std::move(r), change); };
    const print::SheetRequest square{Game::Magic4, {60}, 6, 4242};
    with(square, [](auto& r) { r.choices.level = 1; });
    with(square, [](auto& r) { r.choices.level = 3; });
    with({Game::Grid, {}, 1, 9}, [](auto& r) { r.choices.tables = {2, 3, 4, 5, 6, 7, 8, 9}; });
    with({Game::Grid, {}, 3, 9}, [](auto& r) { r.choices.tables = {7}; });
    with({Game::Grid, {}, 3, 9}, [](auto& r) { r.choices.tables = {1, 6, 90}; });
    with(square, [](auto& r) { r.pupils = 25; });
    with(square, [](auto& r) { r.pupils = print::kMostPupils; });
    with(square, [](auto& r) { r.large = true; });
    with({Game::Magic3, {50}, 12, 1}, [](auto& r) {
        r.further = {{Game::Crossed, {7}, 1, {}}, {Game::Grid, {9}, 1, {}}};
    });
    with({Game::Crossed, {2, 5}, 2, 77}, [](auto& r) {
        r.choices.level = 0;
        r.further = {{Game::Magic5, {300}, 4, {3, {}}}, {Game::Grid, {}, 1, {0, {6, 7, 8}}}};
        r.pupils = 30;
        r.large = true;
    });
    with(square, [](auto& r) { r.title = "Évaluation du 12 mars"; });
    with(square, [](auto& r) { r.title = "CE2 B (Mme Œillet) : l’été !"; });
    with(square, [](auto& r) { r.title = std::string(print::kMostTitleCharacters, 'W'); });
    with(square, [](auto& r) { r.textPoints = 12; });
    with(square, [](auto& r) { r.textPoints = 14; });
    with(square, [](auto& r) { r.easyReading = true; });
    with(square, [](auto& r) { r.twoSided = true; });
    with(square, [](auto& r) { r.earlier = true; });  // a sheet as codes before printed it
    with(square, [](auto& r) { r.earlier = true, r.large = true, r.pupils = 3; });
    return made.all;
}

TEST(SheetChoicesCode, EachChoiceReadsBackAndChangesTheCode) {
    std::set<std::string> codes;
    for (const print::SheetRequest& r : requestsWithChoices()) {
        ASSERT_TRUE(print::makeable(r));
        const std::string code = print::sheetCode(r);
        EXPECT_TRUE(codes.insert(code).second) << code;
        const auto back = print::requestOf(code);
        ASSERT_TRUE(back) << code;
        EXPECT_EQ(*back, r) << code;
        // Mistyped, it is no code of any sheet.
        for (const Slip& slip : slipsOf(code)) ASSERT_FALSE(print::requestOf(slip.text)) << slip.text;
    }
}

// The tags of the choices, written by hand: level (2), tables on both edges
// (3), pupils (4), large print (5), further sections (6), tables down the
// side (7), the first section's fields and the sheet's in one order of tags.
TEST(SheetChoicesCode, IsLaidOutAsWritten) {
    const std::uint32_t magic4 = codeIdOf(app::Game::Magic4), grid = codeIdOf(app::Game::Grid),
                        crossed = codeIdOf(app::Game::Crossed);
    print::SheetRequest r{app::Game::Magic4, {60}, 6, 777};
    r.choices.level = 3;
    r.pupils = 25;
    r.large = true;
    const auto levelled = [](print::FieldWriter& out) {
        out.number(2, 2), out.number(3, 2);   // level 3
        out.number(4, 2), out.number(24, 3);  // 25 pupils
        out.number(5, 2);                     // large print
    };
    // The classes' level in version 3; the first ladder's in version 2, for
    // a sheet printed as earlier codes print it.
    EXPECT_EQ((Written{3, magic4, 61, 5, levelled}.code()), print::sheetCode(r));
    print::SheetRequest earlier = r;
    earlier.earlier = true;
    earlier.choices.ladder = app::Ladder::First;
    EXPECT_EQ((Written{2, magic4, 61, 5, levelled}.code()), print::sheetCode(earlier));
    // The choices of the third version: the title « Cm1 », 14 pt, easy
    // reading, both sides.
    r.title = "Cm1";
    r.textPoints = 14;
    r.easyReading = true;
    r.twoSided = true;
    EXPECT_EQ((Written{3, magic4, 61, 5,
                       [&](print::FieldWriter& out) {
                           levelled(out);
                           out.number(10, 2);  // the title: C as a capital c, m, 1, the end
                           for (const std::uint32_t symbol : {1, 5, 15, 44, 0}) out.bits(symbol, 6);
                           out.number(11, 2), out.number(1, 2);  // 14 pt, the second size
                           out.number(12, 2);                    // easy reading
                           out.number(13, 2);                    // both sides
                       }}
                   .code()),
              print::sheetCode(r));
    EXPECT_EQ(print::requestOf(print::sheetCode(r)), r);
    print::SheetRequest tables{app::Game::Grid, {}, 1, 777};
    tables.choices.tables = {6, 7, 9};
    tables.choices.tablesOnBothEdges = true;
    tables.further = {{app::Game::Crossed, {3}, 1, {}}};
    EXPECT_EQ((Written{3, grid, 0, 0,
                       [&](print::FieldWriter& out) {
                           out.number(3, 2), out.number(6, 4), out.number(3, 4);  // tables 6, then 7 and 9
                           out.bits(1, 1), out.bits(0, 1), out.bits(1, 1);
                           out.number(6, 2), out.number(0, 2);  // one further section:
                           out.number(crossed, 3), out.number(4, 4), out.bits(0, 6);
                           out.number(0, 2);  // its fields end
                       }}
                   .code()),
              print::sheetCode(tables));
    print::SheetRequest school{app::Game::Grid, {}, 1, 777};
    school.choices.tables = {6, 8};
    school.choices.level = 3;
    school.pupils = 2;
    EXPECT_EQ((Written{3, grid, 0, 0,
                       [&](print::FieldWriter& out) {
                           out.number(2, 2), out.number(3, 2);                    // level 3
                           out.number(4, 2), out.number(1, 3);                    // 2 pupils
                           out.number(7, 2), out.number(6, 4), out.number(2, 4);  // tables 6, then 8
                           out.bits(0, 1), out.bits(1, 1);
                       }}
                   .code()),
              print::sheetCode(school));
}

TEST(SheetChoicesCode, ChoicesNoSheetHasAreNoCode) {
    using app::Game;
    Requests made;
    const auto with = [&](print::SheetRequest r, auto change) { made.with(std::move(r), change); };
    const print::SheetRequest square{Game::Magic3, {100}, 6, 1};
    with(square, [](auto& r) { r.choices.level = 2; });  // the game's own level is written 0
    with(square, [](auto& r) { r.choices.level = 4; });
    with({Game::Crossed, {3}, 1, 1}, [](auto& r) { r.choices.level = 1; });  // no levels yet
    with({Game::Crossed, {}, 1, 1}, [](auto& r) {  // the classes' fourth level on the first ladder
        r.choices.level = 4;
        r.choices.ladder = app::Ladder::First;
        r.earlier = true;
    });
    with(square, [](auto& r) {  // the first ladder's level on a sheet of today's
        r.choices.level = 1;
        r.choices.ladder = app::Ladder::First;
    });
    with(square, [](auto& r) {  // the classes' level on a sheet printed as earlier codes print it
        r.choices.level = 1;
        r.earlier = true;
    });
    with(square, [](auto& r) {  // levels on both ladders, which no version writes
        r.choices.level = 1;
        r.choices.ladder = app::Ladder::First;
        r.further = {{Game::Crossed, {}, 1, {.level = 1, .tables = {}}}};
    });
    with(square, [](auto& r) { r.choices.tables = {2, 3}; });                   // no tables
    with({Game::Grid, {9}, 1, 1}, [](auto& r) { r.choices.tables = {2, 3}; });  // tables and a number
    with({Game::Grid, {}, 1, 1}, [](auto& r) { r.choices.tables = {3, 2}; });
    with({Game::Grid, {}, 1, 1}, [](auto& r) { r.choices.tables = {0, 2}; });
    with({Game::Grid, {}, 1, 1}, [](auto&) {});                                          // neither tables nor a number
    with({Game::Grid, {9}, 1, 1}, [](auto& r) { r.choices.tablesOnBothEdges = true; });  // on both edges, no tables
    with({Game::Grid, {9}, 1, 1}, [](auto& r) { r.choices.level = 1; });  // the game's own level is written 0
    with(square, [](auto& r) { r.pupils = 0; });
    with(square, [](auto& r) { r.pupils = print::kMostPupils + 1; });
    with(square, [](auto& r) { r.further = {{Game::Magic3, {5}, 1, {}}}; });
    with(square, [](auto& r) { r.further.assign(print::kMostSections, {Game::Magic3, {50}, 1, {}}); });
    with(square, [](auto& r) { r.textPoints = 13; });
    with(square, [](auto& r) { r.title = "Classe @ 2"; });  // no such character
    with(square, [](auto& r) { r.title = " CE2"; });        // a blank at its start
    with(square, [](auto& r) { r.title = "CE2  B"; });      // two blanks
    with(square, [](auto& r) { r.title = std::string(print::kMostTitleCharacters + 1, 'a'); });
    // The sheets of earlier codes have none of the choices of today's.
    with(square, [](auto& r) { r.earlier = true, r.twoSided = true; });
    with(square, [](auto& r) { r.earlier = true, r.title = "CE2"; });
    for (const print::SheetRequest& r : made.all) {
        EXPECT_FALSE(print::makeable(r));
        EXPECT_THROW(print::sheetCode(r), std::invalid_argument);
    }
    // A further section with a tag this program does not know: a newer
    // version's, but for the first version, which is written no more.
    for (const std::uint32_t version : {1u, 2u}) {
        const std::string code = Written{
            version, codeIdOf(Game::Magic3), 101, 5, [](print::FieldWriter& out) {
                out.number(6, 2), out.number(0, 2);
                out.number(codeIdOf(Game::Grid), 3), out.number(10, 4), out.bits(0, 6);
                out.number(9, 2), out.bits(1, 1);  // a tag no section field has
                out.number(0, 2);
            }}.code();
        EXPECT_EQ(print::readCode(code).newer, version == 2) << code;
    }
}

// Sheets of every game: its lowest and highest number, each of its levels
// and tables, with pupils, in large print, and with a section of each other
// game after its own; then every choice of a sheet.
std::vector<print::SheetRequest> sheetsOfEveryGame() {
    std::vector<print::SheetRequest> sheets = requestsWithChoices();
    for (const app::GameInfo& info : app::games()) {
        const auto& start = info.start;
        const print::SheetRequest lowest{info.game, {start.lowest}, 1, 0};
        sheets.push_back(lowest);
        sheets.push_back({info.game, {start.highest}, print::mostPuzzles(info.game, 1), print::kSeeds - 1});
        for (int level = 1; level <= info.sheetChoices.levels; ++level) {
            if (level == info.sheetChoices.gameLevel) continue;  // the game's own puzzles
            print::SheetRequest r = lowest;
            r.choices.level = level;
            if (info.sheetChoices.levelInPlaceOfNumber) r.numbers.clear();
            if (print::makeable(r)) sheets.push_back(r);
        }
        if (info.sheetChoices.tables) sheets.push_back({info.game, {}, 3, 42, {0, {2, 5, 9}}});
        print::SheetRequest r = lowest;
        r.pupils = 12;
        r.large = true;
        for (const app::GameInfo& other : app::games())
            if (other.game != info.game) r.further.push_back({other.game, {other.start.highest}, 1, {}});
        r.further.resize(std::min(r.further.size(), print::kMostSections - 1));
        sheets.push_back(r);
    }
    for (const print::SheetRequest& r : sheets) EXPECT_TRUE(print::makeable(r)) << app::gameInfo(r.game).cliName;
    return sheets;
}

TEST(SheetCodes, OneSlipInTypingACodeWrittenNowGivesNoSheet) {
    // Neither another sheet nor a newer version's code: every slip of every
    // code of these sheets is said to be mistyped.
    std::array<int, kSlipNames.size()> tried{};
    for (const print::SheetRequest& r : sheetsOfEveryGame()) {
        const std::string code = print::sheetCode(r);
        for (const Slip& slip : slipsOf(code)) {
            const print::CodeReading reading = print::readCode(slip.text);
            ++tried[static_cast<std::size_t>(slip.kind)];
            ASSERT_FALSE(reading.request) << code << " with " << kSlipNames[static_cast<std::size_t>(slip.kind)] << ": "
                                          << slip.text << " is " << print::sheetCode(*reading.request);
            ASSERT_FALSE(reading.newer) << code << " with " << kSlipNames[static_cast<std::size_t>(slip.kind)] << ": "
                                        << slip.text << " taken for a newer version's";
        }
    }
    for (int n : tried) EXPECT_GT(n, 100);
}

TEST(SheetCodes, OneSlipInTypingACodePrintedBeforeIsNeverANewerVersionsCode) {
    // The codes of the earlier formats are read as they were printed: a slip
    // their check does not catch may make another sheet's code of that
    // format, never the same sheet's (one code per sheet in each format), nor
    // a newer version's code. Their checks catch what they always caught.
    struct Format {
        std::string name;
        std::vector<std::pair<std::string, print::SheetRequest>> codes;
        std::vector<SlipKind> caught;
    };
    Format sixGames{"the six games' format", {}, {SlipKind::Wrong}};
    Format first{"the first version", {}, {SlipKind::Wrong, SlipKind::Swapped, SlipKind::SwappedTwoApart}};
    for (const Pinned& p : pinnedSheets())
        for (const std::string& code : p.codes) {
            if (code == p.codes.back()) continue;  // the one written now
            (withoutDashes(code).size() <= print::kVersionedDigits ? sixGames : first)
                .codes.push_back({code, p.request});
        }
    for (const app::GameInfo& info : app::games()) {
        print::SheetRequest r{info.game, {info.start.lowest}, 1, 777};
        r.earlier = true;
        const std::string code = Written{1, info.codeId, static_cast<std::uint32_t>(info.start.lowest) + 1, 0}.code();
        ASSERT_EQ(print::requestOf(code), r) << code;
        first.codes.push_back({code, r});
    }
    for (const Format& format : {sixGames, first}) {
        std::array<int, kSlipNames.size()> tried{}, read{};
        for (const auto& [code, request] : format.codes) {
            ASSERT_EQ(print::requestOf(code), request) << code;
            for (const Slip& slip : slipsOf(code)) {
                const auto kind = static_cast<std::size_t>(slip.kind);
                const print::CodeReading reading = print::readCode(slip.text);
                ++tried[kind];
                ASSERT_FALSE(reading.newer) << format.name << ": " << code << " with " << kSlipNames[kind] << ": "
                                            << slip.text << " taken for a newer version's";
                if (!reading.request) continue;
                ++read[kind];
                EXPECT_FALSE(reading.request == request) << code << " as " << slip.text;
                EXPECT_EQ(std::count(format.caught.begin(), format.caught.end(), slip.kind), 0)
                    << format.name << ": " << code << " with " << kSlipNames[kind] << ": " << slip.text;
            }
        }
        std::string rates;
        for (std::size_t k = 0; k < kSlipNames.size(); ++k)
            rates += std::string(kSlipNames[k]) + " " + std::to_string(read[k]) + "/" + std::to_string(tried[k]) + "; ";
        RecordProperty(format.name, rates);
    }
}

TEST(SheetCodes, OnlyANewerVersionsFirstDigitIsTakenForANewerVersion) {
    // Random digits with their right check: one is a newer version's code
    // only if it begins as every version after the first does, with its
    // version and its length, and has eleven digits or more; at any length
    // of a versioned code, few of them do.
    rt::ClockRandom rng;
    rng.seedWith(11);
    int newer = 0;
    constexpr int kCodes = 40000;
    for (int i = 0; i < kCodes; ++i) {
        print::CodeDigits digits(print::kVersionedDigits + rng.draw(16));
        for (auto& d : digits) d = static_cast<std::uint8_t>(rng.draw(32));
        const std::string code = print::codeText(digits);
        if (!print::readCode(code).newer) continue;
        ++newer;
        const std::uint8_t length = digits.size() % 8;
        EXPECT_GE(digits.size(), 11u) << code;
        EXPECT_TRUE(digits[0] == (0b10000 | length) || digits[0] == (0b11000 | length)) << code;
    }
    EXPECT_LT(newer, kCodes / 10);
}

}  // namespace
