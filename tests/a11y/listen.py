#!/usr/bin/python3
"""Plays Torvélin beside the real screen reader and listens to it: Orca in
French, its speech logged by speech-dispatcher (orca.sh). With the keyboard
alone it wins a 3 x 3 magic square and crossed grid 1, and asserts what the
synthesiser was given: French; operations in words; the task said once per
game, not again after an entry; the typed number heard whole; a number out
of range refused once, before the prompt's default; what the focus
alone does not say (the edge, a given cell, a black square); the verdict;
the worksheet dialog's fields by their names (no « : »), before their
values, with their placeholders, and each next choice of a box at once; a
generated crossed grid's « Nouveau », saying the next grid and its task.
Usage: listen.py torvelin-binary"""
import subprocess
import sys
import time

import player
from bus import application, cells, find_all, wait_for, wait_gone
from hearing import SPEECHD_LOG, fail, heard, key, read, read_line, said, wait_said

player.key = key  # the player's moves, typed through the desktop


def open_menu(letter, first_item, what):
    """Alt+letter until the menu's first item is heard; the index said()
    had as the menu was asked for."""
    for attempt in range(3):  # Alt may come before the window has the keyboard back
        time.sleep(1)
        mark = len(said())
        subprocess.run(["xdotool", "keydown", "Alt_L", "key", letter, "keyup", "Alt_L"], check=True)
        try:
            wait_said(lambda t: t.startswith(first_item), mark, what, wait=5)
            return mark
        except SystemExit:
            if attempt == 2:
                raise


def hear_the_verdict(window):
    """Checks the filled grid, hears « Bravo » and declines another game."""
    mark = len(said())
    player.verify(window)
    wait_said(lambda t: "Bravo" in t, mark, "the verdict")
    key("n")
    wait_gone("Avertissement")


def magic():
    start = len(said())
    chooser = wait_for("Choisissez votre jeu.")
    player.tab_to(chooser, "Carré magique 9 cases")
    asked = len(said())
    key("Return")
    title = wait_said(lambda t: t.startswith("Initialisation"), asked, "the start prompt's title")
    early = [t for t in said()[asked:title] if "sélectionné" in t or t.startswith("10")]
    if early:
        fail(f"the field was read before the prompt's title: {early}", asked)
    wait_said(lambda t: t.strip(" .") in ("10", "10 sélectionné"), title, "the default number, whole")
    # Out of range: asked again, its notice said once, and the default text
    # not read before the prompt's title.
    for ch in "5000":
        key(ch)
    again = len(said())
    key("Return")
    title = wait_said(lambda t: t.startswith("Initialisation"), again, "the start prompt asked again")
    early = [t for t in said()[again:title] if t.strip(" .") in ("10", "sélectionné", "10 sélectionné")]
    if early:
        fail(f"the default number was read before the prompt's title: {early}", again)
    wait_said(lambda t: t.strip(" .") in ("10", "10 sélectionné"), title, "the field asked again")
    time.sleep(1)
    notices = sum(t.count("hors limites") for t in said()[again:])
    if notices != 1:
        fail(f"« hors limites » said {notices} times", again)
    typing = len(said())
    for ch in "15":
        key(ch)
    read_line()
    wait_said(lambda t: t.strip(" .") == "15", typing, "the number typed into the start prompt, whole")
    key("Return")
    window = wait_for("Torvélin (carré magique1)")
    task = wait_said(lambda t: "chaque ligne et chaque colonne font 15" in t, typing, "the task")
    first = wait_said(lambda t: t.startswith("ligne "), task, "the first cell")
    if "à remplir" not in said()[first]:
        fail("the game does not start on a cell to fill", task)

    grid = cells(window)
    values = player.solve({p: (int(c.value) if c.value is not None else None) for p, c in grid.items()}, 3, 15)
    given = next(p for p in sorted(grid) if grid[p].value is not None)
    player.go_to(window, given)
    mark = len(said())
    key("5")
    wait_said(lambda t: "case donnée, on n'y écrit pas" in t, mark, "that a given cell takes no entry")
    player.go_to(window, (1, 1))
    mark = len(said())
    key("Up")
    wait_said(lambda t: "bord de la grille" in t, mark, "the grid's edge")

    blanks = [p for p in sorted(grid) if grid[p].value is None]
    for n, p in enumerate(blanks):
        text = str(values[p])
        player.go_to(window, p)
        mark = len(said())
        for ch in text:
            key(ch)
        wait_said(lambda t: t.startswith("Torvélin boîte de dialogue"), mark, "the cell prompt")
        if n == 0:
            read_line()
            wait_said(lambda t: t.strip(" .") == text, mark, f"the number typed, {text}, whole")
        key("Return")
        wait_said(lambda t: t.startswith("ligne ") and t.endswith(f"à remplir, {text} bouton."), mark,
                  f"the cell holding {text}")
    hear_the_verdict(window)
    return start


