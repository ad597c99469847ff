#include "print/logic/command_line.h"

#include <array>
#include <map>
#include <optional>

#include "print/logic/paper_text.h"
#include "print/logic/sheet_options.h"
#include "rt/runtime.h"

namespace print {

namespace {

struct Option {
    std::string_view name;
    bool takesValue;
    bool sheet = true;  // asks for a sheet rather than the game's windows
};
constexpr std::array<Option, 11> kOptions{{
    {"--fiche", true},
    {"--nombre", true},
    {"--grilles", true},
    {"--combien", true},
    {"--corrige", false},
    {"--corrige-seul", false},
    {"--code", true},
    {"-o", true},
    {"--help", false},
    {"-h", false},
    {"--contraste", false, false},
}};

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
    bool joined = false;  // also -name=value
};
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
    if (arg.rfind('-', 0) != 0) return nullptr;
    arg.remove_prefix(arg.rfind("--", 0) == 0 ? 2 : 1);
    const std::size_t eq = arg.find('=');
    joined = eq != std::string_view::npos;
    for (const QtOption& o : kQtOptions)
        if (o.name == arg.substr(0, eq) && (!joined || o.joined)) return &o;
    return nullptr;
}

// What stands where an option's value should: another option, not a value.
// A negative number is a value.
bool isOptionName(const std::string& arg) { return arg.rfind("--", 0) == 0 || optionNamed(arg); }

std::string quoted(std::string_view s) { return "« " + std::string(s) + " »"; }

std::string gameNames() {
    std::string names;
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) names += i + 1 == all.size() ? " et " : ", ";
        names += all[i].cliName;
    }
    return names;
}

std::string severalNames() {
    std::string names;
    for (const app::GameInfo& info : app::games())
        if (numberFixesPuzzle(info.game)) names += (names.empty() ? "" : ", ") + std::string(info.cliName);
    return names;
}

const app::GameInfo* gameNamed(std::string_view name) {
    for (const app::GameInfo& info : app::games())
        if (info.cliName == name) return &info;
    return nullptr;
}

bool endsWithPdf(const std::string& path) {
    if (path.size() < 5) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".pdf";
}

std::string numbersText(const std::vector<std::int32_t>& numbers) {
    std::string s;
    for (std::int32_t n : numbers) s += (s.empty() ? "" : ",") + rt::intToStr(n);
    return s;
}

ParsedCommand refuse(std::string error) {
    ParsedCommand p;
    p.error = oneLine(error);
    return p;
}

std::string notAnOption(const std::string& arg) {
    return (arg.rfind('-', 0) == 0 ? "option inconnue : " : "argument inattendu : ") + quoted(arg) +
           " ; torvelin --help donne la liste des options.";
}

// An argument as an option's name and the value joined to it (--name=value).
std::pair<std::string, std::optional<std::string>> nameAndValue(const std::string& arg) {
    if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0)
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

}  // namespace

bool asksForSheet(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (const Option* o = optionNamed(nameAndValue(a).first); o && o->sheet) return true;
    return false;
}

std::string gameArgumentsError(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool joined = false;
        if (const QtOption* qt = qtOptionOf(args[i], joined)) {
            if (qt->takesValue && !joined && ++i >= args.size()) return quoted(args[i - 1]) + " attend une valeur.";
            continue;
        }
        const auto [name, value] = nameAndValue(args[i]);
        const Option* option = optionNamed(name);
        if (!option || option->sheet) return notAnOption(name);
        if (value) return quoted(name) + " ne prend pas de valeur.";
    }
    return {};
}

