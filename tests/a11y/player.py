#!/usr/bin/python3
"""Plays Torvélin as a player would, through the desktop's accessibility
interface (AT-SPI): it reads the windows and plays with the keyboard alone,
every key sent to the focused window as the desktop sends it (no click, no
pointer). Wins every game the chooser offers, each by its hints (Ctrl+I),
and counts the keys each game took."""
import sys
import time

import pyatspi

from bus import CELL, cells, find_all, labels, wait_for, wait_for_window, wait_gone, wait_until
from calculation import FULL, work_out


KEYSYMS = {"Return": 0xFF0D, "Tab": 0xFF09, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
           "space": 0x20}
presses = 0
CHOOSER = "Choisissez votre jeu."


def key(name):
    """One key pressed and released: a named key, or a character."""
    global presses
    presses += 1
    sym = KEYSYMS[name] if name in KEYSYMS else ord(name)
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    time.sleep(0.02)


def typed(text):
    for ch in text:
        key(ch)


def focused(window):
    hits = find_all(window, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return hits[0] if hits else None


def wait_focus(window, wanted):
    def focus():
        node = focused(window)
        return node if node is not None and wanted(node) else None
    node = wait_until(focus, seconds=30)
    if node is None:
        node = focused(window)
        sys.exit(f"player: focus stays on {node.name if node else None!r} in {window.name!r}")
    return node


def tab_to(window, name):
    """Tab until the button of that name has the focus."""
    for _ in range(130):
        node = focused(window)
        if node is not None and node.name == name:
            return
        key("Tab")
        time.sleep(0.05)
    node = focused(window)
    sys.exit(f"player: Tab never reaches {name!r} in {window.name!r}; the focus on {node.name if node else None!r}")


def answer(title, text, already=""):
    """Types into the open prompt (which shows what was typed already) and
    presses Enter, OK being its default button."""
    dialog = wait_for(title)
    edit = find_all(dialog, lambda n: n.getRoleName() == "text")[0]
    for _ in range(100):
        if edit.queryText().getText(0, -1) == already:
            break
        time.sleep(0.02)
    typed(text)
    for _ in range(100):
        if edit.queryText().getText(0, -1) == already + text:
            break
        time.sleep(0.02)
    key("Return")
    wait_gone(title)


def is_cell(node):
    return node.getRoleName() == "push button" and CELL.match(node.name) is not None


def where(node):
    m = CELL.match(node.name)
    return int(m.group(1)), int(m.group(2))


def go_to(window, target):
    """Arrow keys from the focused cell to the cell at target; a key that
    finds no cell that way (a crossed grid's hole) is followed by the other
    axis's."""
    for _ in range(60):
        node = wait_focus(window, lambda n: True)
        if not is_cell(node):
            key("Tab")  # from "Vérification" back into the grid
            continue
        at = where(node)
        if at == target:
            return
        vertical = "Down" if target[0] > at[0] else "Up"
        horizontal = "Right" if target[1] > at[1] else "Left"
        for k in ([vertical, horizontal] if at[0] != target[0] else [horizontal, vertical]):
            key(k)
            time.sleep(0.03)
            moved = wait_focus(window, lambda n: True)
            if is_cell(moved) and where(moved) != at:
                break
    sys.exit(f"player: the arrows never reach {target}")


def verify(window):
    tab_to(window, "Vérification")
    key("space")


def bravo_then_no(game=None):
    box = wait_for("Avertissement")
    if "Bravo !! . Une autre partie ?" not in labels(box):
        sys.exit(f"player: expected the end-of-game question, got {labels(box)}")
    key("n")
    wait_gone("Avertissement")
    chooser = wait_for(CHOOSER)
    if game is not None:
        wait_focus(chooser, lambda n: n.name == game)


def solve(values, k, total):
    """Fills the unknown cells: a line with one unknown gets what its sum lacks."""
    progress = True
    while progress:
        progress = False
        for line in range(2 * k):
            spots = [(line + 1, i) for i in range(1, k + 1)] if line < k else [(i, line - k + 1) for i in range(1, k + 1)]
            unknown = [p for p in spots if values[p] is None]
            if len(unknown) == 1:
                values[unknown[0]] = total - sum(values[p] for p in spots if values[p] is not None)
                progress = True
    return values


def prompt_window():
    """The prompt on screen: a dialog that holds an editable text."""
    return wait_for_window(lambda w: find_all(w, lambda n: n.getRoleName() == "text"), "with a text to type in")


def ask_hint(window, game):
    """Ctrl+I, « Indice »'s shortcut: the hint as a screen reader hears it,
    its box closed with Return, the focus on the cell it is about."""
    global presses
    presses += 1
    control = 1 << 2  # ControlMask
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(ord("i"), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.UNLOCKMODIFIERS)
    box = wait_for("Information")
    hint = next((t for t in labels(box) if t.startswith(("Ligne", "Colonne", "Toutes", "Aucun"))), None)
    if hint is None:
        sys.exit(f"player: the hint box of {game!r} shows {labels(box)}")
    key("Return")
    wait_gone("Information")
    return hint


def fill_here(window, text):
    """Types text into the focused cell: its first character opens the prompt."""
    cell = wait_focus(window, is_cell)
    key(text[0])
    answer(prompt_window().name, text[1:], already=text[0])
    return where(cell)


def wrong(text):
    return str(int(text) + 1) if text.isdigit() else text + "0"


def play(game):
    """Starts the game at its default number and wins it by its hints: each
    hint's calculation worked out and typed into the cell it focuses. The
    first answer goes in wrong: the check says so in a message of its own
    and the entry stays, which the arrow keys go back to and mend."""
    first = presses
    chooser = wait_for(CHOOSER)
    tab_to(chooser, game)
    key("Return")
    wait_for("Initialisation")
    key("Return")  # the default number
    wait_gone("Initialisation")
    window = wait_for_window(lambda w: w.name != CHOOSER and cells(w), f"of the game {game!r}")
    mended = False
    for _ in range(200):
        hint = ask_hint(window, game)
        if hint == FULL:
            verify(window)
            bravo_then_no(game)
            return presses - first
        right = work_out(hint, game)
        if mended:
            fill_here(window, right)
            continue
        at = fill_here(window, wrong(right))
        verify(window)
        box = wait_for_window(lambda w: w.name not in (CHOOSER, window.name) and labels(w), "with the verdict")
        if any("Bravo" in t for t in labels(box)):
            sys.exit(f"player: {game!r} takes a wrong answer at {at}")
        title = box.name
        key("Return")
        wait_gone(title)
        if cells(window)[at].value != wrong(right):
            sys.exit(f"player: {game!r} lost the entry at {at} after the check")
        go_to(window, at)
        key(right[0])
        answer(prompt_window().name, right[1:], already=right[0])
        mended = True
    sys.exit(f"player: the hints of {game!r} never came to an end")


def main():
    chooser = wait_for(CHOOSER)
    games = [b.name for b in find_all(chooser, lambda n: n.getRoleName() == "push button")]
    counts = {game: play(game) for game in games}
    print(f"player: won every game of the chooser ({len(games)}) with the keyboard alone, by its hints")
    print("player: key presses per game: " + ", ".join(f"{g} {n}" for g, n in counts.items()))


if __name__ == "__main__":
    main()
