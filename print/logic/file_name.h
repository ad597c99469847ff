// A file's name as the messages show it, the bytes it was given as: between
// « and », on one line and in UTF-8 whatever its bytes, so that a name with
// a line break or a byte of another encoding leaves its message whole.
#pragma once

#include <string>
#include <string_view>

namespace print {

// « name », with a tab, a line break or a carriage return written \t, \n,
// \r, any other control character and any byte that is not part of UTF-8
// as \x and its two hexadecimal digits (\x1B, \xE9), and a backslash
// doubled, so that the name can be read back from it.
std::string quotedName(std::string_view name);

}  // namespace print
