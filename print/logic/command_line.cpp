/*
 * Turns the program's arguments into either a request for a printed exercise sheet or a one-line
 * French message saying why they were refused. A caller can first ask whether an argument calls
 * for a sheet: if so, parseCommand reads the whole line. Otherwise gameArgumentsError checks what
 * the game and Qt accept, and namesDisplay tells whether a display is named. parseCommand gathers
 * options by name, checks them against one another and against the chosen game, then fills the
 * request from a sheet code, from several parts or from a single game. Tables of options and the
 * list of games drive the checks and the help text alike.
 */
#include "print/logic/command_line.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "print/logic/file_name.h"
#include "print/logic/paper_text.h"
#include "print/logic/sheet_options.h"
#include "rt/runtime.h"

namespace print {

namespace {

// One option of the program's own. The table below gives the whole spelling, dashes included,
// because arguments are compared with it as typed.
struct Option {
    std::string_view name;
    bool takesValue;
    bool sheet = true;  // asks for a sheet rather than the game's windows
};
// The array size must follow the list. With fewer entries than the size, the rest would be filled
// with empty names, and an empty argument would then pass for an option that asks for a sheet.
constexpr std::array<Option, 21> kOptions{{
    {"--fiche", true},
    {"--nombre", true},
    {"--grilles", true},
    {"--combien", true},
    {"--corrige", false},
    {"--corrige-seul", false},
    {"--corrige-complet", false},
    {"--tables", true},
    {"--niveau", true},
    {"--eleves", true},
    {"--eleve", true},
    {"--grand", false},
    {"--titre", true},
    {"--taille", true},
    {"--lecture-facile", false},
    {"--recto-verso", false},
    {"--code", true},
    {"-o", true},
    {"--help", false},
    {"-h", false},
    {"--contraste", false, false},
}};

// Exact match only: an abbreviation such as --fich finds nothing. The pointer leads into the
// constant table, so it stays valid, and nullptr means the name is not one of ours.
const Option* optionNamed(std::string_view name) {
    for (const Option& o : kOptions)
        if (o.name == name) return &o;
    return nullptr;
}

// Qt's own options, which the application takes from the command line when
// it starts: each with one dash or two, a few also as -name=value. Those Qt
// reads on X11 only (-display, -geometry …) are taken on every platform.
struct QtOption {
    std::string_view name;  // without its dash
    bool takesValue;
    // For -style=fusion the value sits in the same argument, so the next argument must not be
    // skipped as its value.
    bool joined = false;  // also -name=value
};
// Names are matched after the dashes have been removed, so an entry written with a dash would
// match only an argument carrying an extra one.
constexpr std::array<QtOption, 24> kQtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"icon", true},
    {"title", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"session", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"qdevel", false},
    {"qdebug", false},
}};

// The Qt option an argument is, and whether its value is joined to it.
const QtOption* qtOptionOf(std::string_view arg, bool& joined) {
    // The result decides whether joined means anything: it is also set for arguments that match no
    // Qt option, and left untouched when there is no leading dash, so callers start it at false.
    if (arg.rfind('-', 0) != 0) return nullptr;
    // Both -style and --style become "style". The test for two dashes has to come first in the
    // choice, since a single dash is also found at the start of "--style".
    arg.remove_prefix(arg.rfind("--", 0) == 0 ? 2 : 1);
    const std::size_t eq = arg.find('=');
    joined = eq != std::string_view::npos;
    // Without an equals sign eq is npos and substr yields the whole name. With one, the entry must
    // allow the joined form: --style=fusion matches "style", while -platform=xcb matches nothing.
    for (const QtOption& o : kQtOptions)
        if (o.name == arg.substr(0, eq) && (!joined || o.joined)) return &o;
    return nullptr;
}

// What stands where an option's value should: another option, not a value.
// A negative number is a value.
bool isOptionName(const std::string& arg) { return arg.rfind("--", 0) == 0 || optionNamed(arg); }

std::string quoted(std::string_view s) { return "« " + std::string(s) + " »"; }

// Joins the names as a French sentence does, with commas and a final "et": three names a, b and c
// give "a, b et c", and a single name stands alone.
std::string gameNames() {
    std::string names;
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) names += i + 1 == all.size() ? " et " : ", ";
        names += all[i].cliName;
    }
    return names;
}

// Lists the games whose number determines the puzzle, which are the ones --grilles accepts. The
// same predicate guards the option in parseCommand, so message and rule stay in step.
std::string severalNames() {
    std::string names;
    for (const app::GameInfo& info : app::games())
        if (numberFixesPuzzle(info.game)) names += (names.empty() ? "" : ", ") + std::string(info.cliName);
    return names;
}

// Hands out the address of an element of app::games(), so that list must live in storage that
// outlasts the call. The match is exact, case included.
const app::GameInfo* gameNamed(std::string_view name) {
    for (const app::GameInfo& info : app::games())
        if (info.cliName == name) return &info;
    return nullptr;
}

