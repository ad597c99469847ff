// What a sheet's code holds, in its formats.
//
// The versioned format, written for every sheet: bit fields (sheet_code.h),
// zero bits after the last up to at least kLeastDigits digits:
//
//   version          2 bits    3 from this version on, then after the length
//                              one bit: 0 for this version, 1 for a later
//                              one, whose version goes on after it;
//                              2 and 1 those of earlier codes (below)
//   length           3 bits    the number of digits before the check, modulo 8
//   seed            20 bits
//   game            number, groups of 3    its GameInfo::codeId
//   number          number, groups of 4    the first number plus one, 0 for none
//                                          (no game takes a number below 0)
//   count            6 bits    less one
//   tagged fields   each a tag (number, groups of 2) and its value
//
// The first digit holds the version and the length, and so does every later
// version's, of kLeastDigits digits at least: a character left out or typed twice changes the length but for
// the first, whose loss the check catches (the others keep their places from
// the right), so that no mistyped code of one character is ever another code,
// nor one of a newer version. At kLeastDigits digits or more, such a code
// keeps kVersionedDigits digits at least: it is never read in the format of
// the codes printed before the versioned one.
//
// The levels a version 3 code names climb the classes' ladder
// (app::Ladder::Classes); those of earlier codes are the first ladder's,
// which give the sheets they gave.
//
// A tagged field is written only when the request differs from its default,
// in ascending order of tags, so that a field added later leaves every code
// written before it as it was. A code with a tag, a game or a version this
// program does not know is one of a newer version, and refused as such.
//
// The tags so far, each with its default (the field is left out there):
//   1  the numbers after the first (one number)         section
//   2  the level, number in groups of 2 (the game's)    section
//   3  the tables on both edges of the multiplication grid, as the sheets
//      printed before the school's tables had them: the first, then as
//      tag 1 (none)                                     section
//   4  pupils less one, groups of 3 (one pupil)         sheet
//   5  large print, the tag alone (regular print)       sheet
//   6  further sections: how many less one (groups of 2), then each
//      section's game, number, count and section fields, ended by tag 0
//      (none)                                           sheet
//   7  the tables, down the grid's side (the school's tables): as tag 3
//      (none)                                           section
// From version 3 on:
//   10 the title: its symbols (titleSymbols, 6 bits each), ended by 0
//      (none)                                           sheet
//   11 the text size: its place in kTextPoints, groups of 2 (the print's)
//   12 easy reading, the tag alone (the sheets' face)   sheet
//   13 both sides, the tag alone (one side)             sheet
// A section field belongs to a section: the first section's stand among the
// sheet's, in one ascending order of tags, a further section's in its own
// list.
//
// A sheet option is added as one entry of kSectionFields or kSheetFields
// with a tag no field ever had, and a value read back by its own check;
// nothing else of the format changes.
//
// Version 2 (and what is read of earlier codes) prints its sheets as they
// were printed (SheetRequest::earlier) and holds none of the fields of
// version 3; its codes are written for those sheets alone.
//
// The first versioned codes (version 1) are the same fields without the
// length, at least kVersionedDigits digits: a character left out could make
// another sheet's code of them. They keep giving their sheets, but are never
// written again; as no program writes them any more, one with a game or a tag
// this program does not know is mistyped, not newer.
//
// The codes printed before the versioned format, of 9 digits or fewer, are
// read through the six games as they were then (kSixGames): they keep giving
// the sheets they gave. They are never written again: their sheets are
// printed with their versioned code.
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "print/logic/sheet.h"
#include "print/logic/sheet_code.h"

