#!/usr/bin/python3
"""What the program and the worksheet dialog's combo boxes say on the
accessibility bus: the program named and described in French as its desktop
entry does (not its executable and path); each box named by its label, its
chosen item readable as its text, and that text following a new choice."""
import sys
import time

import pyatspi
from gi.repository import GLib

import player
from bus import APPLICATION, application, button, find_all, press, wait_for, wait_gone

# Said by a screen reader: no path, no colon (read « deux points »).
DESCRIPTION = "Jeux de calcul pour un joueur, carrés magiques, calculs croisés et grille de multiplication"


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = application()
    if (app.name, app.description) != (APPLICATION, DESCRIPTION):
        sys.exit(f"sheet_fields: the program says {app.name!r}, {app.description!r}")
    chooser = wait_for("Choisissez votre jeu.")
    item = find_all(chooser, lambda n: n.getRoleName() == "menu item" and n.name.startswith("Imprimer des fiches"))
    if not item:
        sys.exit("sheet_fields: no item « Imprimer des fiches... »")
    item[0].queryAction().doAction(0)
    dialog = wait_for("Imprimer des fiches")
    boxes = {n.name: n for n in find_all(dialog, lambda n: n.getRoleName() == "combo box")}
    if "Jeu" not in boxes:
        sys.exit(f"sheet_fields: the combo boxes are named {sorted(boxes)}")
    for name, box in boxes.items():
        labels = [r.getTarget(0).name for r in box.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        # Named, and its label too, without the « : » read « deux points ».
        if labels != [name] or name.endswith(":"):
            sys.exit(f"sheet_fields: {name!r} is labelled by {labels}")
    game = boxes["Jeu"]
    first = text_of(game)
    if not first.startswith("Carré magique"):
        sys.exit(f"sheet_fields: « Jeu » reads {first!r} as its value")
    game.queryComponent().grabFocus()
    player.wait_focus(dialog, lambda n: n.name == "Jeu")
    # Orca reads a new choice from nothing else: a notice says it, heard as
    # Orca hears it, by the event of its showing. Looked for afterwards, a
    # notice may have gone again on a loaded machine.
    notices = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            notices.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    player.key("Down")
    events = GLib.MainContext.default()
    deadline = time.monotonic() + 30
    while not notices and time.monotonic() < deadline:
        if not events.iteration(False):
            time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    chosen = text_of(game)
    if chosen == first or game.name != "Jeu":
        sys.exit(f"sheet_fields: after Down « Jeu » is {game.name!r} reading {chosen!r}")
    if notices != [chosen]:
        sys.exit(f"sheet_fields: after Down the notices shown are {notices}, not {chosen!r}")
    press(button(dialog, "Fermer"))
    wait_gone("Imprimer des fiches")
    print(f"sheet_fields: {APPLICATION!r} described in French; « Jeu » reads {first!r}, then {chosen!r}")


if __name__ == "__main__":
    main()