// The size test turns away a bare ".pdf", which has four characters and no name before the ending.
bool endsWithPdf(const std::string& path) {
    if (path.size() < 5) return false;
    std::string end = path.substr(path.size() - 4);
    // Folds only the ASCII letters, independently of the locale, so "fiche.PDF" is accepted as
    // well as "fiche.pdf".
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".pdf";
}

// Writes the list back the way it is typed on the command line: 1, 5 and 14 give "1,5,14", and an
// empty list gives an empty string.
std::string numbersText(const std::vector<std::int32_t>& numbers) {
    std::string s;
    for (std::int32_t n : numbers) s += (s.empty() ? "" : ",") + rt::intToStr(n);
    return s;
}

// Names the games that satisfy a predicate. Messages and help pass the same predicates as the
// checks use, so a game whose choices change is listed correctly without touching the texts.
std::string gamesWith(bool (*offers)(const app::GameInfo&)) {
    std::string names;
    for (const app::GameInfo& info : app::games())
        if (offers(info)) names += (names.empty() ? "" : ", ") + std::string(info.cliName);
    return names;
}
bool hasLevels(const app::GameInfo& info) { return info.sheetChoices.levels > 0; }
bool takesTables(const app::GameInfo& info) { return info.sheetChoices.tables; }
// For these games a level stands in for a number: it draws puzzles at random, so the two cannot be
// given together and either one is enough.
bool levelInPlaceOfNumber(const app::GameInfo& info) { return info.sheetChoices.levelInPlaceOfNumber; }

// The parts of a mixed --fiche: split at each comma before a letter, since a
// list of numbers or tables within a part goes on after its commas.
std::vector<std::string> partsOf(std::string_view text) {
    // Starts with one part, so even an empty text yields one, empty, which sectionOf then refuses
    // as an unknown game.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The end of the text counts as a non-letter, so a trailing comma stays in the last part
        // and is left for the number or table checks to judge.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "grille:tables=6,7,8,carre3:50" gives "grille:tables=6,7,8" and "carre3:50": the commas
        // before 7 and 8 belong to the list, the one before c opens a new part. This relies on
        // game names starting with an ASCII letter.
        if (text[i] == ',' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')))
            parts.emplace_back();
        else
            parts.back().push_back(text[i]);
    }
    return parts;
}

// Holds either a section or an error, depending on which way the reading ended; callers test
// section before using either.
struct SectionReading {
    std::optional<SheetSection> section;
    std::string error;
};

// One part of a mixed sheet: GAME:NUMBER[:combien=K][:niveau=N][:tables=LIST].
SectionReading sectionOf(const std::string& part, const std::function<int(app::Game)>& defaultCount) {
    // "carre3:50:combien=6" becomes "carre3", "50" and "combien=6". Empty fields are kept, so a
    // doubled colon reaches the checks below instead of vanishing.
    std::vector<std::string> fields(1);
    for (char c : part) {
        if (c == ':')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    const app::GameInfo* info = gameNamed(fields[0]);
    if (!info) return {std::nullopt, "jeu inconnu : " + quoted(fields[0]) + " ; les jeux sont " + gameNames() + "."};
    SheetSection s;
    s.game = info->game;
    std::optional<std::string> count;
    std::vector<std::string> keys;
    // Puts the part's own text before the reason, so that on a sheet of several parts the reader
    // sees which one is at fault.
    const auto wrong = [&](const std::string& why) { return SectionReading{std::nullopt, part + " : " + why}; };
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        const auto eq = f.find('=');
        // A field without an equals sign has an empty key and is all value; that is how the plain
        // number is told from the named choices.
        const std::string key = eq == std::string::npos ? "" : f.substr(0, eq);
        const std::string value = eq == std::string::npos ? f : f.substr(eq + 1);
        // Empty keys are let through here because a second plain field is caught further down,
        // where only the first field after the game may be a number.
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) != keys.end())
            return wrong(quoted(key) + " est donné deux fois.");
        keys.push_back(key);
        if (key.empty() && i == 1) {
            auto numbers = checkNumbers(info->game, value);
            if (!numbers.value) return wrong(numbers.error);
            s.numbers = *numbers.value;
        } else if (key == "combien") {
            // Kept as text until the loop is over, so a part lacking its number, tables or level
            // is refused for that before its count is looked at.
            count = value;
        } else if (key == "niveau") {
            auto level = checkLevel(info->game, value);
            if (!level.value) return wrong(level.error);
            s.choices.level = *level.value;
        } else if (key == "tables" && takesTables(*info)) {
            // Reached only for a game that takes tables; for another game the field falls through
            // to the refusal of unknown choices.
            auto tables = checkTables(info->game, value);
            if (!tables.value) return wrong(tables.error);
            s.choices.tables = *tables.value;
        } else {
            return wrong("je ne connais pas " + quoted(f) + " ; une partie s'écrit JEU:NOMBRE (ou JEU:niveau=N pour " +
                         gamesWith(&levelInPlaceOfNumber) +
                         "), suivi au besoin de :combien=K, :niveau=N ou :tables=LISTE.");
        }
    }
    // Level 0 stands for no level given. A level counts as a source of puzzles only for games
    // where it replaces the number; elsewhere it merely goes along with a number or tables.
    const bool levelDrawn = s.choices.level != 0 && levelInPlaceOfNumber(*info);
    // A part needs exactly one source of puzzles: numbers, tables or a drawing level. The absence
    // of all is refused here, and the pairs with numbers just after.
    if (s.numbers.empty() && s.choices.tables.empty() && !levelDrawn) return wrong(std::string(info->start.prompt));
    if (!s.numbers.empty() && !s.choices.tables.empty()) return wrong("le nombre ou les tables, pas les deux.");
    if (!s.numbers.empty() && levelDrawn)
        return wrong("le numéro ou le niveau, pas les deux : le niveau tire ses grilles au hasard.");
    if (count) {
        auto checked = checkCount(info->game, s.numbers.size(), *count);
        if (!checked.value) return wrong(checked.error);
        s.count = *checked.value;
    } else {
        // Without combien, chosen grids give the most their numbers allow. The others take the
        // default count, capped at kMostPuzzles because defaultCount comes from the caller and may
        // answer more.
        s.count = numberFixesPuzzle(info->game) && !s.numbers.empty()
                      ? mostPuzzles(info->game, s.numbers.size())
                      : std::min(defaultCount(info->game), kMostPuzzles);
    }
    return {s, {}};
}

