#!/usr/bin/python3
"""Plays Torvélin through the desktop's accessibility interface (AT-SPI) by
asking for hints only: it opens "Indice", reads the calculation in the
message as a screen reader hears it (operations in words), works it out, and types the answer into the cell that got the
focus. "Vérification" only once the hint says every cell is filled. Wins
every magic-square size and two crossed grids."""
import re
import sys

import pyatspi
from gi.repository import GLib

from bus import application, button, calculate, cells, find_all, labels, press, wait_for, wait_gone, wait_until
from player import answer, bravo_then_no

FULL = "Toutes les cases sont remplies, choisissez Vérification pour savoir si tout est juste."
MAGIC = re.compile(r"^(?:Ligne|Colonne) \d, (\d+)((?: moins \d+)+) égale combien$")
CROSSED = re.compile(r"^(?:Ligne|Colonne) \d, (\d+|combien) (plus|moins|multiplié par|divisé par|quelle opération) "
                     r"(\d+|combien) égale (\d+|combien)$")
SIGNS = {"plus": "+", "moins": "-", "multiplié par": "*", "divisé par": "/", "quelle opération": "?"}
ASKED = {"Ctrl+I": 0, "menu": 0}  # how the hints were asked for



def work_out(text):
    """The answer a pupil writes for the hint's calculation."""
    m = MAGIC.match(text)
    if m:
        return str(int(m[1]) - sum(int(t) for t in m[2].split(" moins ") if t))
    m = CROSSED.match(text)
    if not m:
        sys.exit(f"player: no calculation in the hint {text!r}")
    a, op, b, c = (SIGNS.get(t, "?" if t == "combien" else t) for t in m.groups())
    if c == "?":
        return str(calculate(int(a), op, int(b)))
    if op == "?":
        fits = [o for o in "+-*/" if calculate(int(a), o, int(b)) == int(c)]
        if not fits:
            sys.exit(f"player: no operator fits {text!r}")
        return fits[-1]  # x ? 1 = x: either "*" or "/" will do
    known, result = int(b if a == "?" else a), int(c)
    undo = {"+": (result - known, result - known), "-": (result + known, known - result),
            "*": (result // known, result // known), "/": (result * known, known // result)}
    return str(undo[op][0 if a == "?" else 1])


def ask_hint(window):
    """Ctrl+I while the window has the keyboard, the menu item otherwise.

    With no window manager, nothing gives the keyboard back to the window
    once a cell's prompt has closed; the item's accessible action triggers
    it synchronously, so its reply waits for the modal message to close and
    is not waited for here."""
    items = find_all(window, lambda n: n.getRoleName() == "menu item" and n.name.startswith("Indice"))
    if not items:
        sys.exit("player: no menu item 'Indice'")
    if window.getState().contains(pyatspi.STATE_ACTIVE):
        ASKED["Ctrl+I"] += 1
        control = 1 << 2  # ControlMask
        pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.LOCKMODIFIERS)
        pyatspi.Registry.generateKeyboardEvent(ord("i"), None, pyatspi.KEY_SYM)
        pyatspi.Registry.generateKeyboardEvent(control, None, pyatspi.Atspi.KeySynthType.UNLOCKMODIFIERS)
    else:
        ASKED["menu"] += 1
        pyatspi.Atspi.set_timeout(200, 200)
        try:
            press(items[0])
        except GLib.GError:
            pass
        finally:
            pyatspi.Atspi.set_timeout(800, 15000)  # libatspi's defaults
    box = wait_for("Information")
    texts = [t for t in labels(box) if t and t not in ("Information",)]
    hint = next((t for t in texts if t.startswith(("Ligne", "Colonne", "Toutes", "Aucun"))), None)
    if hint is None:
        sys.exit(f"player: the hint box shows {texts}")
    press(button(box, "OK"))
    wait_gone("Information")
    return hint


def focused_cell(window):
    def focus():
        return next((c for c in cells(window).values() if c.node.getState().contains(pyatspi.STATE_FOCUSED)), None)
    cell = wait_until(focus, seconds=30)
    if cell is None:
        sys.exit("player: no cell has the focus after the hint")
    return cell


def play_by_hints(window, prompt):
    for _ in range(60):
        hint = ask_hint(window)
        if hint == FULL:
            press(button(window, "Vérification"))
            bravo_then_no()
            return
        value = work_out(hint)
        cell = focused_cell(window)
        if cell.value is not None:
            sys.exit(f"player: the hint {hint!r} focused a filled cell ({cell.node.name!r})")
        press(cell.node)
        answer(prompt, value)
    sys.exit("player: the hints never came to an end")


def main():
    application()
    sizes = {3: "9", 4: "16", 5: "25", 6: "36"}
    titles = {3: "Torvélin (carré magique1)", 4: "Torvélin (carré magique 2)", 5: "Torvélin (Carre magique 3)",
              6: "Torvélin (Carré magique 4)"}
    for k, total in ((3, 15), (4, 200), (5, 640), (6, 999)):
        press(button(wait_for("Choisissez votre jeu."), f"Carré magique {sizes[k]} cases"))
        answer("Initialisation", str(total))
        play_by_hints(wait_for(titles[k]), "Torvélin" if k == 3 else "Torvelin")
    for grid in ("4", "14"):
        press(button(wait_for("Choisissez votre jeu."), "Calculs croisés"))
        answer("Initialisation", grid)
        play_by_hints(wait_for("Torvélin (Calculs croisés)"), "Torvelin")
    print("player: won the four magic squares and crossed grids 4 and 14 by hints alone "
          f"({ASKED['Ctrl+I']} asked with Ctrl+I, {ASKED['menu']} through the menu)")


if __name__ == "__main__":
    main()
