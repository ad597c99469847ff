#!/usr/bin/python3
"""Plays Torvélin as a player would, through the desktop's accessibility
interface (AT-SPI): it reads the windows and plays with the keyboard alone,
every key sent to the focused window as the desktop sends it (no click, no
pointer). Wins a game of each kind and counts the keys each game took."""
import sys
import time

import pyatspi

from bus import CELL, application, button, cells, find_all, labels, wait_for, wait_gone, wait_until


KEYSYMS = {"Return": 0xFF0D, "Tab": 0xFF09, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
           "space": 0x20}
presses = 0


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
    for _ in range(20):
        node = focused(window)
        if node is not None and node.name == name:
            return
        key("Tab")
        time.sleep(0.05)
    sys.exit(f"player: Tab never reaches {name!r}")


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


def fill(window, target, text, prompt):
    """Types an answer into a cell: its first character opens the prompt."""
    go_to(window, target)
    key(text[0])
    answer(prompt, text[1:], already=text[0])


def verify(window):
    tab_to(window, "Vérification")
    key("space")


def start(game, number):
    chooser = wait_for("Choisissez votre jeu.")
    tab_to(chooser, game)
    key("Return")
    dialog = wait_for("Initialisation")
    edit = find_all(dialog, lambda n: n.getRoleName() == "text")[0]
    for _ in range(100):
        if edit.queryText().getText(0, -1):
            break
        time.sleep(0.02)
    typed(number)  # over the selected default
    key("Return")
    wait_gone("Initialisation")


def bravo_then_no(game=None):
    box = wait_for("Avertissement")
    if "Bravo !! . Une autre partie ?" not in labels(box):
        sys.exit(f"player: expected the end-of-game question, got {labels(box)}")
    key("n")
    wait_gone("Avertissement")
    chooser = wait_for("Choisissez votre jeu.")
    if game is not None:
        wait_focus(chooser, lambda n: n.name == game)


def play_multiplication(n):
    first = presses
    start("Grille chiffrée", str(n))
    window = wait_for("La grille chiffrée")
    grid = cells(window)
    top = {c: int(grid[(1, c)].value) for c in range(2, 11)}
    left = {r: int(grid[(r, 1)].value) for r in range(2, 11)}
    if not all(1 <= v <= n for v in list(top.values()) + list(left.values())):
        sys.exit(f"player: border values outside 1..{n}")
    # Row by row, back and forth: one arrow from each cell to the next.
    for r in range(2, 11):
        for c in (range(2, 11) if r % 2 == 0 else range(10, 1, -1)):
            fill(window, (r, c), str(top[c] * left[r]), "Torvélin")
    verify(window)
    bravo_then_no("Grille chiffrée")
    return presses - first


def play_crossed():
    first = presses
    start("Calculs croisés", "1")
    window = wait_for("Torvélin (Calculs croisés)")
    # A wrong answer first: the grid says so and keeps every entry.
    fill(window, (1, 3), "04", "Torvelin")
    verify(window)
    box = wait_for("Torvélin")
    if "Il y a une erreur !." not in labels(box):
        sys.exit(f"player: expected the error message, got {labels(box)}")
    key("Return")
    wait_gone("Torvélin")
    for target, text in {(1, 3): "4", (2, 5): "/", (3, 3): "5", (3, 5): "25", (5, 5): "2", (5, 1): "40"}.items():
        fill(window, target, text, "Torvelin")
    verify(window)
    bravo_then_no("Calculs croisés")
    return presses - first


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


def play_magic(k, total):
    first = presses
    sizes = {3: "9", 4: "16", 5: "25", 6: "36"}
    titles = {3: "Torvélin (carré magique1)", 4: "Torvélin (carré magique 2)", 5: "Torvélin (Carre magique 3)",
              6: "Torvélin (Carré magique 4)"}
    game = f"Carré magique {sizes[k]} cases"
    start(game, str(total))
    window = wait_for(titles[k])
    grid = cells(window)
    values = solve({p: (int(c.value) if c.value is not None else None) for p, c in grid.items()}, k, total)
    prompt = "Torvélin" if k == 3 else "Torvelin"
    for p in sorted(grid):
        if grid[p].value is None:
            fill(window, p, str(values[p]), prompt)
    verify(window)
    bravo_then_no(game)
    return presses - first


def main():
    application()
    counts = {}
    for k, total in ((3, 10), (4, 100), (5, 1000), (6, 250)):
        counts[f"{k}x{k}"] = play_magic(k, total)
    counts["grid 10"] = play_multiplication(10)
    counts["crossed 1"] = play_crossed()
    print("player: won the four magic squares, a multiplication grid and a crossed grid with the keyboard alone")
    print("player: key presses per game: " + ", ".join(f"{g} {n}" for g, n in counts.items()))


if __name__ == "__main__":
    main()