// The levels of --niveau, once for each set of games that shares them.
std::string helpLevels() {
    std::string out;
    std::vector<const std::string_view*> done;
    for (const app::GameInfo& info : app::games()) {
        const app::SheetChoices& offered = info.sheetChoices;
        // Sets of levels are told apart by the address of their names, not by their content. Games
        // sharing one array are listed once together; two separate arrays with equal words would
        // be printed twice.
        if (offered.levels == 0 || std::find(done.begin(), done.end(), offered.levelNames.data()) != done.end())
            continue;
        done.push_back(offered.levelNames.data());
        // The heading and the default mark come from the first game of the group, so games that
        // share an array of names should also agree on levelInPlaceOfNumber and gameLevel.
        std::string names;
        for (const app::GameInfo& other : app::games())
            if (other.sheetChoices.levelNames.data() == offered.levelNames.data())
                names += (names.empty() ? "" : ", ") + std::string(other.cliName);
        // Matches the column where the descriptions start in helpText: "  --fiche JEU" takes 13
        // characters and is followed by 10 spaces. Change both together.
        const std::string column(23, ' ');
        out += column + names +
               (offered.levelInPlaceOfNumber ? ", des exercices tirés au hasard, sans --nombre :\n" : " :\n");
        // Levels count from 1 and their names from 0, so level 1 reads levelNames[0], and the
        // array must hold at least as many names as there are levels.
        for (int level = 1; level <= offered.levels; ++level)
            out += column + "  " + rt::intToStr(level) + " " +
                   std::string(offered.levelNames[static_cast<std::size_t>(level - 1)]) +
                   (level == offered.gameLevel ? " (par défaut)\n" : "\n");
    }
    return out;
}

// Passes through oneLine because messages quote what the user typed, and the help promises a
// single line on the error output.
ParsedCommand refuse(std::string error) {
    ParsedCommand p;
    p.error = oneLine(error);
    return p;
}

// A leading dash decides the wording: "--fich" is an unknown option, "fich" an unexpected
// argument.
std::string notAnOption(const std::string& arg) {
    return (arg.rfind('-', 0) == 0 ? "option inconnue : " : "argument inattendu : ") + quoted(arg) +
           " ; torvelin --help donne la liste des options.";
}

// An argument as an option's name and the value joined to it (--name=value).
std::pair<std::string, std::optional<std::string>> nameAndValue(const std::string& arg) {
    // Splits at the first equals sign, so --titre=a=b has the value "a=b", and --titre= has an
    // empty value, which differs from none. Arguments with a single dash stay whole: "-o=x.pdf" is
    // therefore not recognised as -o.
    if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0)
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

}  // namespace

// Looks at every argument, in any position. --help and -h count as asking for a sheet, so
// parseCommand is the one that answers them; --contraste and Qt's options alone do not.
bool asksForSheet(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (const Option* o = optionNamed(nameAndValue(a).first); o && o->sheet) return true;
    return false;
}

