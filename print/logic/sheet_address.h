// The addresses of a sheet's pages in the browser edition, ?fiche=CODE and
// what else the query says. The pupils' link, the one a teacher shares with
// families, never shows the key: without « corrige= » it is the pupils'
// pages alone. The teacher's preview, which shows the key, is an address of
// its own, with « corrige= » in it, and its pages say so and give the
// pupils' link beside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "print/logic/sheet.h"

namespace print {

// A query as the page holds it: its names and values, in order.
using Query = std::vector<std::pair<std::string, std::string>>;

struct SheetAddress {
    std::string code;
    std::string paper;  // a paper's name (kPapers), "" for the page's own choice
    Printed printed = Printed::Puzzles;
    std::string pupil;  // one pupil's version as typed, "" for every pupil's

    bool operator==(const SheetAddress&) const = default;
};

// The query of the address: fiche, papier, corrige (left out for the pupils'
// pages alone), eleve.
Query sheetQuery(const SheetAddress& address);
// The address of the query, each name's first value taken; or why it is
// none, worded for a link (an unknown « corrige= »).
struct AddressReading {
    std::optional<SheetAddress> address;
    std::string error;
};
AddressReading readSheetAddress(const Query& query);

// Whether the address shows the key: the teacher's preview.
bool showsKey(const SheetAddress& address);
// The pupils' link of the same sheet: its pages without the key.
SheetAddress pupilsAddress(SheetAddress address);
// What the teacher's preview says above its pages, before the pupils' link.
inline constexpr std::string_view kPreviewNotice =
    "Aperçu pour l'enseignant, avec le corrigé : ne partagez pas cette adresse. Pour les élèves et leurs familles, "
    "sans le corrigé :";
inline constexpr std::string_view kPupilsLinkText = "le lien des élèves";

}  // namespace print
