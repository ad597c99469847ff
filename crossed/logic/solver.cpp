#include "crossed/logic/solver.h"

#include <bit>
#include <optional>
#include <string_view>

namespace crossed {

namespace {

using Number = std::int64_t;

// Past this, an answer is left for later: sums and products of two numbers up
// to it stay within 64 bits.
constexpr Number kLargest = 1'000'000'000'000'000'000;
constexpr std::string_view kOperators = "+-*/";

std::uint32_t bit(int button) { return 1u << (button - 1); }

// a op b over the whole numbers, or -1 where it has no value (a difference
// below zero, a division by zero or an inexact one). A product past kLargest
// is given as kLargest + 1.
Number apply(Number a, Number op, Number b) {
    switch (op) {
    case '+': return a + b;
    case '-': return a >= b ? a - b : -1;
    case '*': return a != 0 && b > kLargest / a ? kLargest + 1 : a * b;
    case '/': return b != 0 && a % b == 0 ? a / b : -1;
    default: return -1;
    }
}

bool holds(Number a, Number op, Number b, Number c) { return apply(a, op, b) == c; }

// What can stand in the one open cell of a calculation.
struct Answers {
    std::array<Number, 4> values{};
    int count = 0;
    // Any number would do (0 * x = 0, 0 / x = 0), or the answer is past
    // kLargest: the calculation tells nothing yet.
    bool later = false;
};

// The answers at place (0 a, 1 op, 2 b, 3 c) of calculation c in f: every
// whole number, or every operator, that makes it hold.
Answers answersAt(const Filling& f, const Calculation& calc, int place) {
    std::array<Number, 4> v{};
    for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = f.at(calc.buttons[static_cast<std::size_t>(i)]);
    const Number a = v[0], op = v[1], b = v[2], c = v[3];
    Answers answers;
    // A number is taken only once the calculation is seen to hold with it.
    auto offer = [&](Number x) {
        if (x < 0) return;
        if (x > kLargest) {
            answers.later = true;
            return;
        }
        std::array<Number, 4> with = v;
        with[static_cast<std::size_t>(place)] = x;
        if (holds(with[0], with[1], with[2], with[3])) answers.values[static_cast<std::size_t>(answers.count++)] = x;
    };
    switch (place) {
    case 3: offer(apply(a, op, b)); break;
    case 1:
        for (const char o : kOperators)
            if (holds(a, o, b, c)) answers.values[static_cast<std::size_t>(answers.count++)] = o;
        break;
    case 0:  // x op b = c
        switch (op) {
        case '+': offer(c - b); break;
        case '-': offer(c + b); break;
        case '*':
            if (b == 0)
                answers.later = c == 0;
            else if (c % b == 0)
                offer(c / b);
            break;
        case '/':
            if (b != 0) offer(c > kLargest / b ? kLargest + 1 : c * b);
            break;
        default: break;
        }
        break;
    default:  // a op x = c
        switch (op) {
        case '+': offer(c - a); break;
        case '-': offer(a - c); break;
        case '*':
            if (a == 0)
                answers.later = c == 0;
            else if (c % a == 0)
                offer(c / a);
            break;
        case '/':
            // a / x = c: x divides a; with c = 0 only a = 0 holds, for any x.
            if (c == 0)
                answers.later = a == 0;
            else if (a % c == 0)
                offer(a / c);
            break;
        default: break;
        }
        break;
    }
    return answers;
}

struct Search {
    int found = 0;
    bool unsettled = false;  // a branch stopped with cells it could not work out
    Filling first;
};

void fill(Filling& f, int button, Number value) {
    f.values[static_cast<std::size_t>(button - 1)] = value;
    f.open &= ~bit(button);
}

void search(Filling f, Search& s) {
    for (;;) {
        // One pass over the calculations: a broken one ends the branch, the
        // first with a single answer fills its cell and starts a new pass.
        bool filled = false;
        int choiceButton = 0;
        Answers choice;
        for (const Calculation& calc : calculations()) {
            int open = 0, place = 0;
            for (int i = 0; i < 4; ++i)
                if (f.isOpen(calc.buttons[static_cast<std::size_t>(i)])) {
                    ++open;
                    place = i;
                }
            if (open == 0) {
                if (!holds(f.at(calc.buttons[0]), f.at(calc.buttons[1]), f.at(calc.buttons[2]), f.at(calc.buttons[3])))
                    return;
                continue;
            }
            if (open != 1) continue;
            const Answers answers = answersAt(f, calc, place);
            if (answers.later) continue;
            if (answers.count == 0) return;
            const int button = calc.buttons[static_cast<std::size_t>(place)];
            if (answers.count == 1) {
                fill(f, button, answers.values[0]);
                filled = true;
                break;
            }
            if (choiceButton == 0) {
                choiceButton = button;
                choice = answers;
            }
        }
        if (filled) continue;
        if (f.open == 0) {
            if (s.found++ == 0) s.first = f;
            return;
        }
        if (choiceButton == 0) {
            s.unsettled = true;
            return;
        }
        for (int k = 0; k < choice.count && s.found < 2; ++k) {
            Filling g = f;
            fill(g, choiceButton, choice.values[static_cast<std::size_t>(k)]);
            search(g, s);
        }
        return;
    }
}

// A number as the grids write it: one to nine decimal digits.
std::optional<Number> numberOf(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    Number value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The open bits of the cells of any calculation, and of the operators.
struct Places {
    std::uint32_t cells = 0, operators = 0;
};
const Places& places() {
    static const Places p = [] {
        Places q;
        for (const Calculation& c : calculations()) {
            for (const int button : c.buttons) q.cells |= bit(button);
            q.operators |= bit(c.buttons[1]);
        }
        return q;
    }();
    return p;
}

int openIn(const Calculation& calc, std::uint32_t open) {
    int n = 0;
    for (const int button : calc.buttons) n += (open & bit(button)) != 0 ? 1 : 0;
    return n;
}

}  // namespace

Solution solve(const Filling& grid) {
    Search s;
    search(grid, s);
    Solution solution;
    if (s.found >= 2)
        solution.fillings = Fillings::Several;
    else if (s.unsettled)
        solution.fillings = Fillings::Unsettled;
    else
        solution.fillings = s.found == 1 ? Fillings::One : Fillings::None;
    if (s.found > 0) solution.filling = s.first;
    return solution;
}

Solution solve(const Grid& grid) {
    Filling f;
    for (const Calculation& calc : calculations()) {
        for (std::size_t i = 0; i < calc.buttons.size(); ++i) {
            const int button = calc.buttons[i];
            const Cell& cell = grid.cells[static_cast<std::size_t>(button - 1)];
            if (cell.blank) {
                f.open |= bit(button);
                continue;
            }
            if (i == 1) {
                if (!isOperator(cell.text)) return {};
                f.values[static_cast<std::size_t>(button - 1)] = cell.text[0];
            } else {
                const auto value = numberOf(cell.text);
                if (!value) return {};
                f.values[static_cast<std::size_t>(button - 1)] = *value;
            }
        }
    }
    return solve(f);
}

Difficulty difficulty(std::uint32_t open) {
    open &= places().cells;
    Difficulty d;
    d.blanks = std::popcount(open);
    d.missingOperators = std::popcount(open & places().operators);
    for (const Calculation& calc : calculations()) {
        const int n = openIn(calc, open);
        if (n == 1) ++d.onTheirOwn;
        if (n >= 2) ++d.needCrossing;
    }
    for (std::uint32_t left = open; left != 0; ++d.rounds) {
        std::uint32_t done = 0;
        for (const Calculation& calc : calculations())
            if (openIn(calc, left) == 1)
                for (const int button : calc.buttons) done |= left & bit(button);
        if (done == 0) return {d.blanks, d.missingOperators, d.onTheirOwn, d.needCrossing, 0};
        left &= ~done;
    }
    return d;
}

Difficulty difficulty(const Grid& grid) {
    std::uint32_t open = 0;
    for (int button = 1; button <= kCells; ++button)
        if (grid.cells[static_cast<std::size_t>(button - 1)].blank) open |= bit(button);
    return difficulty(open);
}

}  // namespace crossed