// Checks a line meant to open the game. An empty string means the arguments are fine; otherwise it
// is the message to show.
std::string gameArgumentsError(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool joined = false;
        if (const QtOption* qt = qtOptionOf(args[i], joined)) {
            // Steps over the value of a Qt option so that it is not judged as an argument of its
            // own. The index has already moved when the value is absent, hence args[i - 1] for the
            // option's name.
            if (qt->takesValue && !joined && ++i >= args.size()) return quoted(args[i - 1]) + " attend une valeur.";
            continue;
        }
        const auto [name, value] = nameAndValue(args[i]);
        const Option* option = optionNamed(name);
        // Sheet options are turned down here like unknown ones, so what passes is the option
        // marked as not for a sheet.
        if (!option || option->sheet) return notAnOption(name);
        if (value) return quoted(name) + " ne prend pas de valeur.";
    }
    return {};
}

// Tells whether the arguments or the environment name a display; it does not try to open one. The
// variable function may return a null pointer for an unset name, and an empty value counts as
// unset.
bool namesDisplay(const std::vector<std::string>& args, const std::function<const char*(const char*)>& variable) {
    const auto set = [&](const char* name) {
        const char* value = variable(name);
        return value != nullptr && *value != '\0';
    };
    std::optional<std::string> platform, display;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool joined = false;
        const QtOption* qt = qtOptionOf(args[i], joined);
        // An option with no separate value has nothing to consume, and one at the end of the line
        // has no value to read. Both are passed over without complaint, since gameArgumentsError
        // reports errors.
        if (!qt || !qt->takesValue || joined || i + 1 >= args.size()) continue;
        // Consumes the value whichever option it belongs to, so in "-title -display" the second
        // word is a title and not an option. When an option is repeated, the last value stands.
        const std::string& value = args[++i];
        if (qt->name == "platform") platform = value;
        if (qt->name == "display") display = value;
    }
    // The order gives precedence: a -platform argument settles the answer alone, even when empty,
    // and comes before QT_QPA_PLATFORM, which comes before the display variables.
    if (platform) return !platform->empty();
    if (set("QT_QPA_PLATFORM")) return true;
    // A -display argument replaces DISPLAY, so an empty one hides the variable. WAYLAND_DISPLAY is
    // enough in either case.
    return (display ? !display->empty() : set("DISPLAY")) || set("WAYLAND_DISPLAY");
}

