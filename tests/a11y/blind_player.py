#!/usr/bin/python3
"""Plays Torvélin blind, as a screen-reader user does: it knows the controls
only by their roles, names, descriptions and states (no object names, no
positions on screen), learns each game's task from its window's description,
moves and presses with the keyboard, and wins every game the chooser offers,
each cell's answer worked out from the game's hint."""
import re
import sys
import time

import pyatspi

from bus import OPERATIONS, cells, find_all, labels, wait_for, wait_for_window, wait_gone, wait_until, windows
from calculation import FULL, work_out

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


def prompt():
    """The prompt on screen: a dialog that holds an editable text."""
    return wait_for_window(lambda w: find_all(w, lambda n: n.getRoleName() == "text"), "with a text to type in")


def answer(text, notice=None):
    """Types into the prompt that has the focus and confirms with Return."""
    dialog = prompt()
    labels = [n.name for n in find_all(dialog, lambda n: n.getRoleName() == "label")]
    if notice is not None and not any(notice in name for name in labels):
        sys.exit(f"player: the prompt says {labels!r}, not {notice!r}")
    if text:
        type_text(text)  # the default text is selected: typing replaces it
    key(RETURN)
    for _ in range(200):
        if not windows(lambda w: w.name == dialog.name and w.description == dialog.description
                       and find_all(w, lambda n: n.getRoleName() == "text")):
            return
        time.sleep(0.05)


def start(game):
    """Presses the game's button and takes the prompt's default number; where
    the prompt names its range, a number below it first, which the prompt,
    asked again, says is out of range."""
    chooser = wait_for(CHOOSER)
    activate(chooser, lambda n: n.getRoleName() == "push button" and n.name == game, repr(game))
    asked = " ".join(labels(prompt()))
    lowest = re.search(r"de (\d+) à (\d+)", asked)
    if lowest and int(lowest[1]) > 0:
        answer(str(int(lowest[1]) - 1))
        answer(lowest[1], notice="Nombre hors limites")
    else:
        answer("")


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


def ask_hint(window, game):
    """Ctrl+I, « Indice »'s shortcut, as a screen reader user presses it: the
    hint's message read, then its OK pressed."""
    control = 1 << 2  # ControlMask
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.LOCKMODIFIERS)
    key(ord("i"))
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.UNLOCKMODIFIERS)
    box = wait_for("Information")
    hint = next((t for t in labels(box) if t.startswith(("Ligne", "Colonne", "Toutes", "Aucun"))), None)
    if hint is None:
        sys.exit(f"player: the hint of {game!r} says {labels(box)}")
    activate(box, lambda n: n.getRoleName() == "push button" and n.name == "OK", "OK")
    wait_gone("Information")
    return hint


def enter(window, text):
    """Types text into the cell that has the focus, through its prompt."""
    cell = wait_until(lambda: next((n for n in [focused(window)] if n is not None and is_cell_to_fill(n)), None),
                      seconds=30)
    if cell is None:
        sys.exit(f"player: the hint left the focus on {focused(window).name!r}")
    key(SPACE)
    answer(text)
    said = {v: k for k, v in OPERATIONS.items()}.get(text, text)  # operations in words
    if not wait_until(lambda: cell.name.endswith(", " + said), seconds=30):
        sys.exit(f"player: the cell says {cell.name!r} after {text!r}")


def play(game):
    """A game of the chooser, known by what its window says: its task from
    the window's description, each cell's answer from a hint, then checked."""
    start(game)
    window = wait_for_window(lambda w: w.name != CHOOSER and w.description and cells(w), f"of {game!r}")
    exposes_no_unnamed_button(window)
    total = re.search(r"font (\d+)$", window.description)
    if total and not find_all(window, lambda n: n.name.startswith("Inscrivez")
                              and n.name.endswith(f"toujours {total[1]}")):
        sys.exit(f"player: the ticker of {game!r} does not say its whole message")
    for _ in range(200):
        hint = ask_hint(window, game)
        if hint == FULL:
            check_and_win(window)
            return
        enter(window, work_out(hint, game))
    sys.exit(f"player: the hints of {game!r} never came to an end")


def main():
    chooser = wait_for(CHOOSER)
    games = [b.name for b in find_all(chooser, lambda n: n.getRoleName() == "push button")]
    for game in games:
        play(game)
    print(f"player: won blind every game of the chooser ({len(games)}), each by its hints")


if __name__ == "__main__":
    main()
