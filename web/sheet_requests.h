// A sheet's request as the page and the tests see it (sheet_requests.cpp):
// {game, numbers, count, level, tables, seed, further: [{game, numbers,
// count, level, tables}], pupils, large}, its first section in the request
// itself, as in a code.
#pragma once

#include <string>

#include "print/logic/sheet.h"
#include "web/shape.h"

namespace web {

extern const Shape<print::SheetRequest> kSheetRequest;

// What is printed of a sheet, as the page names it: "puzzles", "key" (the
// pupils' pages then each pupil's key on its pages), "keyAlone",
// "compactKey" (then a class's key, compact), "compactKeyAlone".
const char* printedName(print::Printed printed);
// std::invalid_argument for another name.
print::Printed printedNamed(const std::string& name);

}  // namespace web
