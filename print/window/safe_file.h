// A file written whole or not at all: the bytes go to a new file beside it,
// which replaces it only once every byte is on the disk. Only a regular file
// (or a symbolic link to one) is replaced; a folder, a device or a named pipe
// given as the file is refused, and left as it is.
#pragma once

#include <string>
#include <string_view>

namespace print {

// Writes bytes to the file of this path (the bytes of its name, as given);
// empty when done, else why not, in French ("le disque est plein"), with the
// file left as it was and nothing else left behind.
std::string writeFileSafely(const std::string& path, std::string_view bytes);

// A system error (errno) in French, for the messages that say why.
std::string whyInFrench(int error);

}  // namespace print
