// A sheet's request as the page and the tests see it (sheet_requests.cpp):
// {game, numbers, count, level, tables, seed, further: [{game, numbers,
// count, level, tables}], pupils, large}, its first section in the request
// itself, as in a code.
#pragma once

#include <emscripten/val.h>

#include "print/logic/sheet.h"

namespace web {

emscripten::val requestObject(const print::SheetRequest& request);

}  // namespace web
