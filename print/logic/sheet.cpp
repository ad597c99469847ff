/*
 * Makes a sheet's puzzles from a request and supplies the checks and texts that go with it.
 * makeSheet refuses what makeable refuses, seeds one random source and passes it through
 * drawSection for each version and, within it, each section. Since that single source is shared,
 * the order and number of draws decide the puzzles: one draw more or less changes those that
 * follow. The numbers used per section and the puzzles held are also carried from version to
 * version, to keep repeats down. Titles are checked here too, and converted to small symbols and
 * back.
 */
#include "print/logic/sheet.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "print/logic/page_layout.h"
#include "print/logic/sheet_plan.h"
#include "rt/random_source.h"
#include "rt/runtime.h"

namespace print {

namespace {

// A sheet's sequence of draws, from its seed alone: every puzzle of the
// sheet draws on from the one before (no game seeds its source).
rt::ClockRandom seeded(std::uint64_t seed) {
    rt::ClockRandom rng;
    rng.seedWith(seed);
    return rng;
}

// Fresh draws tried for a puzzle that is already on the sheet.
constexpr int kRedraws = 20;

std::size_t indexOf(app::Game game) {
    // The position in app::games() is also the index into numberFixesPuzzle's table, so both must
    // walk the same list.
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == game) return i;
    throw std::invalid_argument("no such game");
}

app::Puzzle puzzleFor(app::Game game, std::int32_t number, rt::RandomSource& rng) {
    return app::newPuzzle(game, rt::intToStr(number), rng);
}

bool ascendingDistinct(const std::vector<std::int32_t>& v) {
    // Searches for a neighbour pair where the first is not smaller: {2, 5, 5} has one and fails,
    // while an empty list or a single value passes.
    return std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end();
}

// count of the places, drawn from rng when there are more, kept in order.
std::vector<std::size_t> drawn(std::vector<std::size_t> places, std::size_t count, rt::RandomSource& rng) {
    // A partial shuffle: each step swaps one of the places not yet taken into position i, and the
    // sort then restores the order. When count covers all the places, nothing is drawn from rng
    // and the list comes back whole, perhaps shorter than count. The cast means that the number of
    // places must fit in 16 bits.
    if (count < places.size()) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = i + rng.draw(static_cast<std::uint16_t>(places.size() - i));
            std::swap(places[i], places[j]);
        }
        places.resize(count);
        std::sort(places.begin(), places.end());
    }
    return places;
}

// The puzzles of a sheet so far, by a hash of what samePuzzle compares, so
// that a sheet finds a puzzle it already holds in one look-up however many
// it holds.
class PuzzlesHeld {
public:
    // Keeps a reference, so the sheet must outlive this object and must not be replaced meanwhile.
    explicit PuzzlesHeld(const Sheet& sheet) : sheet_(sheet) {}

    // Whether the sheet holds p already, whose hashOf is hash.
    bool holds(const app::Puzzle& p, std::uint64_t hash) const {
        const auto [first, last] = byHash_.equal_range(hash);
        // Different puzzles may share a hash, so each candidate is confirmed with samePuzzle.
        return std::any_of(first, last,
                           [&](const auto& held) { return samePuzzle(sheet_.puzzles[held.second].puzzle, p); });
    }
    // The sheet's last puzzle, just added, whose hashOf is hash.
    void addLast(std::uint64_t hash) { byHash_.emplace(hash, sheet_.puzzles.size() - 1); }