// Works in stages whose order matters: gather the options, answer a request for help, read how the
// sheet looks, check the options against each other, then fill the request. The first fault found
// ends the reading.
ParsedCommand parseCommand(const std::vector<std::string>& args, const std::function<std::uint32_t()>& freshSeed,
                           const std::function<int(app::Game, const SheetRequest& look)>& defaultCount) {
    // The transparent comparison lets the find helper below look up a string_view without building
    // a string.
    std::map<std::string, std::string, std::less<>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value] = nameAndValue(args[i]);
        const Option* option = optionNamed(name);
        // Qt's options are refused too: they have a meaning only when the game opens its windows.
        if (!option) return refuse(notAnOption(name));
        if (option->takesValue && !value) {
            // An option standing where the value should be means the value was forgotten, as in
            // "--titre --grand". A negative number passes and is judged later, and the joined form
            // --titre=--grand bypasses this test.
            if (i + 1 >= args.size() || isOptionName(args[i + 1])) return refuse(quoted(name) + " attend une valeur.");
            value = args[++i];
        }
        if (!option->takesValue && value) return refuse(quoted(name) + " ne prend pas de valeur.");
        // Repeats are refused rather than letting the last one win. The names are compared as
        // typed, so --help and -h together are not a repeat.
        if (given.count(name)) return refuse(quoted(name) + " est donnée deux fois.");
        given[name] = value.value_or("");
    }

    ParsedCommand parsed;
    SheetCommand& c = parsed.command;
    // Answered after the loop, so a misspelt option is reported even beside --help, but before the
    // checks on combinations, so help needs neither a game nor an output file.
    if (given.count("--help") || given.count("-h")) {
        c.mode = SheetCommand::Mode::Help;
        return parsed;
    }
    c.mode = SheetCommand::Mode::Write;
    c.key = given.count("--corrige") > 0;
    c.keyOnly = given.count("--corrige-seul") > 0;
    if (c.key && c.keyOnly)
        return refuse("donnez " + quoted("--corrige") + " ou " + quoted("--corrige-seul") + ", pas les deux.");
    // Only changes how an answer key is laid out, so it needs one of the two options that ask for
    // a key.
    c.fullKey = given.count("--corrige-complet") > 0;
    if (c.fullKey && !c.key && !c.keyOnly)
        return refuse(quoted("--corrige-complet") + " va avec " + quoted("--corrige") + " ou " +
                      quoted("--corrige-seul") + ".");

    // A null pointer means the option was not given, an empty string that it was given with an
    // empty value. The pointers lead into the map, which must not be changed from here on.
    const auto find = [&](std::string_view name) -> const std::string* {
        const auto it = given.find(name);
        return it == given.end() ? nullptr : &it->second;
    };
    const std::string* game = find("--fiche");
    const std::string* nombre = find("--nombre");
    const std::string* grilles = find("--grilles");
    const std::string* combien = find("--combien");
    const std::string* code = find("--code");
    const std::string* output = find("-o");
    const std::string* tables = find("--tables");
    const std::string* niveau = find("--niveau");
    const std::string* eleves = find("--eleves");
    const std::string* eleve = find("--eleve");
    const bool large = given.count("--grand") > 0;
    // The choices of how the sheet is printed, as a request holds them.
    SheetRequest look;
    // Filled before any game is read because defaultCount receives it: how many exercises are set
    // by default may depend on how the sheet is printed.
    look.large = large;
    if (const std::string* titre = find("--titre")) {
        // Tidied first and checked afterwards, so the text that is checked is the very one the
        // request keeps.
        look.title = oneLine(*titre);
        if (const auto fault = titleFault(look.title)) return refuse("--titre : " + *fault);
    }
    if (const std::string* taille = find("--taille")) {
        // Compares texts, so "12" is accepted but "012" is not. The sizes are spelled out in the
        // message and in the help, which must follow a change to kTextPoints.
        const auto size = std::find_if(std::begin(kTextPoints), std::end(kTextPoints),
                                       [&](int points) { return rt::intToStr(points) == *taille; });
        if (size == std::end(kTextPoints))
            return refuse("--taille " + *taille + " : la taille du texte est 12 ou 14 (points).");
        look.textPoints = *size;
    }
    look.easyReading = given.count("--lecture-facile") > 0;
    look.twoSided = given.count("--recto-verso") > 0;
    // Leaves out large, which has its own comparison with the code and is copied separately; a new
    // choice of look must be added both here and in takeLook.
    const auto sameLook = [](const SheetRequest& a, const SheetRequest& b) {
        return a.title == b.title && a.textPoints == b.textPoints && a.easyReading == b.easyReading &&
               a.twoSided == b.twoSided;
    };
    const auto takeLook = [&](SheetRequest& r) {
        r.title = look.title;
        r.textPoints = look.textPoints;
        r.easyReading = look.easyReading;
        r.twoSided = look.twoSided;
    };

    if (!output || output->empty()) return refuse(quoted("-o") + " manque : donnez le fichier PDF à écrire.");
    if (!endsWithPdf(*output)) return refuse("le fichier à écrire doit finir par .pdf : " + quotedName(*output) + ".");
    c.output = *output;

    // Several games on one sheet, each part with its own numbers.
    std::vector<SheetSection> mixed;
    // The colon alone selects this form, so a single part such as carre3:50 is read here as well.
    // After this block mixed is non-empty exactly when the form was used, since a part that fails
    // ends the reading.
    if (game && game->find(':') != std::string::npos) {
        if (code)
            return refuse(quoted("--code") + " refait seul une fiche à plusieurs parties : donnez-le sans " +
                          quoted("--fiche") + ".");
        // Outside the parts these options would not say which part they concern, so each must move
        // into its own.
        for (const char* each : {"--nombre", "--grilles", "--tables", "--niveau", "--combien"})
            if (given.count(each))
                return refuse("une fiche à plusieurs parties prend " + quoted(each) +
                              " dans chaque partie : --fiche carre3:50:combien=6,croises:7 …");
        const std::vector<std::string> parts = partsOf(*game);
        if (parts.size() > kMostSections)
            return refuse("--fiche " + *game + " : au plus " + rt::intToStr(static_cast<int>(kMostSections)) +
                          " parties.");
        for (const std::string& part : parts) {
            const SectionReading read = sectionOf(part, [&](app::Game g) { return defaultCount(g, look); });
            if (!read.section) return refuse("--fiche " + read.error);
            mixed.push_back(*read.section);
        }
    }

    // Stays null without --fiche and for a sheet of several parts. The checks that depend on the
    // game are then skipped; with a code, the game comes from the code instead.
    const app::GameInfo* info = nullptr;
    if (game && mixed.empty()) {
        info = gameNamed(*game);
        if (!info) return refuse("jeu inconnu : " + quoted(*game) + " ; les jeux sont " + gameNames() + ".");
    }
    if (nombre && grilles)
        return refuse("donnez " + quoted("--nombre") + " ou " + quoted("--grilles") + ", pas les deux.");
    if (tables && (nombre || grilles))
        return refuse("donnez " + quoted(nombre ? "--nombre" : "--grilles") + " ou " + quoted("--tables") +
                      ", pas les deux.");
    if (tables && info && !takesTables(*info))
        return refuse(quoted("--tables") + " ne sert qu'au jeu " + gamesWith(&takesTables) + ".");
    if (niveau && info && !hasLevels(*info))
        return refuse(quoted("--niveau") + " ne sert qu'aux jeux " + gamesWith(&hasLevels) + ".");
    if (niveau && (nombre || grilles) && info && levelInPlaceOfNumber(*info))
        return refuse("donnez " + quoted(nombre ? "--nombre" : "--grilles") + " ou " + quoted("--niveau") +
                      ", pas les deux : pour " + std::string(info->cliName) +
                      ", le niveau tire des grilles au hasard, à la place des numéros.");
    // Kept optional rather than set to 1, so that the code branch can tell an explicit --eleves 1
    // from no option at all.
    std::optional<int> pupils;
    if (eleves) {
        auto checked = checkPupils(*eleves);
        if (!checked.value) return refuse("--eleves " + *eleves + " : " + checked.error);
        pupils = checked.value;
    }
    if (grilles && info && !numberFixesPuzzle(info->game))
        return refuse(quoted("--grilles") + " ne sert qu'aux jeux " + severalNames() + " ; pour " +
                      std::string(info->cliName) + ", donnez " + quoted("--nombre") + ".");

    std::optional<std::vector<std::int32_t>> numbers;
    const std::string* numbersOption = nombre ? nombre : grilles;
    const std::string numbersName = nombre ? "--nombre" : "--grilles";
    if (info && numbersOption) {
        // For these games a number picks one puzzle, so a list belongs to --grilles. The other
        // games go on to checkNumbers with whatever was typed.
        if (nombre && numberFixesPuzzle(info->game) && nombre->find_first_of(", ;") != std::string::npos)
            return refuse(quoted("--nombre") + " ne prend qu'un numéro ; donnez-en plusieurs par " +
                          quoted("--grilles") + ".");
        auto checked = checkNumbers(info->game, *numbersOption);
        if (!checked.value) return refuse(numbersName + " " + *numbersOption + " : " + checked.error);
        numbers = std::move(checked.value);
    }
    std::optional<int> count;
    if (info && combien) {
        const std::size_t n = numbers ? numbers->size() : 0;
        // Without numbers the limit is the one for kMostPuzzles numbers, since tables, a drawn
        // level or a code may supply the puzzles. With numbers the limit follows how many there
        // are.
        auto checked = checkCount(info->game, numbers ? n : static_cast<std::size_t>(kMostPuzzles), *combien);
        if (!checked.value) return refuse("--combien " + *combien + " : " + checked.error);
        count = checked.value;
    }

    // The code alone determines the sheet. Options given beside it change nothing: each must agree
    // with the code or the command is refused. The answer key, the output file and --eleve are
    // still taken from the command line.
    if (code) {
        const CodeReading reading = readCode(*code);
        if (reading.newer)
            return refuse("--code " + *code + " : ce code vient d'une version plus récente de torvelin ; " +
                          "celle-ci ne connaît pas le jeu ou l'option qu'il demande.");
        const auto& request = reading.request;
        if (!request)
            return refuse("--code " + *code + " : ce n'est le code d'aucune fiche (un caractère mal tapé ?).");
        // Written anew from the request, so messages show the code in its standard form rather
        // than as it was typed.
        const std::string canonical = sheetCode(*request);
        const app::GameInfo& coded = app::gameInfo(request->game);
        if (info && info->game != request->game)
            return refuse("--fiche " + *game + " ne correspond pas au code " + canonical +
                          ", qui est celui d'une fiche " + std::string(coded.cliName) + ".");
        if (numbers && *numbers != request->numbers)
            return refuse(numbersName + " " + *numbersOption + " ne correspond pas au code " + canonical +
                          ", fait pour " + numbersText(request->numbers) + ".");
        if (count && *count != request->count)
            return refuse("--combien " + *combien + " ne correspond pas au code " + canonical + ", qui donne " +
                          rt::intToStr(request->count) + " exercices.");
        if (!info && (numbersOption || combien))
            // Without --fiche the options could not be read against their game.
            return refuse("donnez " + quoted("--fiche") + " avec " + quoted(numbersOption ? numbersName : "--combien") +
                          ", ou le code seul.");
        // Read against the game of the code, so --niveau and --tables can accompany a code without
        // --fiche, unlike numbers and counts.
        if (niveau) {
            auto level = checkLevel(request->game, *niveau);
            if (!level.value) return refuse("--niveau " + *niveau + " : " + level.error);
            if (*level.value != request->choices.level)
                return refuse("--niveau " + *niveau + " ne correspond pas au code " + canonical + ".");
        }
        if (tables) {
            // A game without tables gets a failed result, so it ends in the same refusal as tables
            // that differ.
            auto checked = takesTables(coded) ? checkTables(request->game, *tables)
                                              : Checked<std::vector<std::int32_t>>{std::nullopt, "pas de tables"};
            if (!checked.value || *checked.value != request->choices.tables)
                return refuse("--tables " + *tables + " ne correspond pas au code " + canonical + ".");
        }
        if (pupils && *pupils != request->pupils)
            return refuse("--eleves " + *eleves + " ne correspond pas au code " + canonical + ", qui est celui de " +
                          rt::intToStr(request->pupils) + (request->pupils > 1 ? " fiches." : " fiche."));
        // Only one direction is an error: the option has no negative form, so leaving it out
        // cannot contradict a code for large print.
        if (large && !request->large)
            return refuse(quoted("--grand") + " ne correspond pas au code " + canonical +
                          ", qui n'est pas en grands caractères.");
        // Title and size count as given by their presence. Once one of the four choices is given
        // all four are compared: --taille 14 alone is refused for a request with 14 points that is
        // also two-sided.
        const bool lookGiven = given.count("--titre") || given.count("--taille") || look.easyReading || look.twoSided;
        if (lookGiven && !sameLook(look, *request))
            return refuse(quoted("--titre") + ", " + quoted("--taille") + ", " + quoted("--lecture-facile") + " et " +
                          quoted("--recto-verso") + " ne correspondent pas au code " + canonical + ".");
        c.request = *request;
        // The pupil's number is checked against the number of pupils in the code, which --eleves
        // could at most have confirmed.
        if (eleve) {
            auto version = checkVersion(request->pupils, *eleve);
            if (!version.value) return refuse("--eleve " + *eleve + " : " + version.error);
            c.onlyVersion = *version.value;
        }
        return parsed;
    }

    c.request.pupils = pupils.value_or(1);
    c.request.large = large;
    takeLook(c.request);
    // Brings the seed into the range 0 to kSeeds - 1. It is drawn only here, after the branch for
    // codes has returned, so a sheet made again from its code keeps the request it came with.
    c.request.seed = freshSeed() % kSeeds;
    if (eleve) {
        auto version = checkVersion(c.request.pupils, *eleve);
        if (!version.value) return refuse("--eleve " + *eleve + " : " + version.error);
        c.onlyVersion = *version.value;
    }
    if (!mixed.empty()) {
        // The first part goes into the request's own fields and the rest, possibly none, into
        // further, in the order typed.
        setFirstSection(c.request, mixed.front());
        c.request.further.assign(mixed.begin() + 1, mixed.end());
        return parsed;
    }

    // A sheet of several parts has already returned and an unknown name was refused earlier, so a
    // null pointer here means --fiche was not given.
    if (!info) return refuse(quoted("--fiche") + " manque : donnez le jeu (" + gameNames() + ").");
    if (niveau) {
        auto level = checkLevel(info->game, *niveau);
        if (!level.value) return refuse("--niveau " + *niveau + " : " + level.error);
        c.request.choices.level = *level.value;
    }
    if (tables) {
        auto checked = checkTables(info->game, *tables);
        if (!checked.value) return refuse("--tables " + *tables + " : " + checked.error);
        c.request.choices.tables = *checked.value;
    }
    // Puzzles drawn whole, without a number.
    if (tables || (c.request.choices.level != 0 && levelInPlaceOfNumber(*info))) {
        // The request's numbers are not set on this path: the tables or the level supply the
        // puzzles, and the count is either the one given or the default, capped.
        c.request.game = info->game;
        c.request.count = count ? *count : std::min(defaultCount(info->game, look), kMostPuzzles);
        return parsed;
    }
    if (!numbers) {
        // The message offers just what the game accepts: "--nombre ou --grilles", with "ou
        // --niveau" added when a level can replace the number, and further down --tables for games
        // that take them.
        if (numberFixesPuzzle(info->game))
            return refuse(quoted("--nombre") + (levelInPlaceOfNumber(*info) ? ", " : " ou ") + quoted("--grilles") +
                          (levelInPlaceOfNumber(*info) ? " ou " + quoted("--niveau") : std::string()) +
                          " manque : " + std::string(info->start.prompt));
        return refuse(quoted("--nombre") + (takesTables(*info) ? " ou " + quoted("--tables") : std::string()) +
                      " manque : " + std::string(info->start.prompt));
    }
    if (count && *count > mostPuzzles(info->game, numbers->size()))
        return refuse("--combien " + *combien + " : " + countPrompt(mostPuzzles(info->game, numbers->size())));
    c.request.game = info->game;
    c.request.numbers = *numbers;
    // A given count wins. Otherwise chosen grids take the most their numbers allow, and other
    // games what fits by default, the same rule as in sectionOf.
    c.request.count = count                           ? *count
                      : numberFixesPuzzle(info->game) ? mostPuzzles(info->game, numbers->size())
                                                      : std::min(defaultCount(info->game, look), kMostPuzzles);
    return parsed;
}