namespace print {

namespace {

constexpr std::uint32_t kFirstVersion = 1;
constexpr std::uint32_t kEarlierVersion = 2;
constexpr std::uint32_t kVersion = 3;
// The version field's value from which the version goes on after the length.
constexpr std::uint32_t kLongVersion = 3;
constexpr int kVersionBits = 2;
constexpr int kLengthBits = 3;
constexpr std::size_t kLengths = std::size_t{1} << kLengthBits;
constexpr std::size_t kLeastDigits = kVersionedDigits + 1;
constexpr int kSeedBits = 20;
constexpr int kCountBits = 6;
constexpr int kGameGroup = 3;
constexpr int kNumberGroup = 4;
constexpr int kTagGroup = 2;
static_assert(kSeeds == std::uint32_t{1} << kSeedBits);
static_assert(kMostPuzzles <= 1 << kCountBits);

constexpr std::int32_t kLargestNumber = std::numeric_limits<std::int32_t>::max() - 1;

// A field of one section: the first one's fields stand among the sheet's,
// a further section's after its game, number and count.
struct SectionField {
    std::uint32_t tag;
    // Whether the section needs the field: false at its default.
    bool (*needed)(const SheetSection&);
    void (*write)(const SheetSection&, FieldWriter&);
    // false for a value that no request of this version has.
    bool (*read)(FieldReader&, SheetSection&);
};

// Values ascending and distinct after a first one already written: the span
// to the last, then a bit for each value past the first up to the last.
void writeSetAfter(std::int32_t first, const std::vector<std::int32_t>& values, FieldWriter& out) {
    const auto span = static_cast<std::uint32_t>(values.back() - first);
    out.number(span, kNumberGroup);
    for (std::uint32_t i = 1, next = 1; i <= span; ++i) {
        const bool listed = values[next] == first + static_cast<std::int32_t>(i);
        out.bits(listed ? 1 : 0, 1);
        next += listed;
    }
}

bool readSetAfter(std::int32_t first, FieldReader& in, std::vector<std::int32_t>& values) {
    const auto span = in.number(kNumberGroup);
    if (!span || *span > static_cast<std::uint32_t>(kLargestNumber - first)) return false;
    for (std::uint32_t i = 1; i <= *span; ++i) {
        const auto listed = in.bits(1);
        if (!listed) return false;
        if (*listed) values.push_back(first + static_cast<std::int32_t>(i));
    }
    return true;
}

// The numbers after the first, as bits: bit i for the first number + 1 + i,
// as many as reach the last number.
constexpr SectionField kFurtherNumbers{
    1,
    [](const SheetSection& s) { return s.numbers.size() > 1; },
    [](const SheetSection& s, FieldWriter& out) { writeSetAfter(s.numbers.front(), s.numbers, out); },
    [](FieldReader& in, SheetSection& s) { return s.numbers.size() == 1 && readSetAfter(s.numbers[0], in, s.numbers); },
};

// The level, when it is not the game's own.
constexpr SectionField kLevel{
    2,
    [](const SheetSection& s) { return s.choices.level != 0; },
    [](const SheetSection& s, FieldWriter& out) { out.number(static_cast<std::uint32_t>(s.choices.level), kTagGroup); },
    [](FieldReader& in, SheetSection& s) {
        const auto level = in.number(kTagGroup);
        if (!level || *level == 0 || *level > 15) return false;
        s.choices.level = static_cast<int>(*level);
        return true;
    },
};

// The tables the factors come from: the first, then the others as bits.
void writeTables(const SheetSection& s, FieldWriter& out) {
    const std::int32_t first = s.choices.tables.front();
    out.number(static_cast<std::uint32_t>(first), kNumberGroup);
    writeSetAfter(first, s.choices.tables, out);
}

bool readTables(FieldReader& in, SheetSection& s) {
    const auto first = in.number(kNumberGroup);
    if (!s.choices.tables.empty() || !first || *first > static_cast<std::uint32_t>(kLargestNumber)) return false;
    s.choices.tables = {static_cast<std::int32_t>(*first)};
    return readSetAfter(s.choices.tables[0], in, s.choices.tables);
}

constexpr SectionField kTablesOnBothEdges{
    3,
    [](const SheetSection& s) { return !s.choices.tables.empty() && s.choices.tablesOnBothEdges; },
    &writeTables,
    [](FieldReader& in, SheetSection& s) {
        s.choices.tablesOnBothEdges = true;
        return readTables(in, s);
    },
};

constexpr SectionField kTablesDownTheSide{
    7,
    [](const SheetSection& s) { return !s.choices.tables.empty() && !s.choices.tablesOnBothEdges; },
    &writeTables,
    &readTables,
};

constexpr std::array<SectionField, 4> kSectionFields{kFurtherNumbers, kLevel, kTablesOnBothEdges, kTablesDownTheSide};

// A field of the sheet as a whole, with a tag above every section field's.
struct SheetField {
    std::uint32_t tag;
    std::uint32_t since;  // the first version that holds it
    bool (*needed)(const SheetRequest&);
    void (*write)(const SheetRequest&, FieldWriter&);
    // A CodeReading's newer for a section of a game this program does not know.
    enum class Read { Done, Wrong, Newer };
    Read (*read)(FieldReader&, SheetRequest&);
};

void writeSection(const SheetSection& s, FieldWriter& out);
SheetField::Read readSection(FieldReader& in, SheetSection& s);

constexpr SheetField kPupils{
    4,
    kFirstVersion,
    [](const SheetRequest& r) { return r.pupils > 1; },
    [](const SheetRequest& r, FieldWriter& out) { out.number(static_cast<std::uint32_t>(r.pupils - 1), kGameGroup); },
    [](FieldReader& in, SheetRequest& r) {
        const auto pupils = in.number(kGameGroup);
        if (!pupils || *pupils == 0 || *pupils >= static_cast<std::uint32_t>(kMostPupils))
            return SheetField::Read::Wrong;
        r.pupils = static_cast<int>(*pupils) + 1;
        return SheetField::Read::Done;
    },
};

// Large print: the tag alone.
constexpr SheetField kLarge{
    5,
    kFirstVersion,
    [](const SheetRequest& r) { return r.large; },
    [](const SheetRequest&, FieldWriter&) {},
    [](FieldReader&, SheetRequest& r) {
        r.large = true;
        return SheetField::Read::Done;
    },
};

// The sections after the first: how many less one, then each: its game, its
// number, its count and its fields, ended by tag 0.
constexpr SheetField kFurtherSections{
    6,
    kFirstVersion,
    [](const SheetRequest& r) { return !r.further.empty(); },
    [](const SheetRequest& r, FieldWriter& out) {
        out.number(static_cast<std::uint32_t>(r.further.size() - 1), kTagGroup);
        for (const SheetSection& s : r.further) writeSection(s, out);
    },
    [](FieldReader& in, SheetRequest& r) {
        const auto more = in.number(kTagGroup);
        if (!more || *more + 1 >= kMostSections) return SheetField::Read::Wrong;
        r.further.resize(*more + 1);
        for (SheetSection& s : r.further)
            if (const auto read = readSection(in, s); read != SheetField::Read::Done) return read;
        return SheetField::Read::Done;
    },
};

// The title, symbol by symbol, ended by 0.
constexpr SheetField kTitle{
    10,
    kVersion,
    [](const SheetRequest& r) { return !r.title.empty(); },
    [](const SheetRequest& r, FieldWriter& out) {
        const auto symbols = titleSymbols(r.title);
        for (const std::uint8_t symbol : *symbols) out.bits(symbol, kTitleSymbolBits);
        out.bits(0, kTitleSymbolBits);
    },
    [](FieldReader& in, SheetRequest& r) {
        std::vector<std::uint8_t> symbols;
        for (;;) {
            const auto symbol = in.bits(kTitleSymbolBits);
            if (!symbol) return SheetField::Read::Wrong;
            if (*symbol == 0) break;
            symbols.push_back(static_cast<std::uint8_t>(*symbol));
        }
        const auto title = titleText(symbols);
        // An empty title is left out, a wrong one refused by makeable.
        if (!title || title->empty()) return SheetField::Read::Wrong;
        r.title = *title;
        return SheetField::Read::Done;
    },
};

constexpr SheetField kTextSize{
    11,
    kVersion,
    [](const SheetRequest& r) { return r.textPoints != 0; },
    [](const SheetRequest& r, FieldWriter& out) {
        const auto place = std::find(std::begin(kTextPoints), std::end(kTextPoints), r.textPoints) - kTextPoints;
        out.number(static_cast<std::uint32_t>(place), kTagGroup);
    },
    [](FieldReader& in, SheetRequest& r) {
        const auto place = in.number(kTagGroup);
        if (!place || *place >= std::size(kTextPoints)) return SheetField::Read::Wrong;
        r.textPoints = kTextPoints[*place];
        return SheetField::Read::Done;
    },
};

constexpr SheetField kEasyReading{
    12,
    kVersion,
    [](const SheetRequest& r) { return r.easyReading; },
    [](const SheetRequest&, FieldWriter&) {},
    [](FieldReader&, SheetRequest& r) {
        r.easyReading = true;
        return SheetField::Read::Done;
    },
};

constexpr SheetField kTwoSided{
    13,
    kVersion,
    [](const SheetRequest& r) { return r.twoSided; },
    [](const SheetRequest&, FieldWriter&) {},
    [](FieldReader&, SheetRequest& r) {
        r.twoSided = true;
        return SheetField::Read::Done;
    },
};

constexpr std::array<SheetField, 7> kSheetFields{kPupils,   kLarge,       kFurtherSections, kTitle,
                                                 kTextSize, kEasyReading, kTwoSided};
// Tags are shared by the two kinds: a tag is one field's, of either kind.
// Each table lists its fields in ascending order of tags, as they are written.
template <typename Fields>
constexpr bool ascendingTags(const Fields& fields) {
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (fields[i - 1].tag >= fields[i].tag) return false;
    return true;
}
static_assert(ascendingTags(kSectionFields) && ascendingTags(kSheetFields));

const app::GameInfo* gameOfCode(std::uint32_t codeId) {
    for (const app::GameInfo& info : app::games())
        if (info.codeId == codeId) return &info;
    return nullptr;
}

// The games of the codes printed before the versioned format, in the order
// of their places in those codes, which are also their code ids.
struct SixGameLayout {
    bool numberSet;  // the numbers as one bit each, else one number
    std::int32_t lowest, highest;
};
constexpr std::array<SixGameLayout, 6> kSixGames{{
    {false, 10, 1000},  // carre3
    {false, 10, 1000},  // carre4
    {false, 10, 1000},  // carre5
    {false, 10, 1000},  // carre6
    {true, 1, 16},      // croises
    {false, 1, 90},     // grille
}};
constexpr std::uint64_t kSixGameCounts = 60;

// One mixed-radix number: the game's place among the six, its number less
// the lowest or its set of numbers, the count less one, the seed; written
// with as many digits as it needs, and 6 at least.
constexpr std::size_t kSixGameDigits = 6;
std::optional<SheetRequest> sixGameRequest(const CodeDigits& digits) {
    if (digits.size() < kSixGameDigits || (digits.size() > kSixGameDigits && digits.front() == 0)) return std::nullopt;
    std::uint64_t value = 0;
    for (std::uint8_t d : digits) value = value * 32 + d;
    MixedRadix reader(value);
    const auto place = static_cast<std::uint32_t>(reader.take(kSixGames.size()));
    const SixGameLayout& layout = kSixGames[place];
    const app::GameInfo* info = gameOfCode(place);
    if (!info) return std::nullopt;
    SheetRequest r;
    r.game = info->game;
    const auto domain = static_cast<std::uint64_t>(layout.highest - layout.lowest + 1);
    if (layout.numberSet) {
        const std::uint64_t set = reader.take(std::uint64_t{1} << domain);
        for (std::uint64_t i = 0; i < domain; ++i)
            if ((set >> i & 1u) != 0) r.numbers.push_back(layout.lowest + static_cast<std::int32_t>(i));
    } else {
        r.numbers.push_back(layout.lowest + static_cast<std::int32_t>(reader.take(domain)));
    }
    r.count = static_cast<int>(reader.take(kSixGameCounts)) + 1;
    r.seed = static_cast<std::uint32_t>(reader.take(kSeeds));
    r.earlier = true;
    if (reader.rest() != 0 || !makeable(r)) return std::nullopt;
    return r;
}

void writeSectionFields(const SheetSection& s, FieldWriter& out) {
    for (const SectionField& field : kSectionFields) {
        if (!field.needed(s)) continue;
        out.number(field.tag, kTagGroup);
        field.write(s, out);
    }
}

// A section's game, first number and count, then its fields.
void writeHead(const SheetSection& s, FieldWriter& out) {
    out.number(app::gameInfo(s.game).codeId, kGameGroup);
    out.number(s.numbers.empty() ? 0 : static_cast<std::uint32_t>(s.numbers.front()) + 1, kNumberGroup);
    out.bits(static_cast<std::uint32_t>(s.count - 1), kCountBits);
}

void writeSection(const SheetSection& s, FieldWriter& out) {
    writeHead(s, out);
    writeSectionFields(s, out);
    out.number(0, kTagGroup);
}

SheetField::Read readHead(FieldReader& in, SheetSection& s) {
    const auto codeId = in.number(kGameGroup);
    const auto first = in.number(kNumberGroup);
    const auto count = in.bits(kCountBits);
    if (!codeId || !first || !count) return SheetField::Read::Wrong;
    const app::GameInfo* info = gameOfCode(*codeId);
    if (!info) return SheetField::Read::Newer;
    s.game = info->game;
    if (*first > 0) s.numbers.push_back(static_cast<std::int32_t>(*first - 1));
    s.count = static_cast<int>(*count) + 1;
    return SheetField::Read::Done;
}

// One section field of this tag, or Newer for a tag this program does not know.
SheetField::Read readSectionField(std::uint32_t tag, FieldReader& in, SheetSection& s) {
    const auto field =
        std::find_if(kSectionFields.begin(), kSectionFields.end(), [&](const SectionField& f) { return f.tag == tag; });
    if (field == kSectionFields.end()) return SheetField::Read::Newer;
    return field->read(in, s) ? SheetField::Read::Done : SheetField::Read::Wrong;
}

SheetField::Read readSection(FieldReader& in, SheetSection& s) {
    if (const auto head = readHead(in, s); head != SheetField::Read::Done) return head;
    std::uint32_t lastTag = 0;
    for (;;) {
        const auto tag = in.number(kTagGroup);
        if (!tag) return SheetField::Read::Wrong;
        if (*tag == 0) return SheetField::Read::Done;
        if (*tag <= lastTag) return SheetField::Read::Wrong;
        if (const auto read = readSectionField(*tag, in, s); read != SheetField::Read::Done) return read;
        lastTag = *tag;
    }
}

// The fields after the version and the length.
void writeFields(const SheetRequest& r, std::uint32_t version, FieldWriter& out) {
    if (version >= kLongVersion) out.bits(version - kLongVersion, 1);
    out.bits(r.seed, kSeedBits);
    const SheetSection first = sectionsOf(r).front();
    writeHead(first, out);
    // The first section's fields and the sheet's, in one ascending order of tags.
    auto section = kSectionFields.begin();
    auto sheet = kSheetFields.begin();
    while (section != kSectionFields.end() || sheet != kSheetFields.end()) {
        if (sheet == kSheetFields.end() || (section != kSectionFields.end() && section->tag < sheet->tag)) {
            if (section->needed(first)) {
                out.number(section->tag, kTagGroup);
                section->write(first, out);
            }
            ++section;
        } else {
            if (sheet->needed(r)) {
                if (sheet->since > version) throw std::logic_error("a field of a later version");
                out.number(sheet->tag, kTagGroup);
                sheet->write(r, out);
            }
            ++sheet;
        }
    }
}

// The code's digits in a version this program writes or reads.
CodeDigits versionedDigits(const SheetRequest& r, std::uint32_t version) {
    FieldWriter out;
    out.bits(std::min(version, kLongVersion), kVersionBits);
    if (version == kFirstVersion) {
        writeFields(r, version, out);
        return out.digits(kVersionedDigits);
    }
    // The length field takes as many bits whatever it holds.
    FieldWriter measured = out;
    measured.bits(0, kLengthBits);
    writeFields(r, version, measured);
    out.bits(static_cast<std::uint32_t>(measured.digits(kLeastDigits).size() % kLengths), kLengthBits);
    writeFields(r, version, out);
    return out.digits(kLeastDigits);
}

// Every level of the request on the ladder.
void climb(SheetRequest& r, app::Ladder ladder) {
    if (r.choices.level != 0) r.choices.ladder = ladder;
    for (SheetSection& s : r.further)
        if (s.choices.level != 0) s.choices.ladder = ladder;
}

CodeReading versionedRequest(const CodeDigits& digits) {
    const CodeReading none;
    FieldReader in(digits);
    const auto version = in.bits(kVersionBits);
    if (!version || *version == 0) return none;
    if (*version != kFirstVersion) {
        const auto length = in.bits(kLengthBits);
        if (digits.size() < kLeastDigits || !length || *length != digits.size() % kLengths) return none;
    }
    const CodeReading newer{std::nullopt, *version != kFirstVersion};
    std::uint32_t read = *version;
    if (*version == kLongVersion) {
        const auto more = in.bits(1);
        if (!more) return none;
        if (*more > kVersion - kLongVersion) return newer;
        read = kLongVersion + *more;
    }
    const auto seed = in.bits(kSeedBits);
    if (!seed) return none;
    SheetSection first;
    if (const auto head = readHead(in, first); head != SheetField::Read::Done)
        return head == SheetField::Read::Newer ? newer : none;

    SheetRequest r;
    r.seed = *seed;
    std::uint32_t lastTag = 0;
    while (!in.restIsZero()) {
        const auto tag = in.number(kTagGroup);
        if (!tag || *tag <= lastTag) return none;
        // The first section's fields and the sheet's, told apart by their tags.
        const auto field = std::find_if(kSheetFields.begin(), kSheetFields.end(),
                                        [&](const SheetField& f) { return f.tag == *tag && f.since <= read; });
        const SheetField::Read got =
            field != kSheetFields.end() ? field->read(in, r) : readSectionField(*tag, in, first);
        if (got == SheetField::Read::Newer) return newer;
        if (got == SheetField::Read::Wrong) return none;
        lastTag = *tag;
    }
    setFirstSection(r, first);
    r.earlier = read < kVersion;
    climb(r, r.earlier ? app::Ladder::First : app::Ladder::Classes);
    // One code per request and version: the one it writes.
    if (!makeable(r) || versionedDigits(r, read) != digits) return none;
    return {r, false};
}

}  // namespace

std::string sheetCode(const SheetRequest& request) {
    if (!makeable(request)) throw std::invalid_argument("not a sheet");
    // A sheet as earlier codes print it keeps the last code that prints it so.
    return codeText(versionedDigits(request, request.earlier ? kEarlierVersion : kVersion));
}

CodeReading readCode(std::string_view code) {
    const auto digits = codeDigits(code);
    if (!digits) return {};
    if (digits->size() < kVersionedDigits) return {sixGameRequest(*digits), false};
    return versionedRequest(*digits);
}

std::optional<SheetRequest> requestOf(std::string_view code) { return readCode(code).request; }

}  // namespace print