def crossed():
    start = len(said())
    chooser = wait_for("Choisissez votre jeu.")
    player.tab_to(chooser, "Calculs croisés")
    key("Return")
    wait_for("Initialisation")
    time.sleep(1)
    key("1")
    key("Return")
    window = wait_for("Torvélin (Calculs croisés)")
    wait_said(lambda t: "trouvez les nombres et les opérations" in t, start, "the task")
    # 200 / [4] = 50 ... ; [40] / 20 = [2]: the operation at (1, 2), said in words.
    mark = len(said())
    player.go_to(window, (1, 2))
    wait_said(lambda t: "opération donnée, divisé par" in t, mark, "the operation in words")
    # (2, 1) to the right jumps the black square at (2, 2).
    player.go_to(window, (1, 1))
    key("Down")
    player.wait_focus(window, lambda n: n.name.startswith("ligne 2, colonne 1,"))
    mark = len(said())
    key("Right")
    wait_said(lambda t: "case noire sautée" in t, mark, "the black square passed over")
    mark = len(said())
    key("ctrl+i")
    wait_said(lambda t: "Ligne 1, 200 divisé par combien égale 50" in t, mark, "the hint in words")
    key("Return")
    wait_gone("Information")
    # The Info menu: « Indice » with its shortcut, and the rule on request.
    mark = open_menu("i", "A propos", "the Info menu")
    key("Down")  # from « A propos... »
    wait_said(lambda t: t.startswith("Indice") and "Ctrl" in t, mark, "the hint's item with its shortcut")
    mark = len(said())
    key("Down")
    key("Return")
    wait_said(lambda t: "Calculs croisés" in t or "opération" in t, mark, "the rule asked for")
    key("Return")
    wait_gone("Information")
    for target, text in {(1, 3): "4", (2, 5): "/", (3, 3): "5", (3, 5): "25", (5, 5): "2", (5, 1): "40"}.items():
        player.go_to(window, target)
        mark = len(said())
        for ch in text:
            key(ch)
        wait_said(lambda t: t.startswith("Torvelin boîte de dialogue"), mark, "the cell prompt")
        key("Return")
        wait_said(lambda t: t.startswith("ligne ") and "à remplir" in t, mark, "the cell after its entry")
    hear_the_verdict(window)
    return start


