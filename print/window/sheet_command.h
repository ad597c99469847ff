// The program started to write a sheet rather than to play: --fiche, --code,
// --help and the other options of print/logic/command_line.h.
#pragma once

#include <string>
#include <vector>

namespace print {

// Runs the command line (arguments without the program's name) with no
// window and no display; the program's exit status: 0 written or help
// shown, 2 wrong arguments (nothing written), 1 the file could not be
// written (it is left as it was) or the code not printed (the file stays).
int runSheetCommand(const char* program, const std::vector<std::string>& args);

}  // namespace print
