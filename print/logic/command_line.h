// The program's command line: the game's windows (--contraste and Qt's own
// options), or a sheet written as a PDF file without a window:
//   torvelin --fiche GAME (--nombre N | --grilles 1,5,14|toutes | --tables 2-9)
//            [--combien K] [--niveau 1|2|3] [--eleves N [--eleve K]] [--grand]
//            [--corrige | --corrige-seul] [--corrige-complet] [--code CODE]
//            -o FILE.pdf
//   torvelin --fiche carre3:50,croises:7,grille:9 ...   (a mixed sheet: each
//            part GAME:NUMBER[:combien=K][:niveau=N][:tables=LIST])
// Every error is one French line; the caller prints it and ends with 2.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/logic/sheet.h"

namespace print {

struct SheetCommand {
    enum class Mode { Play, Help, Write };
    Mode mode = Mode::Play;
    SheetRequest request;
    bool key = false;      // the key after the pupils' pages
    bool keyOnly = false;  // the key alone
    bool fullKey = false;  // a class's key on each pupil's pages, rather than compact
    int onlyVersion = 0;   // one pupil's version alone (1 .. pupils), 0 for all
    std::string output;

    Printed printed() const { return printedOf(key, keyOnly, !fullKey); }
};

struct ParsedCommand {
    SheetCommand command;
    std::string error;  // one line, when the arguments are wrong
};

// Whether the arguments (without the program's name) ask for a sheet or the
// help, rather than for the game's windows.
bool asksForSheet(const std::vector<std::string>& args);

// What is wrong with the arguments of a start that opens the game's windows:
// anything but --contraste and Qt's own options (-platform NAME, -style …),
// in the words of the sheets' errors. Empty when nothing is.
std::string gameArgumentsError(const std::vector<std::string>& args);

// Whether a start that opens the game's windows names a display for Qt to
// open, as Qt reads its options and the environment: a platform chosen by the
// last -platform NAME (or --platform NAME), which goes before
// QT_QPA_PLATFORM; else an X display (the last -display NAME, which goes
// before DISPLAY) or a Wayland one (WAYLAND_DISPLAY). An empty value names nothing. The
// arguments are those gameArgumentsError passes; `variable` gives an
// environment variable's value, nullptr when it is unset. Whether a display
// named opens is Qt's to find out.
bool namesDisplay(const std::vector<std::string>& args, const std::function<const char*(const char*)>& variable);

// The arguments read and checked. A sheet without a code gets freshSeed();
// one without a count, defaultCount(game, look) puzzles (a page, printed as the look
// asks: its large print, title, text size and face), or one of each number for
// a game whose number alone fixes its puzzle. With a code, the game, numbers
// and count come from it, and whatever the options also say must agree.
ParsedCommand parseCommand(const std::vector<std::string>& args, const std::function<std::uint32_t()>& freshSeed,
                           const std::function<int(app::Game, const SheetRequest& look)>& defaultCount);

// What --help prints.
std::string helpText();

}  // namespace print
