// Texts of the program made fit for paper and for a terminal.
#pragma once

#include <string>
#include <string_view>

#include "app/logic/puzzle.h"

namespace print {

// A text of the windows on one line: every "\r" a blank, runs of blanks one
// blank, none at either end.
std::string oneLine(std::string_view text);

// A game's rule as a sheet prints it: on one line, without the sentences
// that tell how to play on screen (clicking, buttons, the mouse), with a
// blank after every sentence and a stop at the end.
std::string paperRule(std::string_view rule);

// A cell's text as a pupil writes it on paper: an operator as ×, ÷ or −
// rather than the keyboard's *, / and -, the multiplication grid's corner
// as × (a sheet of an earlier code, earlierSheet, kept the windows' X).
// Other cells keep their text.
std::string paperNotation(const app::PuzzleCell& cell, bool earlierSheet = false);
// The text a game takes for what paperNotation printed: the keyboard's
// operators again.
std::string gameNotation(std::string_view text);

}  // namespace print