    // FNV-1a over the puzzle's shape and cells.
    static std::uint64_t hashOf(const app::Puzzle& p) {
        // Must cover no more than samePuzzle compares: if a field that samePuzzle ignores were
        // mixed in, equal puzzles could hash apart and a repeat would be missed.
        std::uint64_t h = 14695981039346656037ull;
        const auto mix = [&h](std::uint64_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        mix(static_cast<std::uint64_t>(p.game));
        mix(static_cast<std::uint64_t>(p.rows));
        mix(static_cast<std::uint64_t>(p.cols));
        for (const app::PuzzleCell& c : p.cells) {
            mix(static_cast<std::uint64_t>(c.row) << 32 | static_cast<std::uint32_t>(c.col));
            mix(static_cast<std::uint64_t>(c.kind) << 1 | (c.given ? 1 : 0));
            for (const char ch : c.solution) mix(static_cast<unsigned char>(ch));
            // The length marks where a text ends, so that cells "1" and "23" do not feed the same
            // characters as "12" and "3".
            mix(c.solution.size());
        }
        return h;
    }

private:
    const Sheet& sheet_;
    std::unordered_multimap<std::uint64_t, std::size_t> byHash_;
};

// The puzzles of one section of one version, drawn on from rng.
void drawSection(Sheet& sheet, const SheetSection& section, int version, int sectionIndex,
                 std::set<std::int32_t>& usedNumbers, PuzzlesHeld& held, rt::RandomSource& rng) {
    // Each version's section is drawn once, its puzzles numbered from 1.
    int index = 0;
    const auto add = [&](app::Puzzle p, std::uint64_t hash) {
        // index goes up before it is stored, and hash is taken before p is moved from, which is
        // why callers pass it in.
        sheet.puzzles.push_back({++index, std::move(p), version, sectionIndex});
        held.addLast(hash);
    };
    const auto count = static_cast<std::size_t>(section.count);
    // Grids fixed by the numbers listed; drawn whole at a level, they list none.
    if (numberFixesPuzzle(section.game) && !section.numbers.empty()) {
        // As many numbers as puzzles, drawn from those given, kept in their
        // order: first from those no version before had.
        std::vector<std::size_t> fresh, used;
        for (std::size_t i = 0; i < section.numbers.size(); ++i)
            (usedNumbers.count(section.numbers[i]) ? used : fresh).push_back(i);
        // With numbers 1 to 5 and three puzzles per version, the first version draws three
        // numbers; the second takes the two left and draws one more from the three used; the third
        // finds none fresh and draws from all five. makeable holds count to the size of the list,
        // so the two groups together always suffice.
        std::vector<std::size_t> order = drawn(fresh, count, rng);
        if (order.size() < count) {
            const std::vector<std::size_t> again = drawn(used, count - order.size(), rng);
            order.insert(order.end(), again.begin(), again.end());
            // Both groups hold positions in section.numbers, so sorting them puts the mixed choice
            // back in the order of the request.
            std::sort(order.begin(), order.end());
        }
        for (std::size_t i : order) {
            usedNumbers.insert(section.numbers[i]);
            app::Puzzle p = app::newPuzzle(section.game, rt::intToStr(section.numbers[i]), section.choices, rng);
            const std::uint64_t hash = PuzzlesHeld::hashOf(p);
            add(std::move(p), hash);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n =
            section.numbers.empty() ? std::string() : rt::intToStr(section.numbers[i % section.numbers.size()]);
        app::Puzzle p = app::newPuzzle(section.game, n, section.choices, rng);
        std::uint64_t hash = PuzzlesHeld::hashOf(p);
        // A repeat is accepted after kRedraws tries, so that a game with few different puzzles
        // still fills its count and the loop ends. Redraws use up the shared source too: changing
        // kRedraws changes the later puzzles of any sheet that met a repeat.
        for (int again = 0; again < kRedraws && held.holds(p, hash); ++again) {
            p = app::newPuzzle(section.game, n, section.choices, rng);
            hash = PuzzlesHeld::hashOf(p);
        }
        add(std::move(p), hash);
    }
}

}  // namespace

bool numberFixesPuzzle(app::Game game) {
    // Found once per game by asking for the same number under two seeds.
    static const std::vector<bool> fixed = [] {
        std::vector<bool> v;
        for (const app::GameInfo& info : app::games()) {
            rt::ClockRandom a = seeded(1), b = seeded(2);
            v.push_back(
                samePuzzle(puzzleFor(info.game, info.start.highest, a), puzzleFor(info.game, info.start.highest, b)));
        }
        return v;
    }();
    return fixed[indexOf(game)];
}

int puzzlesPerPage(app::Game game, double paperWidth, double paperHeight, const SheetRequest& look) {
    rt::ClockRandom rng = seeded(0);
    // The puzzle is made only for its rows and columns; the lowest starting number and a fixed
    // seed keep the answer the same from call to call.
    const app::Puzzle p = puzzleFor(game, app::gameInfo(game).start.lowest, rng);
    const PrintSize size = sheetPrintSize(look);
    const Frame frame = frameOf(paperWidth - 2 * kMargin, paperHeight - 2 * kMargin, size);
    return planPage(frame.body, p.rows, p.cols, size).perPage();
}

int mostPuzzles(app::Game game, std::size_t numbers) {
    // A fixed grid can appear once per version, so eight listed numbers allow at most eight
    // puzzles; otherwise only the general limit holds.
    if (!numberFixesPuzzle(game) || numbers == 0) return kMostPuzzles;
    return static_cast<int>(std::min<std::size_t>(numbers, kMostPuzzles));
}

std::vector<SheetSection> sectionsOf(const SheetRequest& r) {
    // The request's own fields are section 0, so there is always at least one section;
    // setFirstSection writes the same four fields back.
    std::vector<SheetSection> all{{r.game, r.numbers, r.count, r.choices}};
    all.insert(all.end(), r.further.begin(), r.further.end());
    return all;
}

void setFirstSection(SheetRequest& r, const SheetSection& section) {
    r.game = section.game;
    r.numbers = section.numbers;
    r.count = section.count;
    r.choices = section.choices;
}

bool makeable(const SheetSection& s) {
    const app::GameInfo& info = app::gameInfo(s.game);
    const app::GameStart& start = info.start;
    const app::SheetChoices& offered = info.sheetChoices;
    const int level = s.choices.level;
    const int levels = s.choices.ladder == app::Ladder::Classes ? offered.levels : offered.firstLevels;
    // Level 0 means that no level was chosen. Any other must lie on the chosen ladder, and the one
    // equal to gameLevel is refused.
    if (level != 0 && (level < 1 || level > levels || level == offered.gameLevel)) return false;
    // Here the level stands for the number, so numbers or tables given as well are refused, and
    // the checks below, which expect one or the other, are skipped.
    if (level != 0 && offered.levelInPlaceOfNumber)
        return s.numbers.empty() && s.choices.tables.empty() && s.count >= 1 && s.count <= kMostPuzzles;
    const std::vector<std::int32_t>& tables = s.choices.tables;
    if (s.choices.tablesOnBothEdges && tables.empty()) return false;
    // Looking at the first and last table is enough for the range because ascendingDistinct is
    // required as well; the numbers below are checked in the same way.
    if (!tables.empty())
        return offered.tables && s.numbers.empty() && tables.front() >= start.lowest &&
               tables.back() <= start.highest && ascendingDistinct(tables) && s.count >= 1 && s.count <= kMostPuzzles;
    if (s.numbers.empty() || s.numbers.front() < start.lowest || s.numbers.back() > start.highest) return false;
    if (!ascendingDistinct(s.numbers)) return false;
    // Several numbers make sense only where each one names its own grid; other games take one
    // number and draw different puzzles for it.
    if (s.numbers.size() > 1 && !numberFixesPuzzle(s.game)) return false;
    return s.count >= 1 && s.count <= mostPuzzles(s.game, s.numbers.size());
}

namespace {

// A title's characters: each its small form and its capital, if any.
struct TitleCharacter {
    std::string_view small, capital;
};
constexpr TitleCharacter kTitleAlphabet[] = {
    {" ", ""},  {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}, {"g", "G"}, {"h", "H"},
    {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"}, {"o", "O"}, {"p", "P"}, {"q", "Q"},
    {"r", "R"}, {"s", "S"}, {"t", "T"}, {"u", "U"}, {"v", "V"}, {"w", "W"}, {"x", "X"}, {"y", "Y"}, {"z", "Z"},
    {"à", "À"}, {"â", "Â"}, {"ç", "Ç"}, {"é", "É"}, {"è", "È"}, {"ê", "Ê"}, {"ë", "Ë"}, {"î", "Î"}, {"ï", "Ï"},
    {"ô", "Ô"}, {"ù", "Ù"}, {"û", "Û"}, {"ü", "Ü"}, {"œ", "Œ"}, {"0", ""},  {"1", ""},  {"2", ""},  {"3", ""},
    {"4", ""},  {"5", ""},  {"6", ""},  {"7", ""},  {"8", ""},  {"9", ""},  {"'", ""},  {"’", ""},  {"-", ""},
    {".", ""},  {",", ""},  {":", ""},  {"/", ""},  {"(", ""},  {")", ""},  {"!", ""},  {"?", ""},
};
// Symbol 1 announces a capital and 0 is never used, so the alphabet starts at 2: a space is 2 and
// "a" is 3. An entry's position is its symbol, so inserting or moving one would change how stored
// symbols read. The assertion below keeps the highest symbol within kTitleSymbolBits bits.
constexpr std::uint8_t kFirstTitlePlace = 2;
static_assert(std::size(kTitleAlphabet) + kFirstTitlePlace <= 1u << kTitleSymbolBits);

// The UTF-8 character at the start of text.
std::string_view firstCharacter(std::string_view text) {
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(0, n);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> titleSymbols(std::string_view title) {
    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at < title.size();) {
        const std::string_view c = firstCharacter(title.substr(at));
        at += c.size();
        bool found = false;
        for (std::size_t i = 0; i < std::size(kTitleAlphabet) && !found; ++i) {
            const auto place = static_cast<std::uint8_t>(i + kFirstTitlePlace);
            if (kTitleAlphabet[i].small == c) {
                out.push_back(place);
                found = true;
            } else if (!kTitleAlphabet[i].capital.empty() && kTitleAlphabet[i].capital == c) {
                // A capital is written as the mark 1 and then its small letter's symbol: "Aé"
                // gives 1, 3, 32.
                out.insert(out.end(), {1, place});
                found = true;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
}

std::optional<std::string> titleText(const std::vector<std::uint8_t>& symbols) {
    std::string out;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // A mark that ends the list is not followed by a letter; it is then read as a place
        // itself, falls below kFirstTitlePlace and is refused.
        const bool capital = symbols[i] == 1 && i + 1 < symbols.size();
        const std::uint8_t place = symbols[capital ? ++i : i];
        if (place < kFirstTitlePlace || std::size_t{place} - kFirstTitlePlace >= std::size(kTitleAlphabet))
            return std::nullopt;
        const TitleCharacter& c = kTitleAlphabet[place - kFirstTitlePlace];
        // A mark before a character without a capital, such as a digit, is refused, since
        // titleSymbols never writes that pair.
        if (capital && c.capital.empty()) return std::nullopt;
        out += capital ? c.capital : c.small;
    }
    return out;
}

std::string titleCharacters() {
    return "lettres (accents du français compris), chiffres, espaces et ' ’ - . , : / ( ) ! ?";
}

std::optional<std::string> titleFault(std::string_view title) {
    if (title.empty()) return std::nullopt;
    // Characters are counted rather than bytes, so "é" counts once although UTF-8 gives it two
    // bytes. The first fault found is the one told: a character outside the alphabet, then the
    // length, then the spaces.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < title.size(); ++characters) {
        const std::string_view c = firstCharacter(title.substr(at));
        if (!titleSymbols(c))
            return "le caractère « " + std::string(c) + " » n'est pas permis dans un titre (" + titleCharacters() +
                   ").";
        at += c.size();
    }
    if (characters > kMostTitleCharacters)
        return "un titre a " + std::to_string(kMostTitleCharacters) + " caractères au plus.";
    if (title.front() == ' ' || title.back() == ' ' || title.find("  ") != std::string_view::npos)
        return "un titre n'a d'espaces qu'entre ses mots, un à la fois.";
    return std::nullopt;
}

bool makeable(const SheetRequest& r) {
    // The first section lives in the request's own fields, hence the 1 added to further.
    if (r.seed >= kSeeds || r.pupils < 1 || r.pupils > kMostPupils || r.further.size() + 1 > kMostSections)
        return false;
    const bool sized = r.textPoints == 0 ||
                       std::find(std::begin(kTextPoints), std::end(kTextPoints), r.textPoints) != std::end(kTextPoints);
    if (!sized || (!r.title.empty() && titleFault(r.title))) return false;
    // A request marked earlier cannot carry a title, a text size, easy reading or two-sided
    // printing.
    if (r.earlier && (!r.title.empty() || r.textPoints != 0 || r.easyReading || r.twoSided)) return false;
    const auto sections = sectionsOf(r);
    // The levels of a sheet printed as earlier codes print it are the first
    // ladder's, those of today's the classes': a code names no other.
    const app::Ladder ladder = r.earlier ? app::Ladder::First : app::Ladder::Classes;
    if (std::any_of(sections.begin(), sections.end(),
                    [&](const SheetSection& s) { return s.choices.level != 0 && s.choices.ladder != ladder; }))
        return false;
    return std::all_of(sections.begin(), sections.end(), [](const SheetSection& s) { return makeable(s); });
}

bool samePuzzle(const app::Puzzle& a, const app::Puzzle& b) {
    // The puzzle's number is left out on purpose of the comparison: equal shape and cells make a
    // repeat whatever number led to them. Cells are compared by position in the list, so the same
    // cells in another order count as different.
    if (a.game != b.game || a.rows != b.rows || a.cols != b.cols || a.cells.size() != b.cells.size()) return false;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        const app::PuzzleCell& x = a.cells[i];
        const app::PuzzleCell& y = b.cells[i];
        if (x.row != y.row || x.col != y.col || x.kind != y.kind || x.given != y.given || x.solution != y.solution)
            return false;
    }
    return true;
}

bool printsPuzzles(Printed p) {
    return p == Printed::Puzzles || p == Printed::PuzzlesAndKey || p == Printed::PuzzlesAndCompactKey;
}
bool printsKey(Printed p) { return p != Printed::Puzzles; }
bool compactKey(Printed p) { return p == Printed::PuzzlesAndCompactKey || p == Printed::CompactKey; }

Printed printedOf(bool key, bool keyOnly, bool compact) {
    // keyOnly is looked at first and wins whatever key says; compact matters only once a key is
    // printed.
    if (keyOnly) return compact ? Printed::CompactKey : Printed::Key;
    if (!key) return Printed::Puzzles;
    return compact ? Printed::PuzzlesAndCompactKey : Printed::PuzzlesAndKey;
}

bool versionsAlike(const SheetRequest& request) {
    if (request.pupils < 2) return false;
    const std::vector<SheetSection> sections = sectionsOf(request);
    return std::all_of(sections.begin(), sections.end(), [](const SheetSection& s) {
        // A section repeats for every pupil when it uses all its listed numbers: 1, 5, 14 with
        // three puzzles leaves nothing to choose, while two puzzles would vary. A section without
        // numbers, as one made from a level, is drawn afresh and makes the versions differ.
        return numberFixesPuzzle(s.game) && !s.numbers.empty() && static_cast<std::size_t>(s.count) == s.numbers.size();
    });
}

std::string versionsAlikeNotice(const SheetRequest& request) {
    if (!versionsAlike(request)) return {};
    return "Les " + rt::intToStr(request.pupils) +
           " fiches sont les mêmes : chacune a toutes les grilles demandées. Pour des fiches différentes, demandez "
           "plus de grilles que d'exercices, ou un niveau. Un seul corrigé.";
}

std::string sheetTitle(const Sheet& sheet) {
    // A mixed sheet is named after its first section's game alone.
    return std::string(app::gameInfo(sheet.request.game).caption()) + " — " + sheet.code;
}

Sheet makeSheet(const SheetRequest& request) {
    if (!makeable(request)) throw std::invalid_argument("not a sheet");
    Sheet sheet;
    sheet.request = request;
    sheet.code = sheetCode(request);
    rt::ClockRandom rng = seeded(request.seed);
    const std::vector<SheetSection> sections = sectionsOf(request);
    // One set per section, kept over all versions, lets a later pupil get numbers that earlier
    // ones did not have. held likewise spans the whole sheet, so redraws also avoid another
    // pupil's puzzles.
    std::vector<std::set<std::int32_t>> usedNumbers(sections.size());
    PuzzlesHeld held(sheet);
    // Versions go outside and sections inside. Swapping the loops would give other puzzles for the
    // same seed, and a later version cannot be made without first drawing those before it.
    for (int version = 1; version <= request.pupils; ++version)
        for (std::size_t s = 0; s < sections.size(); ++s)
            drawSection(sheet, sections[s], version, static_cast<int>(s), usedNumbers[s], held, rng);
    return sheet;
}

std::string_view puzzleRule(const SheetRequest& request, const SheetSection& section) {
    const app::GameInfo& info = app::gameInfo(section.game);
    const app::Rule& rule = app::rule(info);
    if (request.earlier) return rule.paper;
    const auto own = info.sheetChoices.paperToPupil;
    // A game may offer a rule suited to the section's choices; when it offers none, or an empty
    // one, the general pupil's rule is used.
    if (const std::string_view text = own ? own(section.choices) : std::string_view{}; !text.empty()) return text;
    return rule.paperToPupil;
}

std::string puzzleLabel(const SheetSection& section, const app::Puzzle& puzzle, bool key) {
    const app::GameInfo& info = app::gameInfo(section.game);
    const app::PuzzleChoices& choices = section.choices;
    // The game's own label is used only when some choice differs from the defaults; otherwise the
    // label is the fixed prefix and the puzzle's number.
    std::string label = choices != app::PuzzleChoices{} && info.sheetChoices.label
                            ? info.sheetChoices.label(puzzle, choices, key)
                            : std::string(info.sheetLabel) + puzzle.number;
    const std::string_view forClass = app::levelClass(info.sheetChoices, choices.level);
    // The class is named on the key only, so a pupil's page does not show through this suffix
    // which level it was made for.
    if (key && choices.ladder == app::Ladder::Classes && !forClass.empty())
        label += ", niveau " + rt::intToStr(choices.level) + " (" + std::string(forClass) + ")";
    return label;
}

}  // namespace print