ParsedCommand parseCommand(const std::vector<std::string>& args, const std::function<std::uint32_t()>& freshSeed,
                           const std::function<int(app::Game)>& defaultCount) {
    std::map<std::string, std::string, std::less<>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value] = nameAndValue(args[i]);
        const Option* option = optionNamed(name);
        if (!option) return refuse(notAnOption(name));
        if (option->takesValue && !value) {
            if (i + 1 >= args.size() || isOptionName(args[i + 1])) return refuse(quoted(name) + " attend une valeur.");
            value = args[++i];
        }
        if (!option->takesValue && value) return refuse(quoted(name) + " ne prend pas de valeur.");
        if (given.count(name)) return refuse(quoted(name) + " est donnée deux fois.");
        given[name] = value.value_or("");
    }

    ParsedCommand parsed;
    SheetCommand& c = parsed.command;
    if (given.count("--help") || given.count("-h")) {
        c.mode = SheetCommand::Mode::Help;
        return parsed;
    }
    c.mode = SheetCommand::Mode::Write;
    c.key = given.count("--corrige") > 0;
    c.keyOnly = given.count("--corrige-seul") > 0;
    if (c.key && c.keyOnly)
        return refuse("donnez " + quoted("--corrige") + " ou " + quoted("--corrige-seul") + ", pas les deux.");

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

    if (!output || output->empty()) return refuse(quoted("-o") + " manque : donnez le fichier PDF à écrire.");
    if (!endsWithPdf(*output)) return refuse("le fichier à écrire doit finir par .pdf : " + quoted(*output) + ".");
    c.output = *output;

    const app::GameInfo* info = nullptr;
    if (game) {
        info = gameNamed(*game);
        if (!info) return refuse("jeu inconnu : " + quoted(*game) + " ; les jeux sont " + gameNames() + ".");
    }
    if (nombre && grilles)
        return refuse("donnez " + quoted("--nombre") + " ou " + quoted("--grilles") + ", pas les deux.");
    if (grilles && info && !numberFixesPuzzle(info->game))
        return refuse(quoted("--grilles") + " ne sert qu'aux jeux " + severalNames() + " ; pour " +
                      std::string(info->cliName) + ", donnez " + quoted("--nombre") + ".");

    std::optional<std::vector<std::int32_t>> numbers;
    const std::string* numbersOption = nombre ? nombre : grilles;
    const std::string numbersName = nombre ? "--nombre" : "--grilles";
    if (info && numbersOption) {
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
        auto checked = checkCount(info->game, numbers ? n : static_cast<std::size_t>(kMostPuzzles), *combien);
        if (!checked.value) return refuse("--combien " + *combien + " : " + checked.error);
        count = checked.value;
    }

    if (code) {
        const CodeReading reading = readCode(*code);
        if (reading.newer)
            return refuse("--code " + *code + " : ce code vient d'une version plus récente de torvelin ; " +
                          "celle-ci ne connaît pas le jeu ou l'option qu'il demande.");
        const auto& request = reading.request;
        if (!request)
            return refuse("--code " + *code + " : ce n'est le code d'aucune fiche (un caractère mal tapé ?).");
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
        c.request = *request;
        return parsed;
    }

    if (!info) return refuse(quoted("--fiche") + " manque : donnez le jeu (" + gameNames() + ").");
    if (!numbers) {
        if (numberFixesPuzzle(info->game))
            return refuse(quoted("--nombre") + " ou " + quoted("--grilles") +
                          " manque : " + std::string(info->start.prompt));
        return refuse(quoted("--nombre") + " manque : " + std::string(info->start.prompt));
    }
    if (count && *count > mostPuzzles(info->game, numbers->size()))
        return refuse("--combien " + *combien + " : " + countPrompt(mostPuzzles(info->game, numbers->size())));
    c.request.game = info->game;
    c.request.numbers = *numbers;
    c.request.count = count                           ? *count
                      : numberFixesPuzzle(info->game) ? mostPuzzles(info->game, numbers->size())
                                                      : std::min(defaultCount(info->game), kMostPuzzles);
    c.request.seed = freshSeed() % kSeeds;
    return parsed;
}

std::string helpText() {
    std::string games;
    for (const app::GameInfo& info : app::games())
        games += "  " + std::string(info.cliName) +
                 std::string(9 - std::min<std::size_t>(8, info.cliName.size()), ' ') + std::string(info.caption()) +
                 " : " + oneLine(info.start.prompt) + "\n";
    return "Usage : torvelin [--contraste]\n"
           "        torvelin [--fiche JEU --nombre N | --code CODE] [options] -o FICHIER.pdf\n"
           "Sans option, torvelin ouvre le jeu. Avec --fiche, il écrit une fiche d'exercices\n"
           "en PDF sans ouvrir de fenêtre, et affiche son code.\n"
           "\n"
           "Options :\n"
           "  --fiche JEU          le jeu de la fiche (voir plus bas)\n"
           "  --nombre N           le nombre des exercices, comme le jeu le demande\n"
           "  --grilles LISTE      plusieurs grilles : 1,5,14 ou toutes (" +
           severalNames() +
           ")\n"
           "  --combien K          le nombre d'exercices, de 1 à 60 (une page par défaut ;\n"
           "                       pour des grilles, une de chaque)\n"
           "  --corrige            ajoute le corrigé, sur des pages à part\n"
           "  --corrige-seul       écrit le corrigé seul, sans les pages des élèves\n"
           "  --code CODE          refait la fiche de ce code (le jeu, les nombres et\n"
           "                       le nombre d'exercices en viennent)\n"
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
