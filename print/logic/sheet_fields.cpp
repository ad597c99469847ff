// What a sheet's code holds, in its two formats.
//
// The versioned format, written for every sheet: bit fields (sheet_code.h),
// zero bits after the last up to at least kVersionedDigits digits:
//
//   version          2 bits    1; 2 and 3 are left to later versions (3 may
//                              announce a longer version number)
//   seed            20 bits
//   game            number, groups of 3    its GameInfo::codeId
//   number          number, groups of 4    the first number plus one, 0 for none
//                                          (no game takes a number below 0)
//   count            6 bits    less one
//   tagged fields   each a tag (number, groups of 2) and its value
//
// A tagged field is written only when the request differs from its default,
// in ascending order of tags, so that a field added later leaves every code
// written before it as it was. A code with a tag, a game or a version this
// program does not know is one of a newer version, and refused as such.
//
// A sheet option is added as one entry of kFields with a tag no field ever
// had, and a value read back by its own check; nothing else of the format
// changes. A further game of a mixed sheet can be such a field too, its value
// a section of its own: game, number, count and the fields that follow.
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

constexpr std::uint32_t kVersion = 1;
constexpr int kVersionBits = 2;
constexpr int kSeedBits = 20;
constexpr int kCountBits = 6;
constexpr int kGameGroup = 3;
constexpr int kNumberGroup = 4;
constexpr int kTagGroup = 2;
static_assert(kSeeds == std::uint32_t{1} << kSeedBits);
static_assert(kMostPuzzles <= 1 << kCountBits);

constexpr std::int32_t kLargestNumber = std::numeric_limits<std::int32_t>::max() - 1;

struct CodeField {
    std::uint32_t tag;
    // Whether the request needs the field: false at its default.
    bool (*needed)(const SheetRequest&);
    void (*write)(const SheetRequest&, FieldWriter&);
    // false for a value that no request of this version has.
    bool (*read)(FieldReader&, SheetRequest&);
};

// The numbers after the first, as bits: bit i for the first number + 1 + i,
// as many as reach the last number.
constexpr CodeField kFurtherNumbers{
    1,
    [](const SheetRequest& r) { return r.numbers.size() > 1; },
    [](const SheetRequest& r, FieldWriter& out) {
        const std::int32_t first = r.numbers.front();
        const auto span = static_cast<std::uint32_t>(r.numbers.back() - first);
        out.number(span, kNumberGroup);
        for (std::uint32_t i = 1, next = 1; i <= span; ++i) {
            const bool listed = r.numbers[next] == first + static_cast<std::int32_t>(i);
            out.bits(listed ? 1 : 0, 1);
            next += listed;
        }
    },
    [](FieldReader& in, SheetRequest& r) {
        const auto span = in.number(kNumberGroup);
        if (!span || r.numbers.size() != 1 || *span > static_cast<std::uint32_t>(kLargestNumber - r.numbers[0]))
            return false;
        const std::int32_t first = r.numbers[0];
        for (std::uint32_t i = 1; i <= *span; ++i) {
            const auto listed = in.bits(1);
            if (!listed) return false;
            if (*listed) r.numbers.push_back(first + static_cast<std::int32_t>(i));
        }
        return true;
    },
};

constexpr std::array<CodeField, 1> kFields{kFurtherNumbers};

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
// the lowest or its set of numbers, the count less one, the seed.
std::optional<SheetRequest> sixGameRequest(const CodeDigits& digits) {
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
    if (reader.rest() != 0 || !makeable(r)) return std::nullopt;
    return r;
}

CodeDigits versionedDigits(const SheetRequest& r) {
    FieldWriter out;
    out.bits(kVersion, kVersionBits);
    out.bits(r.seed, kSeedBits);
    out.number(app::gameInfo(r.game).codeId, kGameGroup);
    out.number(static_cast<std::uint32_t>(r.numbers.front()) + 1, kNumberGroup);
    out.bits(static_cast<std::uint32_t>(r.count - 1), kCountBits);
    for (const CodeField& field : kFields) {
        if (!field.needed(r)) continue;
        out.number(field.tag, kTagGroup);
        field.write(r, out);
    }
    return out.digits(kVersionedDigits);
}

CodeReading versionedRequest(const CodeDigits& digits) {
    const CodeReading none;
    const CodeReading newer{std::nullopt, true};
    FieldReader in(digits);
    const auto version = in.bits(kVersionBits);
    if (!version || *version == 0) return none;
    if (*version > kVersion) return newer;
    const auto seed = in.bits(kSeedBits);
    const auto codeId = in.number(kGameGroup);
    const auto first = in.number(kNumberGroup);
    const auto count = in.bits(kCountBits);
    if (!seed || !codeId || !first || !count) return none;
    const app::GameInfo* info = gameOfCode(*codeId);
    if (!info) return newer;

    SheetRequest r;
    r.game = info->game;
    if (*first > 0) r.numbers.push_back(static_cast<std::int32_t>(*first - 1));
    r.count = static_cast<int>(*count) + 1;
    r.seed = *seed;
    std::uint32_t lastTag = 0;
    while (!in.restIsZero()) {
        const auto tag = in.number(kTagGroup);
        if (!tag || *tag <= lastTag) return none;
        const auto field =
            std::find_if(kFields.begin(), kFields.end(), [&](const CodeField& f) { return f.tag == *tag; });
        if (field == kFields.end()) return newer;
        if (!field->read(in, r)) return none;
        lastTag = *tag;
    }
    // One code per request: the one it writes.
    if (!makeable(r) || versionedDigits(r) != digits) return none;
    return {r, false};
}

}  // namespace

std::string sheetCode(const SheetRequest& request) {
    if (!makeable(request)) throw std::invalid_argument("not a sheet");
    return codeText(versionedDigits(request));
}

CodeReading readCode(std::string_view code) {
    const auto digits = codeDigits(code);
    if (!digits) return {};
    if (digits->size() < kVersionedDigits) return {sixGameRequest(*digits), false};
    return versionedRequest(*digits);
}

std::optional<SheetRequest> requestOf(std::string_view code) { return readCode(code).request; }

}  // namespace print
