/*
 * Turns a sheet's address into the query of its page and back. Both ways go through one table that
 * pairs each « corrige= » value with what is printed, so an address written by sheetQuery reads
 * back equal. Reading refuses only an unknown « corrige= »; the code, paper and pupil are taken as
 * they stand, without a check here.
 */
#include "print/logic/sheet_address.h"

#include <algorithm>
#include <array>

namespace print {

namespace {

struct KeyValue {
    std::string_view value;
    Printed printed;
};
// What « corrige= » asks, a class's key compact as the dialog and the
// command line print it; no « corrige= », the pupils' pages alone.
constexpr std::array<KeyValue, 5> kKeyValues{{{"non", Printed::Puzzles},
                                              {"oui", Printed::PuzzlesAndCompactKey},
                                              {"seul", Printed::CompactKey},
                                              {"complet", Printed::PuzzlesAndKey},
                                              {"seul-complet", Printed::Key}}};

// The pointer looks into the query itself, so it lasts no longer than the query does. A name given
// without a value yields an empty string, not nullptr.
const std::string* valueOf(const Query& query, std::string_view name) {
    const auto it = std::find_if(query.begin(), query.end(), [&](const auto& p) { return p.first == name; });
    return it == query.end() ? nullptr : &it->second;
}

}  // namespace

Query sheetQuery(const SheetAddress& a) {
    Query q{{"fiche", a.code}};
    if (!a.paper.empty()) q.emplace_back("papier", a.paper);
    // The pupils' pages are the default when reading, so their « non » is understood but not
    // written.
    if (showsKey(a))
        for (const KeyValue& k : kKeyValues)
            if (k.printed == a.printed) q.emplace_back("corrige", std::string(k.value));
    if (!a.pupil.empty()) q.emplace_back("eleve", a.pupil);
    return q;
}

AddressReading readSheetAddress(const Query& query) {
    SheetAddress a;
    if (const std::string* code = valueOf(query, "fiche")) a.code = *code;
    if (const std::string* paper = valueOf(query, "papier")) a.paper = *paper;
    if (const std::string* pupil = valueOf(query, "eleve")) a.pupil = *pupil;
    if (const std::string* key = valueOf(query, "corrige")) {
        const auto known =
            std::find_if(kKeyValues.begin(), kKeyValues.end(), [&](const KeyValue& k) { return k.value == *key; });
        // An unknown value, an empty one included, refuses the whole address rather than quietly
        // choosing what to print.
        if (known == kKeyValues.end()) {
            std::string values;
            for (std::size_t i = 0; i < kKeyValues.size(); ++i)
                values += std::string(i == 0                       ? ""
                                      : i + 1 == kKeyValues.size() ? " ou "
                                                                   : ", ") +
                          "« " + std::string(kKeyValues[i].value) + " »";
            return {std::nullopt, "corrige=" + *key + " : " + values + "."};
        }
        a.printed = known->printed;
    }
    return {a, {}};
}

bool showsKey(const SheetAddress& a) { return printsKey(a.printed); }

SheetAddress pupilsAddress(SheetAddress a) {
    a.printed = Printed::Puzzles;
    return a;
}

}  // namespace print
