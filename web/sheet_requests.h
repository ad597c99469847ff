// A sheet's request as the page and the tests see it (sheet_requests.cpp):
// {game, numbers, count, level, tables, seed, further: [{game, numbers,
// count, level, tables}], pupils, large}, its first section in the request
// itself, as in a code.
#pragma once

#include "print/logic/sheet.h"
#include "web/shape.h"

namespace web {

extern const Shape<print::SheetRequest> kSheetRequest;

}  // namespace web
