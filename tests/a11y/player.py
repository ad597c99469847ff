#!/usr/bin/python3
"""Plays Torvélin as a player would, through the desktop's accessibility
interface (AT-SPI): it reads the windows, presses their buttons and answers
their prompts. Wins a multiplication grid and a crossed-calculation grid."""
import sys
import time

import pyatspi


def application():
    for _ in range(300):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "torvelin":
                return a
        time.sleep(0.1)
    sys.exit("player: the program never showed up on the accessibility bus")


def find_all(node, wanted, found=None, depth=0):
    found = [] if found is None else found
    if wanted(node):
        found.append(node)
    if depth < 10:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                find_all(child, wanted, found, depth + 1)
    return found


def button(node, name):
    hits = find_all(node, lambda n: n.getRoleName() == "push button" and n.name == name)
    if not hits:
        sys.exit(f"player: no button {name!r}")
    return hits[0]


def press(node):
    node.queryAction().doAction(0)


def showing(title):
    app = application()
    windows = (app.getChildAtIndex(i) for i in range(app.childCount))
    return [w for w in windows if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING)]


def wait_for(title):
    for _ in range(200):
        windows = showing(title)
        if len(windows) == 1:
            return windows[0]
        time.sleep(0.05)
    sys.exit(f"player: expected one window {title!r}, found {len(showing(title))}")


def wait_gone(title):
    for _ in range(200):
        if not showing(title):
            return
        time.sleep(0.05)
    sys.exit(f"player: {title!r} stays open")


def answer(title, text):
    dialog = wait_for(title)
    edit = find_all(dialog, lambda n: n.getRoleName() == "text")[0].queryEditableText()
    edit.deleteText(0, 1000)
    edit.insertText(0, text, len(text))
    press(button(dialog, "OK"))
    wait_gone(title)


def labels(window):
    return [n.name for n in find_all(window, lambda n: n.getRoleName() == "label")]


def cells(window):
    """Cells by (row, column), from their accessible descriptions."""
    grid = {}
    for c in find_all(window, lambda n: n.getRoleName() == "push button" and n.description.startswith("ligne")):
        row, col = (int(part.split()[-1]) for part in c.description.split(","))
        grid[(row, col)] = c
    return grid


def bravo_then_no():
    box = wait_for("Avertissement")
    if "Bravo !! . Une autre partie ?" not in labels(box):
        sys.exit(f"player: expected the end-of-game question, got {labels(box)}")
    press(button(box, "Non"))
    wait_gone("Avertissement")
    wait_for("Choisissez votre jeu.")


def play_multiplication(n):
    press(button(wait_for("Choisissez votre jeu."), "Grille chiffrée"))
    answer("Initialisation", str(n))
    window = wait_for("La grille chiffrée")
    grid = cells(window)
    top = {c: int(grid[(1, c)].name) for c in range(2, 11)}
    left = {r: int(grid[(r, 1)].name) for r in range(2, 11)}
    if not all(1 <= v <= n for v in list(top.values()) + list(left.values())):
        sys.exit(f"player: border values outside 1..{n}")
    for r in range(2, 11):
        for c in range(2, 11):
            press(grid[(r, c)])
            answer("Torvélin", str(top[c] * left[r]))
    press(button(window, "Vérification"))
    bravo_then_no()


def play_crossed():
    press(button(wait_for("Choisissez votre jeu."), "Calculs croisés"))
    answer("Initialisation", "1")
    window = wait_for("Torvélin (Calculs croisés)")
    grid = cells(window)
    # A wrong answer first: the grid says so and keeps every entry.
    press(grid[(1, 3)])
    answer("Torvelin", "04")
    press(button(window, "Vérification"))
    box = wait_for("Torvélin")
    if "Il y a une erreur !." not in labels(box):
        sys.exit(f"player: expected the error message, got {labels(box)}")
    press(button(box, "OK"))
    wait_gone("Torvélin")
    for (r, c), text in {(1, 3): "4", (2, 5): "/", (3, 3): "5", (3, 5): "25", (5, 1): "40", (5, 5): "2"}.items():
        press(grid[(r, c)])
        answer("Torvelin", text)
    press(button(window, "Vérification"))
    bravo_then_no()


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
    sizes = {3: "9", 4: "16", 5: "25", 6: "36"}
    titles = {3: "Torvélin (carré magique1)", 4: "Torvélin (carré magique 2)", 5: "Torvélin (Carre magique 3)",
              6: "Torvélin (Carré magique 4)"}
    press(button(wait_for("Choisissez votre jeu."), f"Carré magique {sizes[k]} cases"))
    answer("Initialisation", str(total))
    window = wait_for(titles[k])
    grid = cells(window)
    values = solve({p: (int(c.name) if c.name else None) for p, c in grid.items()}, k, total)
    prompt = "Torvélin" if k == 3 else "Torvelin"
    for p, c in grid.items():
        if not c.name:
            press(c)
            answer(prompt, str(values[p]))
    press(button(window, "Vérification"))
    bravo_then_no()


def main():
    application()
    for k, total in ((3, 10), (4, 100), (5, 1000), (6, 250)):
        play_magic(k, total)
    play_multiplication(5)
    play_crossed()
    print("player: won the four magic squares, a multiplication grid and a crossed grid")


if __name__ == "__main__":
    main()
