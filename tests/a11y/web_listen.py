#!/usr/bin/python3
"""Plays the browser edition beside the real screen reader and listens to it:
Debian's chromium (not headless, its accessibility on, a profile of its own)
on the site served by web/serve.mjs, Orca in French (orca.sh). By ear and keys
alone, as a blind player would, it reads a 3 x 3 magic square cell by cell,
wins it, then crossed grid 1 after a wrong check, and asserts what Orca said:
the chooser's buttons, the start prompt and its default, each cell's French
name as the arrows move, the entry prompt and the number typed, the wrong
check's message and the verdict. Exits 77 where chromium is missing.
Usage: web_listen.py site-folder"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from bus import CELL, OPERATIONS
from hearing import fail, hear, key, read_line, said, wait_said, wait_text
from player import solve

ARROWS = {"up": "Up", "down": "Down", "left": "Left", "right": "Right"}
here = os.path.dirname(os.path.abspath(__file__))


def skip(why):
    print(f"web_listen: skipped: {why}", file=sys.stderr)
    sys.exit(77)


def serve(site):
    """The site on 127.0.0.1, and its URL."""
    server = subprocess.Popen(["node", os.path.join(here, "..", "..", "web", "serve.mjs"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    url = next((w for w in line.split() if w.startswith("http")), None)
    if url is None:
        server.kill()
        sys.exit(f"web_listen: the server printed {line!r}")
    return server, url


def browser(url, profile):
    """Chromium as a player opens it, in a window of the page alone. Its
    pages are French, so that it offers no translation."""
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "fr-FR,fr"}}, f)
    args = [shutil.which("chromium") or shutil.which("chromium-browser"), f"--user-data-dir={profile}",
            "--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
            "--disable-gpu", "--disable-quic", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--password-store=basic", "--test-type", "--disable-features=Translate",
            "--window-position=0,0", "--window-size=1200,1000", f"--app={url}"]
    if os.getuid() == 0:
        args.append("--no-sandbox")  # chromium's sandbox refuses to start as root
    return subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cell_said(text):
    """(row, column, value or None) of a cell's name, or None."""
    m = CELL.match(text.rstrip("."))
    if not m:
        return None
    held = m.group(6)
    return int(m.group(1)), int(m.group(2)), None if held in (None, "vide") else OPERATIONS.get(held, held)


class Player:
    """Where the focus is, known from what Orca says."""

    def __init__(self, first):
        self.at = first

    def move(self, direction):
        """One arrow: the cell heard next, or None when Orca says no cell
        (the edge of the grid)."""
        mark = len(said())
        key(ARROWS[direction])
        _, text = wait_text(lambda t: cell_said(t) is not None or "bord de la grille" in t, mark,
                            f"a cell or the edge after {direction} from {self.at}")
        heard = cell_said(text)
        if heard:
            self.at = heard[:2]
        return heard

    @staticmethod
    def words(text):
        """What a cell's name says of what it holds: an operation in words."""
        return next((w for w, sign in OPERATIONS.items() if sign == text), text)

    def go_to(self, target):
        for _ in range(20):
            if self.at == target:
                return
            row, col = self.at
            axes = [("down" if target[0] > row else "up") if target[0] != row else None,
                    ("right" if target[1] > col else "left") if target[1] != col else None]
            if row == target[0]:
                axes.reverse()
            for direction in filter(None, axes):
                before = self.at
                self.move(direction)
                if self.at != before:
                    break
        if self.at != target:
            fail(f"the arrows never reach {target}, at {self.at}")

    def enter(self, text, prompt, hear_it=False, close="Return", held=None, holds=None):
        """Types text on the focused cell: its first character opens the prompt,
        Enter answers it (Escape takes it back: the cell then holds what it
        held, held, or vide)."""
        mark = len(said())
        for ch in text:
            key(ch)
        wait_said(lambda t: t.startswith(f"{prompt} boîte de dialogue"), mark, f"the cell prompt {prompt!r}")
        if hear_it:
            read_line()
            wait_said(lambda t: t.rstrip(" .").endswith(text), mark, f"the number typed, {text}, whole")
        mark = len(said())
        key(close)
        # The focus back on the cell, which says what it now holds.
        now = self.words(holds or text) if close == "Return" else held or "vide"
        wait_said(lambda t: t.startswith(f"ligne {self.at[0]}, colonne {self.at[1]}, ") and t.rstrip(".").endswith(
            f", {now}"), mark, f"the cell holding {now} after {close}")


def tab_to(name):
    """Tab through the chooser until its button of that name is heard."""
    for _ in range(15):
        mark = len(said())
        key("Tab")
        # Orca reads the page through as it loads: a Tab that stops it may say nothing.
        found = hear(lambda t: t.strip() and not t.startswith(("tabulation", "Mode ")), mark, wait=4)
        if found is not None and found[1] == f"{name} bouton.":
            return
    fail(f"Tab never reaches {name!r}")


def start(game, number, title_of_prompt="Initialisation"):
    tab_to(game)
    asked = len(said())
    key("Return")
    title = wait_said(lambda t: t.startswith(f"{title_of_prompt} boîte de dialogue"), asked, "the start prompt")
    early = [t for t in said()[asked:title] if "sélectionné" in t]
    if early:
        fail(f"the field was read before the prompt's title: {early}", asked)
    _, field = wait_text(lambda t: "zone de saisie" in t, title, "the start prompt's field")
    mark = len(said())
    for ch in number:
        key(ch)
    key("Return")
    _, first = wait_text(lambda t: cell_said(t) is not None, mark, "the first cell")
    return field, Player(cell_said(first)[:2]), first