def sheet_fields():
    """The worksheet dialog's fields as they take the focus: each named
    without the « : » of its label, which Orca reads « deux points »; the game
    box's item after its name, and each next item after Down at once, the
    dialog's title and text not read again before it; a placeholder said."""
    wait_for("Choisissez votre jeu.")
    mark = open_menu("f", "Grille au hasard", "the Fichier menu")
    key("i")
    wait_for("Imprimer des fiches")
    label = wait_said(lambda t: t.startswith("Jeu liste déroulante"), mark, "the game box's name, without « : »")
    wait_said(lambda t: t.startswith("Carré magique 9 cases"), label, "the game box's item")
    for item in ("Carré magique 16 cases", "Carré magique 25 cases"):
        mark = len(said())
        key("Down")
        chosen = wait_said(lambda t: item in t, mark, f"the game box's next item, {item}", wait=10)
        again = [t for t in said()[mark:chosen] if t.startswith("Imprimer des fiches")]
        if again:
            fail(f"the dialog was read again before the new choice: {again}", mark)
    # The next field, a number: its name first, its value said once.
    mark = len(said())
    key("Tab")
    named = wait_said(lambda t: t.startswith("Nombre texte"), mark, "the number's field by its name")
    values = [t for t in said()[mark:named] if t.strip(" .") in ("10", "sélectionné", "10 sélectionné")]
    if values:
        fail(f"the number's value was read before its name: {values}", mark)
    # Back to the first field, then the last ones: the three buttons, the code.
    mark = len(said())
    for _ in range(5):
        key("shift+Tab")
    wait_said(lambda t: t.startswith("Code de la fiche texte"), mark, "the code's field by its name")
    wait_said(lambda t: "vide, une nouvelle fiche" in t, mark, "the code's placeholder")
    key("Escape")
    wait_gone("Imprimer des fiches")
    named = [t for t in said()[label:] if " : liste déroulante" in t or " : texte" in t]
    if named:
        fail(f"a field's name ends in « : »: {named}", label)


def generated_grid():
    """A crossed grid dealt at random, then « Nouveau » in its window, which
    deals the next one in place: its name and task said, as when the game
    opened."""
    wait_for("Choisissez votre jeu.")
    open_menu("f", "Grille au hasard", "the Fichier menu, after the sheet dialog")
    key("Return")
    wait_for("Initialisation")
    time.sleep(1)
    opening = len(said())
    key("Return")  # the first level
    wait_for("Torvélin (Calculs croisés)")
    wait_said(lambda t: "trouvez les nombres et les opérations" in t, opening, "the generated grid's task")
    mark = open_menu("f", "Nouveau", "the game's Fichier menu")
    key("Return")
    wait_said(lambda t: t.startswith("notification Calculs croisés, ") and "trouvez les nombres" in t, mark,
              "the next grid's name and task")


def main():
    game = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        listen()
    finally:
        game.kill()
        game.wait()


def listen():
    application()
    wait_said(lambda t: t.startswith("Choisissez votre jeu"), 0, "the chooser")
    magic_from = magic()
    crossed_from = crossed()
    sheet_from = len(said())
    sheet_fields()
    everything = said()
    generated_grid()
    if "SET self LANGUAGE fr" not in read(SPEECHD_LOG):
        fail("the speech is not French")
    if not any("bouton" in t for t in everything) or not any("boîte de dialogue" in t for t in everything):
        fail("Orca's own words are not French")
    # Cells and hints, as espeak was given them (a key's own echo, « barre
    # oblique » for "/", is Orca's and stays).
    ours = [t for t in heard() if t.lower().startswith(("ligne ", "colonne "))]
    if not any("divisé par" in t for t in ours) or not any("multiplié par" in t for t in ours):
        fail(f"no operation said in words in {ours}")
    for wrong in ("barre oblique", "astérisque", "tiret", "point d'interrogation", "deux points", "guillemet"):
        hits = [t for t in ours if wrong in t]
        if hits:
            fail(f"heard {wrong!r}: {hits[:3]}")
    for phrase, since, until in (("chaque ligne et chaque colonne font", magic_from, crossed_from),
                                 ("trouvez les nombres et les opérations", crossed_from, sheet_from)):
        count = sum(phrase in t for t in everything[since:until])
        if count != 1:
            fail(f"the task was said {count} times in one game", since)
        # The window's title once too, as it opens: Orca read it again after every prompt.
        titles = [t for t in everything[since:until] if t.startswith("Torvélin (") and "cadre" in t]
        if len(titles) != 1:
            fail(f"the window's title was said {len(titles)} times in one game: {titles}", since)
    print(f"listen: won a 3 x 3 square and crossed grid 1 beside Orca, heard the sheet's fields and a new"
          f" generated grid;"
          f" {len(everything)} utterances said")


if __name__ == "__main__":
    main()
