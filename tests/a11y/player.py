#!/usr/bin/python3
"""Plays Torvélin as a player would, through the desktop's accessibility
interface (AT-SPI): it reads the windows, presses their buttons and answers
their prompts. Wins a multiplication grid and a crossed-calculation grid."""
import sys

from bus import answer_box, application, button, cells, labels, press, wait_for, wait_gone


def answer(title, text):
    answer_box(wait_for(title), text)
    wait_gone(title)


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
    top = {c: int(grid[(1, c)].value) for c in range(2, 11)}
    left = {r: int(grid[(r, 1)].value) for r in range(2, 11)}
    if not all(1 <= v <= n for v in list(top.values()) + list(left.values())):
        sys.exit(f"player: border values outside 1..{n}")
    for r in range(2, 11):
        for c in range(2, 11):
            press(grid[(r, c)].node)
            answer("Torvélin", str(top[c] * left[r]))
    press(button(window, "Vérification"))
    bravo_then_no()


def play_crossed():
    press(button(wait_for("Choisissez votre jeu."), "Calculs croisés"))
    answer("Initialisation", "1")
    window = wait_for("Torvélin (Calculs croisés)")
    grid = cells(window)
    # A wrong answer first: the grid says so and keeps every entry.
    press(grid[(1, 3)].node)
    answer("Torvelin", "04")
    press(button(window, "Vérification"))
    box = wait_for("Torvélin")
    if "Il y a une erreur !." not in labels(box):
        sys.exit(f"player: expected the error message, got {labels(box)}")
    press(button(box, "OK"))
    wait_gone("Torvélin")
    for (r, c), text in {(1, 3): "4", (2, 5): "/", (3, 3): "5", (3, 5): "25", (5, 1): "40", (5, 5): "2"}.items():
        press(grid[(r, c)].node)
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
    values = solve({p: (int(c.value) if c.value else None) for p, c in grid.items()}, k, total)
    prompt = "Torvélin" if k == 3 else "Torvelin"
    for p, c in grid.items():
        if not c.value:
            press(c.node)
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