def verify_and_hear(what):
    """From the grid to « Vérification » with its key, V, heard; press it,
    and hear the message."""
    mark = len(said())
    key("v")
    wait_said(lambda t: t.startswith("Vérification"), mark, "« Vérification » after V")
    mark = len(said())
    key("space")
    return wait_text(what, mark, "the check's message")[1]


def read_square(player, k):
    """The square's values by ear, cell by cell, back and forth."""
    values = {}
    player.go_to((1, 1))
    for row in range(1, k + 1):
        cols = range(1, k + 1) if row % 2 else range(k, 0, -1)
        for col in cols:
            player.go_to((row, col))
            # the cell is said as the focus comes: the last name heard is its own
            name = next(t for t in reversed(said()) if cell_said(t))
            values[(row, col)] = None if cell_said(name)[2] is None else int(cell_said(name)[2])
    return values


def magic():
    """A square by ear: its task said as it opens, a notice said again when
    repeated, then every arrow, entry (some taken back with Escape), Tab to
    « Vérification » and its Enter heard after the prompts, and the way back
    to the chooser after « Non ». Orca once lost the grid after a prompt:
    chromium dropped its rows and cells while a modal dialog was open, and
    Orca took the page for a document gone, or fell into browse mode."""
    field, player, first = start("Carré magique 9 cases", "15")
    if not field.rstrip(" .").endswith("10 sélectionné"):
        fail(f"the start prompt's default is not heard selected: {field!r}")
    if "à remplir" not in first:
        fail(f"the game does not start on a cell to fill: {first!r}")
    wait_said(lambda t: "chaque ligne" in t and "font 15" in t, 0, "the task as the game opens")
    values = read_square(player, 3)
    for _ in range(2):  # the same notice twice in a row, said twice
        mark = len(said())
        if player.move("down") is not None:
            fail("no edge heard below the last row")
        wait_said(lambda t: "bord de la grille" in t, mark, "the edge again")
    blanks = [p for p in sorted(values) if values[p] is None]
    solved = solve(dict(values), 3, 15)
    for n, p in enumerate(blanks):
        player.go_to(p)
        if n % 2:
            player.enter(str(solved[p]), "Torvélin", close="Escape")
        player.enter(str(solved[p]), "Torvélin", hear_it=n == 0)
    mark = len(said())
    key("Tab")
    wait_said(lambda t: t.startswith("Vérification"), mark, "« Vérification » as Tab takes the focus there")
    mark = len(said())
    key("Return")
    verdict = wait_text(lambda t: "Bravo" in t, mark, "the verdict")[1]
    if "Bravo !! . Une autre partie ?" not in verdict:
        fail(f"the verdict reads {verdict!r}")
    wait_said(lambda t: t.startswith("Oui bouton"), mark, "the message's first button")
    time.sleep(2)  # what else is said of it
    message = said()[mark:]
    if sum("Bravo" in t for t in message) != 1 or any("en-tête" in t or t.startswith("Mode ") for t in message):
        fail(f"the message is not said once, as a message: {message}", mark)
    mark = len(said())
    key("n")  # « Non »: back to the chooser, on the game's button
    wait_said(lambda t: t.startswith("Carré magique 9 cases bouton"), mark, "the chooser's button after « Non »")


def crossed():
    _, player, _ = start("Calculs croisés", "1")
    player.go_to((1, 2))
    name = next(t for t in reversed(said()) if cell_said(t))
    if "opération donnée, divisé par" not in name:
        fail(f"the operation is not said in words: {name!r}")
    # A wrong answer first: the message, then the grid as it was.
    player.go_to((1, 3))
    player.enter("04", "Torvelin")
    wrong = verify_and_hear(lambda t: "erreur" in t)
    if "Il y a une erreur" not in wrong:
        fail(f"the wrong check reads {wrong!r}")
    key("Return")
    mark = len(said())
    key("shift+Tab")
    wait_said(lambda t: t.startswith("ligne 1, colonne 3, nombre à remplir, 04"), mark, "the cell, back from the check")
    # The division typed as a pupil writes it, « : », held as « / ».
    for target, text in {(1, 3): "4", (2, 5): ":", (3, 3): "5", (3, 5): "25", (5, 5): "2", (5, 1): "40"}.items():
        player.go_to(target)
        player.enter(text, "Torvelin", holds="/" if text == ":" else None)
    verdict = verify_and_hear(lambda t: "Bravo" in t)
    if "Bravo !! . Une autre partie ?" not in verdict:
        fail(f"the verdict reads {verdict!r}")
    key("n")  # « Non »: no other game


def main():
    if not (shutil.which("chromium") or shutil.which("chromium-browser")):
        skip("chromium is not installed (scripts/setup.sh web installs it)")
    site = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(site, "torvelin.wasm")):
        skip(f"no browser edition built in {site}")
    server, url = serve(site)
    profile = tempfile.mkdtemp(prefix="torvelin-chromium-")
    page = browser(url, profile)
    try:
        wait_said(lambda t: t.startswith("Chargement de Torvélin terminé"), 0, "the page loaded", wait=60)
        magic()
        crossed()
        print(f"web_listen: won a 3 x 3 square and crossed grid 1 in chromium beside Orca; {len(said())} utterances said")
    finally:
        page.terminate()
        server.terminate()
        page.wait()
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
