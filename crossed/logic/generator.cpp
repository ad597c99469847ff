#include "crossed/logic/generator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "crossed/logic/solver.h"
#include "layout/contrast.h"
#include "rt/runtime.h"

namespace crossed {

namespace {

using Number = std::int64_t;

constexpr std::array<LevelRules, kLevels> kRules{{
    {20, "+-", false, 0, 4, 0, 0},
    {100, "+-*/", true, 20, 5, 0, 0},
    {1000, "+-*/", true, 100, 6, 1, 2},
}};

// The classes': each level one blank and one round more than the one below,
// its numbers ten times as far, its tables those of its class.
constexpr std::array<LevelRules, kClassLevels> kClassRules{{
    {.bound = 20,
     .operators = "+-",
     .timesOrDivide = false,
     .someAbove = 0,
     .blanks = 3,
     .missingOperatorsMin = 0,
     .missingOperatorsMax = 0,
     .quotientOne = false,
     .roundsMin = 1,
     .roundsMax = 1,
     .directFirst = true},
    {.bound = 100,
     .operators = "+-*/",
     .timesOrDivide = true,
     .someAbove = 20,
     .blanks = 4,
     .missingOperatorsMin = 0,
     .missingOperatorsMax = 0,
     .table = 5,
     .tableTimes = 10,
     .quotientOne = false,
     .mostTimesTwo = 1,
     .roundsMin = 2,
     .roundsMax = 2},
    {.bound = 1000,
     .operators = "+-*/",
     .timesOrDivide = true,
     .someAbove = 100,
     .blanks = 5,
     .missingOperatorsMin = 0,
     .missingOperatorsMax = 0,
     .table = 9,
     .quotientOne = false,
     .mostTimesTwo = 1,
     .roundsMin = 3,
     .roundsMax = 3},
    {.bound = 10000,
     .operators = "+-*/",
     .timesOrDivide = true,
     .someAbove = 1000,
     .blanks = 6,
     .missingOperatorsMin = 1,
     .missingOperatorsMax = 2,
     .table = 9,
     .quotientOne = false,
     .mostTimesTwo = 1,
     .roundsMin = 4,
     .roundsMax = 6},
}};

constexpr std::array<std::string_view, kClassLevels> kClassNames{
    "additions et soustractions jusqu'à 20 (CE1)",
    "tables de 2 à 5, nombres jusqu'à 100 (CE2)",
    "× et ÷ par 2 à 9, nombres jusqu'à mille (CM1)",
    "nombres jusqu'à dix mille, opérations à trouver (CM2)",
};

std::span<const LevelRules> ladderRules(app::Ladder ladder) {
    if (ladder == app::Ladder::Classes) return kClassRules;
    return kRules;
}

constexpr std::string_view kOperators = "+-*/";

// Full grids drawn before giving up: a working source needs a handful.
constexpr int kAttempts = 100'000;
// Blank patterns tried on one full grid before drawing another.
constexpr int kPatternsPerGrid = 4;

std::uint32_t bit(int button) { return 1u << (button - 1); }

// a op b as a level allows it, a and b being in 1 .. bound: the result in
// 1 .. bound, exact division, no factor 1 and no divisor 1, and the level's
// tables; 0 otherwise.
Number calculate(Number a, char op, Number b, const LevelRules& rules) {
    const Number bound = rules.bound;
    // x in 2 .. most, most 0 for any.
    const auto within = [](Number x, int most) { return x >= 2 && (most == 0 || x <= most); };
    switch (op) {
    case '+': return a + b <= bound ? a + b : 0;
    case '-': return a > b ? a - b : 0;
    case '*':
        if (a < 2 || b < 2 || a * b > bound) return 0;
        if (rules.table != 0 && !(within(a, rules.table) && within(b, rules.tableTimes)) &&
            !(within(b, rules.table) && within(a, rules.tableTimes)))
            return 0;
        return a * b;
    case '/':
        if (b < 2 || a % b != 0) return 0;
        if (!rules.quotientOne && a == b) return 0;
        if (rules.table != 0 && !(within(b, rules.table) && within(a / b, rules.tableTimes))) return 0;
        return a / b;
    default: return 0;
    }
}

bool timesOrDivide(char op) { return op == '*' || op == '/'; }

// An operand x drawn evenly among those for which "a op x" is allowed, or 0
// when there is none.
// The operands x outside of which "a op x" is never allowed, in 1 .. bound:
// the same draws as over every operand, for fewer tries.
std::pair<Number, Number> operandRange(Number a, char op, const LevelRules& rules) {
    const Number bound = rules.bound;
    switch (op) {
    case '+': return {1, bound - a};
    case '-': return {1, a - 1};
    case '*': return {2, a >= 2 ? bound / a : 0};
    case '/': return {2, a};
    default: return {1, 0};
    }
}

Number drawOperand(Number a, char op, const LevelRules& rules, rt::RandomSource& rng) {
    const auto [low, high] = operandRange(a, op, rules);
    int count = 0;
    for (Number x = low; x <= high; ++x) count += calculate(a, op, x, rules) != 0 ? 1 : 0;
    if (count == 0) return 0;
    int k = rng.draw(static_cast<std::uint16_t>(count));
    for (Number x = low; x <= high; ++x)
        if (calculate(a, op, x, rules) != 0 && k-- == 0) return x;
    return 0;
}

// The nine numbers and six operators of a grid whose six calculations hold,
// all as the level allows, with no cell open; nullopt when the draws lead
// nowhere. The grid is
//     a r1 b = c
//     c1   c3  c5
//     d r3 e = f
//     g r5 h = i
// with a drawn, b and d drawn among what a allows, then e and c5 together
// among every pair that makes column 5 agree with row 5.
std::optional<Filling> drawFull(const LevelRules& rules, rt::RandomSource& rng,
                                std::vector<std::pair<Number, char>>& pairs) {
    const Number bound = rules.bound;
    auto drawOperator = [&] { return rules.operators[rng.draw(static_cast<std::uint16_t>(rules.operators.size()))]; };
    const char r1 = drawOperator(), r3 = drawOperator(), r5 = drawOperator();
    const char c1 = drawOperator(), c3 = drawOperator();
    const Number a = 1 + rng.draw(static_cast<std::uint16_t>(bound));
    const Number b = drawOperand(a, r1, rules, rng);
    if (b == 0) return std::nullopt;
    const Number d = drawOperand(a, c1, rules, rng);
    if (d == 0) return std::nullopt;
    const Number c = calculate(a, r1, b, rules), g = calculate(a, c1, d, rules);
    const bool needsOne = rules.timesOrDivide && !timesOrDivide(r1) && !timesOrDivide(r3) && !timesOrDivide(r5) &&
                          !timesOrDivide(c1) && !timesOrDivide(c3);
    const Number largestYet = std::max({a, b, c, d, g});

    pairs.clear();
    const auto [lowF, highF] = operandRange(d, r3, rules);
    const auto [lowH, highH] = operandRange(b, c3, rules);
    for (Number e = std::max(lowF, lowH); e <= std::min(highF, highH); ++e) {
        const Number f = calculate(d, r3, e, rules), h = calculate(b, c3, e, rules);
        if (f == 0 || h == 0) continue;
        const Number i = calculate(g, r5, h, rules);
        if (i == 0 || std::max({largestYet, e, f, h, i}) <= rules.someAbove) continue;
        for (const char c5 : rules.operators)
            if ((!needsOne || timesOrDivide(c5)) && calculate(c, c5, f, rules) == i) pairs.emplace_back(e, c5);
    }
    if (pairs.empty()) return std::nullopt;
    const auto [e, c5] = pairs[rng.draw(static_cast<std::uint16_t>(pairs.size()))];
    const Number f = calculate(d, r3, e, rules), h = calculate(b, c3, e, rules);

    // The calculations' cells in the order of calculations(): rows 1, 3, 5,
    // then columns 1, 3, 5, each as a, op, b, c.
    const std::array<std::array<Number, 4>, kCalculations> lines{{
        {a, r1, b, c},
        {d, r3, e, f},
        {g, r5, h, calculate(g, r5, h, rules)},
        {a, c1, d, g},
        {b, c3, e, h},
        {c, c5, f, calculate(c, c5, f, rules)},
    }};
    if (rules.mostTimesTwo >= 0 && std::count_if(lines.begin(), lines.end(), [](const std::array<Number, 4>& line) {
                                       return line[1] == '*' && (line[0] == 2 || line[2] == 2);
                                   }) > rules.mostTimesTwo)
        return std::nullopt;
    Filling full;
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (std::size_t i = 0; i < 4; ++i)
            full.values[static_cast<std::size_t>(calculations()[k].buttons[i] - 1)] = lines[k][i];
    return full;
}

// Whether some calculation's one blank is its result.
bool startsDirect(std::uint32_t open) {
    return std::any_of(calculations().begin(), calculations().end(), [&](const Calculation& calc) {
        int blanks = 0;
        for (const int button : calc.buttons) blanks += (open & bit(button)) != 0 ? 1 : 0;
        return blanks == 1 && (open & bit(calc.buttons[3])) != 0;
    });
}

// Every set of blanks each level's grids may take: cells blank somewhere in
// the catalogue, as many as the level says, which can all be filled one
// calculation at a time, in as many rounds as it says. In increasing order
// of their bits.
std::vector<std::vector<std::uint32_t>> patternsOf(std::span<const LevelRules> rules) {
    std::vector<int> blankable;
    for (int button = 1; button <= kCells; ++button)
        if (blankSomewhere(button)) blankable.push_back(button);
    std::vector<std::vector<std::uint32_t>> p(rules.size());
    for (std::uint32_t choice = 0; choice < (1u << blankable.size()); ++choice) {
        std::uint32_t open = 0;
        for (std::size_t i = 0; i < blankable.size(); ++i)
            if ((choice >> i) & 1u) open |= bit(blankable[i]);
        const Difficulty d = difficulty(open);
        for (std::size_t k = 0; k < p.size(); ++k)
            if (d.blanks == rules[k].blanks && d.missingOperators >= rules[k].missingOperatorsMin &&
                d.missingOperators <= rules[k].missingOperatorsMax && d.rounds > 0 && d.rounds >= rules[k].roundsMin &&
                d.rounds <= rules[k].roundsMax && (!rules[k].directFirst || startsDirect(open)))
                p[k].push_back(open);
    }
    for (auto& list : p) std::sort(list.begin(), list.end());
    return p;
}

const std::vector<std::uint32_t>& patterns(app::Ladder ladder, int level) {
    static const std::vector<std::vector<std::uint32_t>> first = patternsOf(kRules);
    static const std::vector<std::vector<std::uint32_t>> classes = patternsOf(kClassRules);
    return (ladder == app::Ladder::Classes ? classes : first).at(static_cast<std::size_t>(level - 1));
}

// The given and blank colours of the catalogue's grids whose two colours
// both read well on the cell face, each pair once, in catalogue order.
const std::vector<std::pair<layouts::Colour, layouts::Colour>>& readableColours() {
    static const auto pairs = [] {
        std::vector<std::pair<layouts::Colour, layouts::Colour>> p;
        for (const Grid& grid : catalogue()) {
            const std::pair colours{grid.given, grid.blank};
            if (layouts::contrastRatio(grid.given, layouts::kCellFace) >= layouts::kHighContrastRatio &&
                layouts::contrastRatio(grid.blank, layouts::kCellFace) >= layouts::kHighContrastRatio &&
                std::find(p.begin(), p.end(), colours) == p.end())
                p.push_back(colours);
        }
        return p;
    }();
    return pairs;
}

// "0" .. the largest bound, for cell texts that outlive every grid.
std::string_view numberText(Number n) {
    static const std::vector<std::string> texts = [] {
        Number largest = 0;
        for (const LevelRules& rules : kRules) largest = std::max<Number>(largest, rules.bound);
        for (const LevelRules& rules : kClassRules) largest = std::max<Number>(largest, rules.bound);
        std::vector<std::string> t;
        for (Number k = 0; k <= largest; ++k) t.push_back(rt::intToStr(k));
        return t;
    }();
    return texts.at(static_cast<std::size_t>(n));
}

std::string_view operatorText(Number op) { return kOperators.substr(kOperators.find(static_cast<char>(op)), 1); }

Grid gridOf(const Filling& filled, std::uint32_t open, std::pair<layouts::Colour, layouts::Colour> colours) {
    Grid grid{{}, colours.first, colours.second, {}};
    for (Cell& cell : grid.cells) cell = {"=", false};
    for (const Calculation& calc : calculations())
        for (std::size_t i = 0; i < calc.buttons.size(); ++i) {
            const int button = calc.buttons[i];
            const Number value = filled.at(button);
            grid.cells[static_cast<std::size_t>(button - 1)] = {i == 1 ? operatorText(value) : numberText(value),
                                                                (open & bit(button)) != 0};
        }
    return grid;
}

}  // namespace

int levelCount(app::Ladder ladder) { return static_cast<int>(ladderRules(ladder).size()); }

const LevelRules& levelRules(app::Ladder ladder, int level) {
    const std::span<const LevelRules> rules = ladderRules(ladder);
    if (level < 1 || level > static_cast<int>(rules.size())) throw rt::RangeError();
    return rules[static_cast<std::size_t>(level - 1)];
}

const LevelRules& levelRules(int level) { return levelRules(app::Ladder::First, level); }

std::span<const std::string_view> levelNames() { return kClassNames; }

Grid generate(app::Ladder ladder, int level, rt::RandomSource& rng) {
    const LevelRules& rules = levelRules(ladder, level);
    const std::vector<std::uint32_t>& open = patterns(ladder, level);
    std::vector<std::pair<Number, char>> pairs;
    pairs.reserve(static_cast<std::size_t>(rules.bound) * rules.operators.size());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::optional<Filling> full = drawFull(rules, rng, pairs);
        if (!full) continue;
        for (int k = 0; k < kPatternsPerGrid; ++k) {
            Filling grid = *full;
            grid.open = open[rng.draw(static_cast<std::uint16_t>(open.size()))];
            const Solution solution = solve(grid);
            if (solution.fillings != Fillings::One) continue;
            const auto& colours = readableColours();
            return gridOf(*full, grid.open, colours[rng.draw(static_cast<std::uint16_t>(colours.size()))]);
        }
    }
    throw std::runtime_error("Aucune grille n'a pu être faite.");
}

Grid generate(int level, rt::RandomSource& rng) { return generate(app::Ladder::First, level, rng); }

Grid generatedGrid(app::Ladder ladder, int level, std::uint32_t number) {
    levelRules(ladder, level);
    // The first ladder's seeds as they were; the classes' apart from them.
    const std::uint64_t ladderBit = ladder == app::Ladder::Classes ? 1u << 4 : 0u;
    rt::ClockRandom rng;
    rng.seedWith((ladderBit | static_cast<std::uint64_t>(level)) << 32 | number);
    return generate(ladder, level, rng);
}

Grid generatedGrid(int level, std::uint32_t number) { return generatedGrid(app::Ladder::First, level, number); }

}  // namespace crossed
