#!/usr/bin/python3
"""Plays Torvélin blind, as a screen-reader user does: it knows the controls
only by their roles, names, descriptions and states (no object names, no
positions on screen), learns each game's task from its window's description,
moves and presses with the keyboard, and wins a magic square, a crossed
grid and a multiplication grid."""
import re
import sys
import time

import pyatspi

from bus import OPERATIONS, calculate, cells, find_all, labels, wait_for, wait_for_window, wait_until, windows

TAB, RETURN, SPACE = 0xFF09, 0xFF0D, 0x20
CHOOSER = "Choisissez votre jeu."


def key(sym):
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    time.sleep(0.03)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.05)


def focused(window):
    hits = find_all(window, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return hits[-1] if hits else None


def tab_to(window, wanted, what, limit=130):
    """Tabs until the focused control satisfies wanted; returns it."""
    for _ in range(limit):
        node = focused(window)
        if node is not None and wanted(node):
            return node
        key(TAB)
    node = focused(window)
    sys.exit(f"player: Tab never reaches {what}; the focus is on {node.name if node else None!r} in {window.name!r}")


def activate(window, wanted, what):
    tab_to(window, wanted, what)
    key(SPACE)


def is_cell_to_fill(node):
    return node.getRoleName() == "push button" and node.name.startswith("ligne ") and node.name.endswith(
        "à remplir, vide")


def next_cell_to_fill(window):
    """Moves the focus to the next empty cell to fill and returns it. The
    one place that knows how the keyboard moves between cells."""
    return tab_to(window, is_cell_to_fill, "a cell to fill")


def prompt():
    """The prompt on screen: a dialog that holds an editable text."""
    return wait_for_window(lambda w: find_all(w, lambda n: n.getRoleName() == "text"), "with a text to type in")


def answer(text, notice=None):
    """Types into the prompt that has the focus and confirms with Return."""
    dialog = prompt()
    if notice is not None and notice not in dialog.description:
        sys.exit(f"player: the prompt says {dialog.description!r}, not {notice!r}")
    type_text(text)  # the default text is selected: typing replaces it
    key(RETURN)
    for _ in range(200):
        if not windows(lambda w: w.name == dialog.name and w.description == dialog.description
                       and find_all(w, lambda n: n.getRoleName() == "text")):
            return
        time.sleep(0.05)


def game_window(starts):
    """The game window on screen, known by the task its description states."""
    return wait_for_window(lambda w: w.description.startswith(starts), f"whose task starts {starts!r}")


def number_in(description, pattern):
    m = re.search(pattern, description)
    if not m:
        sys.exit(f"player: no number in the task {description!r}")
    return int(m.group(1))


def start(game, number, too_small=None):
    chooser = wait_for(CHOOSER)
    activate(chooser, lambda n: n.getRoleName() == "push button" and n.name == game, repr(game))
    if too_small is not None:
        answer(too_small)
        answer(number, notice="Nombre hors limites")
    else:
        answer(number)


def fill(window, answers):
    """Fills every cell to fill with answers[(row, col)], through the keyboard."""
    for _ in range(len(answers)):
        cell = next_cell_to_fill(window)
        m = re.match(r"ligne (\d+), colonne (\d+)", cell.name)
        text = answers[(int(m.group(1)), int(m.group(2)))]
        key(SPACE)
        answer(text)
        said = {v: k for k, v in OPERATIONS.items()}.get(text, text)  # operations in words
        if not wait_until(lambda: cell.name.endswith(", " + said), seconds=30):
            sys.exit(f"player: the cell says {cell.name!r} after {text!r}")


def check_and_win(window):
    activate(window, lambda n: n.getRoleName() == "push button" and n.name == "Vérification", "Vérification")
    box = wait_for("Avertissement")
    if "Bravo !! . Une autre partie ?" not in labels(box):
        sys.exit(f"player: expected the end-of-game question, got {labels(box)}")
    activate(box, lambda n: n.getRoleName() == "push button" and n.name == "Non", "Non")
    wait_for(CHOOSER)


def exposes_no_unnamed_button(window):
    unnamed = find_all(window, lambda n: n.getRoleName() == "push button" and not n.name)
    if unnamed:
        sys.exit(f"player: {len(unnamed)} buttons without a name")


def lines(k):
    for i in range(1, k + 1):
        yield [(i, j) for j in range(1, k + 1)]
        yield [(j, i) for j in range(1, k + 1)]


def play_magic():
    start("Carré magique 16 cases", "100", too_small="5")
    window = game_window("Carré magique 4 × 4")
    total = number_in(window.description, r"font (\d+)$")
    if not find_all(window, lambda n: n.name.startswith("Inscrivez") and n.name.endswith(f"toujours {total}")):
        sys.exit("player: the ticker does not say its whole message")
    exposes_no_unnamed_button(window)
    grid = cells(window)
    values = {p: (int(c.value) if c.value else None) for p, c in grid.items()}
    for _ in range(16):
        for line in lines(4):
            unknown = [p for p in line if values[p] is None]
            if len(unknown) == 1:
                values[unknown[0]] = total - sum(values[p] for p in line if values[p] is not None)
    fill(window, {p: str(values[p]) for p, c in grid.items() if c.to_fill})
    check_and_win(window)



def play_crossed():
    start("Calculs croisés", "5")
    window = game_window("Calculs croisés")
    number_in(window.description, r"grille (\d+)")
    grid = cells(window)
    values = {p: c.value for p, c in grid.items() if "signe égal" not in c.kind}
    # Each odd row and odd column reads a op b = c.
    sums = [[(r, 1), (r, 2), (r, 3), (r, 5)] for r in (1, 3, 5)] + [[(1, c), (2, c), (3, c), (5, c)] for c in (1, 3, 5)]
    for _ in range(6):
        for a, op, b, c in sums:
            unknown = [p for p in (a, op, b, c) if values[p] is None]
            if len(unknown) != 1:
                continue
            for guess in ["+", "-", "*", "/"] if unknown[0] == op else map(str, range(0, 1000)):
                trial = dict(values)
                trial[unknown[0]] = guess
                if calculate(int(trial[a]), trial[op], int(trial[b])) == int(trial[c]):
                    values[unknown[0]] = guess
                    break
    fill(window, {p: values[p] for p, c in grid.items() if c.to_fill})
    check_and_win(window)


def play_multiplication():
    start("Grille chiffrée", "5")
    window = game_window("Grille chiffrée")
    bound = number_in(window.description, r"jusqu'à (\d+)")
    grid = cells(window)
    answers = {}
    for p, c in grid.items():
        if c.to_fill:
            top, left = c.factors
            if not (1 <= top <= bound and 1 <= left <= bound):
                sys.exit(f"player: factors {c.factors} outside 1..{bound}")
            answers[p] = str(top * left)
    fill(window, answers)
    check_and_win(window)


def main():
    wait_for(CHOOSER)
    play_magic()
    play_crossed()
    play_multiplication()
    print("player: won blind a magic square, a crossed grid and a multiplication grid")


if __name__ == "__main__":
    main()