std::string helpText() {
    std::string games;
    // Pads each name to nine columns: "carre3" has six characters and gets three spaces. Capping
    // the length at 8 leaves at least one space and keeps the unsigned subtraction from wrapping
    // on a longer name.
    for (const app::GameInfo& info : app::games())
        games += "  " + std::string(info.cliName) +
                 std::string(9 - std::min<std::size_t>(8, info.cliName.size()), ' ') + std::string(info.caption()) +
                 " : " + oneLine(info.start.prompt) + "\n";
    // The limits quoted in the text, such as 60 exercises, 40 pupils or 30 characters, are written
    // out by hand, so they must be edited when the checks change. The lists of games and levels
    // are built from app::games() and follow by themselves.
    return "Usage : torvelin [--contraste]\n"
           "        torvelin [--fiche JEU --nombre N | --code CODE] [options] -o FICHIER.pdf\n"
           "Sans option, torvelin ouvre le jeu. Avec --fiche, il écrit une fiche d'exercices\n"
           "en PDF sans ouvrir de fenêtre, et affiche son code.\n"
           "\n"
           "Options :\n"
           "  --fiche JEU          le jeu de la fiche (voir plus bas)\n"
           "  --nombre N           le nombre donné aux exercices, comme le jeu le demande\n"
           "                       (la somme d'un carré, le numéro d'une grille, les\n"
           "                       facteurs de 1 à N de la grille chiffrée…)\n"
           "  --grilles LISTE      plusieurs grilles : 1,5,14 ou toutes (" +
           severalNames() +
           ")\n"
           "  --tables LISTE       les tables de la grille : 2-9, ou 6,7,8 (" +
           gamesWith(&takesTables) +
           ", à la place\n"
           "                       de --nombre) : une table par ligne, multipliée par 2 à 10\n"
           "                       dans le désordre, chaque produit de chaque table demandé\n"
           "  --combien K          combien d'exercices, de 1 à 60 (une page par défaut ;\n"
           "                       pour des grilles, une de chaque)\n"
           "  --niveau N           le niveau des exercices :\n" +
           helpLevels() +
           "  --eleves N           une fiche différente pour chacun des N élèves (jusqu'à 40),\n"
           "                       « Fiche 7 / 25 » en tête ; des grilles choisies par leur\n"
           "                       numéro, toutes sur chaque fiche, font des fiches pareilles\n"
           "                       (torvelin le dit) et un seul corrigé\n"
           "  --eleve K            la fiche de l'élève K seule (avec son corrigé si demandé)\n"
           "  --grand              en grands caractères : moins de grilles, plus grandes\n"
           "  --titre TEXTE        une ligne en tête de fiche (« Évaluation du 12 mars ») :\n"
           "                       30 caractères au plus, lettres, chiffres, espaces et ' ’ - . , : / ( ) ! ?\n"
           "  --taille N           la consigne et les textes en N points : 12 ou 14\n"
           "  --lecture-facile     une police pour les élèves dyslexiques, plus espacée\n"
           "  --recto-verso        pour copier en recto verso : chaque élève commence sa fiche\n"
           "                       sur un recto (une page blanche après un nombre impair)\n"
           "  --corrige            ajoute le corrigé, sur des pages à part ; pour une classe,\n"
           "                       compact : les réponses de toutes les fiches sur le moins\n"
           "                       de pages possible, « Fiche 7 / 25, n° 3 » sur chaque grille\n"
           "  --corrige-seul       écrit le corrigé seul, sans les pages des élèves\n"
           "  --corrige-complet    le corrigé de chaque fiche sur ses pages, comme la fiche\n"
           "  --code CODE          refait la fiche de ce code (le jeu, les nombres, le nombre\n"
           "                       d'exercices, le niveau, les élèves en viennent)\n"
           "  -o FICHIER.pdf       le fichier à écrire\n"
           "  --contraste          ouvre le jeu en contraste élevé : les nombres donnés en noir\n"
           "                       gras, les cases à remplir en bleu marine\n"
           "  -h, --help           affiche cette aide\n"
           "Le jeu prend aussi les options de Qt (-platform, -display, -style …).\n"
           "\n"
           "Jeux :\n" +
           games +
           "\n"
           "Exemple :\n"
           "  torvelin --fiche carre3 --nombre 100 --combien 12 --corrige -o fiche.pdf\n"
           "  torvelin --fiche grille --tables 6,7,8 --eleves 25 -o classe.pdf\n"
           "  torvelin --fiche croises --niveau 2 --combien 8 --corrige -o grilles.pdf\n"
           "  torvelin --fiche carre3:50:niveau=1,croises:7,grille:9 -o melange.pdf\n"
           "Une fiche à plusieurs parties s'écrit JEU:NOMBRE pour chacune, suivi au besoin\n"
           "de :combien=K, :niveau=N ou :tables=LISTE ; croises:niveau=2 tire ses grilles\n"
           "au hasard.\n"
           "\n"
           "En cas d'erreur, torvelin écrit une ligne sur la sortie d'erreur qui dit\n"
           "pourquoi, et laisse le fichier comme il était.\n"
           "\n"
           "Codes de retour :\n"
           "  0  la fiche est écrite et son code affiché, ou le joueur a quitté le jeu\n"
           "  1  le fichier n'a pas pu être écrit, ni le code affiché, ou aucun affichage\n"
           "     n'est disponible pour le jeu\n"
           "  2  la ligne de commande est fausse : rien n'est écrit\n";
}

}  // namespace print
