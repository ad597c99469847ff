#!/usr/bin/python3
"""The texts about the program (its desktop entry, whose comment is also what
a screen reader says of it, its AppStream data, its manual page, its Debian
package's description, the project's description and the README) name its
games without counting them: a count written by hand stays behind when the
table of games grows. Any number, in words or digits, before "jeux", "games"
or "puzzles" (a word or two may come between, as in "six number puzzles")
fails, with the file and the words.
A folder stands for every text under it, as installed: a file compressed with
gzip (the manual page, the changelog) is read uncompressed, one that is no
UTF-8 text (the program, its icons' PNG) is passed over; a folder without a
desktop entry and a manual page in it fails, as an installation that lost them.
Usage: game_count.py FILE|FOLDER..."""
import gzip
import os
import re
import sys

NUMBERS = (
    # French, then English; "un"/"a"/"one" are left out: "un jeu" is singular.
    "deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|treize|quatorze|quinze|seize|vingt|"
    "two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|thirteen|fourteen|fifteen|sixteen|"
    "twenty|dozen|[0-9]+"
)
COUNT = re.compile(rf"\b({NUMBERS})\s+(?:[^\W\d_]+\s+){{0,2}}?(jeux|games|puzzles)\b", re.IGNORECASE)


def counts(text):
    """Each count of games in text, its lines joined (a count may be cut by a
    line's end)."""
    return [m.group(0) for m in COUNT.finditer(" ".join(text.split()))]


def texts(path):
    """(name, text) of the file at path, or of each text under the folder."""
    if not os.path.isdir(path):
        with open(path, encoding="utf-8") as f:
            yield path, f.read()
        return
    found = set()
    for folder, _, files in os.walk(path):
        for name in sorted(files):
            file = os.path.join(folder, name)
            opener = gzip.open if name.endswith(".gz") else open
            try:
                with opener(file, "rt", encoding="utf-8") as f:
                    text = f.read()
            except UnicodeDecodeError:
                continue
            found.update(kind for kind in (".desktop", ".6") if name.removesuffix(".gz").endswith(kind))
            yield file, text
    for kind in sorted({".desktop", ".6"} - found):
        sys.exit(f"game_count: no file ending in {kind} under {path}")


def main(paths):
    # The rule itself, on a few sentences: those that count and those that don't.
    for text, found in [("Six jeux de calcul", 1), ("six\nnumber puzzles", 1), ("les 7 jeux", 1),
                        ("propose les\ndouze nouveaux jeux", 1), ("the six games", 1),
                        ("Des jeux de calcul", 0), ("Un seul jeu est ouvert", 0),
                        ("seize grilles de calculs croisés", 0), ("de 3 × 3 à 6 × 6 cases", 0),
                        ("the games", 0), ("60 exercices", 0)]:
        if len(counts(text)) != found:
            sys.exit(f"game_count: {text!r} is read as {counts(text)}")
    status = 0
    for path in paths:
        for name, text in texts(path):
            for found in counts(text):
                print(f"game_count: {name} counts the games: « {found} »", file=sys.stderr)
                status = 1
    return status


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
