// Texts of the program made fit for paper and for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace print {

// A text of the windows on one line: every "\r" a blank, runs of blanks one
// blank, none at either end.
std::string oneLine(std::string_view text);

// A game's rule as a sheet prints it: on one line, without the sentences
// that tell how to play on screen (clicking, buttons, the mouse), with a
// blank after every sentence and a stop at the end.
std::string paperRule(std::string_view rule);

}  // namespace print
