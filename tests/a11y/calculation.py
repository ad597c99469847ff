"""The answer a pupil works out from a game's hint as a screen reader says it
("Ligne 2, 100 moins 5 moins 7 égale combien", "Colonne 3, combien divisé
par 4 égale 5", "Ligne 5, colonne 7, 8 multiplié par 5 égale combien"),
whatever the game: its last clause is a calculation in words, one of its
numbers or operators "combien" (or "quelle opération"), worked out here with
the players' own arithmetic. A hint that is no such calculation ends the
player, naming the game and the hint."""
import re
import sys

from bus import calculate

# The words of a calculation, longest first, as tokens.
WORDS = [("quelle opération", "?op"), ("multiplié par", "*"), ("divisé par", "/"), ("plus", "+"),
         ("moins", "-"), ("combien", "?"), ("égale", "=")]
TOKEN = re.compile(r"\s*(\d+|" + "|".join(re.escape(w) for w, _ in WORDS) + r")")
SIGNS = dict(WORDS)
# What a hint says when no calculation is left to do.
FULL = "Toutes les cases sont remplies, choisissez Vérification pour savoir si tout est juste."
OPERATORS = "+-*/"


def tokens(clause):
    found, at = [], 0
    while at < len(clause):
        m = TOKEN.match(clause, at)
        if not m:
            return None
        found.append(SIGNS.get(m[1], m[1]))
        at = m.end()
    return found


def chain(terms):
    """a op b op c … worked out from the left, or None when a step does not
    come out whole."""
    value = int(terms[0])
    for op, term in zip(terms[1::2], terms[2::2]):
        value = calculate(value, op, int(term))
        if value is None:
            return None
    return value


def work_out(hint, game=""):
    """The text to type for the hint's "combien": a number, or an operator."""
    found = tokens(hint.split(", ")[-1])
    if not found or found.count("=") != 1 or sum(t in ("?", "?op") for t in found) != 1:
        sys.exit(f"player: no calculation to work out in the hint of {game!r}: {hint!r}")
    left, right = found[:found.index("=")], found[found.index("=") + 1:]
    if right == ["?"]:
        return str(chain(left))
    result = int(right[0])
    if "?op" in left:
        at = left.index("?op")
        fits = [o for o in OPERATORS if chain(left[:at] + [o] + left[at + 1:]) == result]
        if not fits:
            sys.exit(f"player: no operator fits the hint of {game!r}: {hint!r}")
        return fits[-1]  # x ? 1 = x: "/" as well as "*" makes it hold
    at = left.index("?")
    # The one number that makes the calculation hold, the smallest first.
    for guess in range(0, 100000):
        if chain(left[:at] + [str(guess)] + left[at + 1:]) == result:
            return str(guess)
    sys.exit(f"player: no number fits the hint of {game!r}: {hint!r}")


if __name__ == "__main__":
    # The rule on hints of each kind the games give.
    for said, answer in [("Ligne 2, 100 moins 5 moins 7 égale combien", "88"),
                         ("Ligne 5, colonne 7, 8 multiplié par 5 égale combien", "40"),
                         ("Colonne 3, combien divisé par 4 égale 5", "20"),
                         ("Ligne 1, 12 moins combien égale 5", "7"),
                         ("Ligne 3, 6 quelle opération 1 égale 6", "/"),
                         ("Colonne 1, 3 quelle opération 4 égale 7", "+")]:
        if work_out(said) != answer:
            sys.exit(f"calculation: {said!r} gives {work_out(said)!r}, not {answer!r}")
    print("calculation: every kind of hint worked out")
